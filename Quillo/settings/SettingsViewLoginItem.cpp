/*
 * Runs the launch-at-login row. A flip of the switch stores the wish at once and sends the
 * request; the report that comes back then decides what the switch shows. refreshLoginItem handles
 * a report without making a request. Both end in redraw because launchAtLogin_ and launchError_
 * are plain members whose change signals nothing.
 */
#include "settings/SettingsView.h"

#include "base/Translate.h"
#include "hud/components/AppName.h"
#include "hud/components/Switch.h"
#include "settings/SettingsRows.h"
#include "speech/store/AppSettings.h"

// The switch, the stored consent and the system's login item can all disagree. These keep them in step.

namespace quillo {

namespace {

std::optional<QString> approvalNotice(const AppSettings::LoginItemReport& report) {
    return report.requiresApproval ? std::optional(AppSettings::loginItemApprovalMessage()) : std::nullopt;
}

} // namespace

QWidget* SettingsView::launchAtLoginRow() {
    const QString title = quillo::tr("开机自动启动");
    auto* launchAtLoginToggle = new Switch(title, [this](bool isOn) { setLaunchAtLogin(isOn); });
    auto* launchAtLoginNotice = new WarningText;
    onRedraw([=, this] {
        launchAtLoginToggle->setChecked(launchAtLogin_);
        launchAtLoginNotice->setTextOrHide(launchError_);
    });
    return new SettingsRow(title, quillo::tr("登录 Mac 时自动启动") + appDisplayName() + "。",
                           launchAtLoginToggle, launchAtLoginNotice);
}

void SettingsView::setLaunchAtLogin(bool isWanted) {
    // Before the consent, whose change redraws the switch.
    launchAtLogin_ = isWanted;
    settings_.loginItemConsent.set(isWanted);
    settings_.setLaunchAtLogin(isWanted,
                               lifetime_.guard([=, this](const AppSettings::LoginItemReport& report) {
                                   // The report wins over the wish: with isWanted true and
                                   // isEnabled false, the switch goes back to off.
                                   launchAtLogin_ = report.isEnabled;
                                   // An error takes precedence over the approval message, and a
                                   // report with neither clears the text.
                                   launchError_ = report.error ? report.error : approvalNotice(report);
                                   // A failed attempt to switch on withdraws the consent stored
                                   // above. After a failed attempt to switch off it is already
                                   // false.
                                   if (report.error && isWanted)
                                       settings_.loginItemConsent.set(false);
                                   redraw();
                               }));
}

// The approval message follows from the report, so it goes away once approval is no longer
// required. Other error texts are left alone.
void SettingsView::refreshLoginItem() {
    settings_.refreshLaunchAtLoginStatus(lifetime_.guard([this](const AppSettings::LoginItemReport& report) {
        launchAtLogin_ = report.isEnabled;
        // A failure stays on show until the user tries again.
        if (!launchError_ || launchError_ == AppSettings::loginItemApprovalMessage())
            launchError_ = approvalNotice(report);
        redraw();
    }));
}

} // namespace quillo
