/*
 * Assembles the settings window from a header and three cards, and keeps it in step with the
 * settings, the permissions, the engine's phase and the hotkey. Each row builder registers a
 * drawer through onRedraw, and any observed change runs all drawers, so no row has to know what it
 * depends on. Controls write to the settings, and the resulting change signal brings the new value
 * back to the widgets. The login item is the exception: its state is asked for and cached in
 * members before a redraw.
 */
#include "settings/SettingsView.h"

#include "base/Translate.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/hotkey/HotkeyActivity.h"
#include "hud/components/AppIconView.h"
#include "hud/components/AppName.h"
#include "hud/components/Fonts.h"
#include "permissions/PermissionCenter.h"
#include "settings/AboutSheet.h"
#include "settings/SettingsRows.h"
#include "speech/store/AppSettings.h"

#include <QGuiApplication>
#include <QShowEvent>

namespace quillo {

namespace {
constexpr int windowWidth = 560;
// Conflicts are also pruned whenever a window of the application gains focus; the timer covers the
// time between.
constexpr auto pruneInterval = 2s;
} // namespace

// The order matters: the section builders register the drawers, redraw fills the widgets, and the
// filled content then goes to setContent. Observing starts last, when every row exists.
// launchAtLogin_ begins with the stored consent, since no report from the system has arrived yet.
SettingsView::SettingsView(const Platform& platform, PermissionCenter& permissions, AppSettings& settings,
                           DictationCoordinator& coordinator, HotkeyActivity& hotkeyActivity,
                           std::function<void()> onLayoutReady)
    : FittedView(windowWidth),
      platform_(platform),
      permissions_(permissions),
      settings_(settings),
      coordinator_(coordinator),
      hotkeyActivity_(hotkeyActivity),
      onLayoutReady_(std::move(onLayoutReady)),
      launchAtLogin_(settings.loginItemConsent.get()) {
    auto* content = vstack(18, {header(), basicSection(), recognitionSection(), recordingSection()});
    redraw();
    setContent(padded(content, 28));
    observe();
}

// Posted rather than called, because the constructor can lead here and the owner's callback should
// not run inside it. The guard ties the queued call to this view's lifetime.
void SettingsView::contentHeightChanged() {
    platform_.scheduler.post(lifetime_.guard(onLayoutReady_));
}

void SettingsView::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Fast polling starts when the application itself shows the view.
    if (!event->spontaneous())
        permissions_.pollFast();
    FittedView::showEvent(event);
}

QLayout* SettingsView::header() {
    const QString tagline = quillo::tr("Quillo, 声音不出本地 · 版本 ") + appVersionString(platform_.bundle);
    auto* names = vstack(2, {new Label(appDisplayName(), systemFont(20, QFont::DemiBold)),
                             new Label(tagline, systemFont(14), Color::secondary)});
    auto* about = new PillButton(quillo::tr("关于"), PillButtonStyle::secondary, [this] { showAbout(); });
    return hstack(14, {new AppIconView(44), names, Spacer{8}, about});
}

QWidget* SettingsView::basicSection() {
    return new SettingsCard(quillo::tr("基本"),
                            {microphoneRow(), new SettingsDivider, accessibilityRow(), new SettingsDivider,
                             inputMonitoringRow(), new SettingsDivider, hotkeyRow(), new SettingsDivider,
                             launchAtLoginRow()});
}

QWidget* SettingsView::recognitionSection() {
    auto* language = new SettingsRow(quillo::tr("识别语言"), {}, languagePicker());
    QWidget* trimPeriod =
        toggleRow(quillo::tr("短句和聊天时省略句末句号"),
                  quillo::tr("短句和微信、钉钉、飞书等聊天软件里不加句末的「。」；问号、感叹号保留。"),
                  settings_.trimTrailingPeriod);
    QWidget* correctWords = toggleRow(
        quillo::tr("同音词自动纠错（实验）"),
        quillo::tr("只改词典里没有的 2–4 字错词，如「残牛」→「残留」。可能误改人名或术语；遇到请加到热词。"),
        settings_.commonWordCorrection);
    // The engine row brings its own divider, so the two can hide together; that is why none
    // follows it here.
    return new SettingsCard(quillo::tr("识别"), {engineUnavailableRow(), language, new SettingsDivider,
                                                 trimPeriod, new SettingsDivider, correctWords});
}

QWidget* SettingsView::recordingSection() {
    QWidget* mute =
        toggleRow(quillo::tr("录音时静音电脑声音"),
                  quillo::tr("避免视频、音乐被录进去，松手后恢复。开会时其他人的声音也会暂停几秒。"),
                  settings_.muteOutputWhileRecording);
    QWidget* builtIn = toggleRow(
        quillo::tr("优先使用本机麦克风"),
        quillo::tr("自动选麦时用 Mac 内建麦克风（戴 AirPods 也对着电脑说）。合盖时改用系统当前输入。"),
        settings_.preferBuiltInMic);
    QWidget* warm = toggleRow(quillo::tr("麦克风常驻，不吞第一个字"),
                              quillo::tr("按下前一点点的声音也能识别。打开后菜单栏会一直显示麦克风在使用，"
                                         "但只在按住快捷键时识别，不保存、不上传。"),
                              settings_.keepMicWarm);
    return new SettingsCard(quillo::tr("录音"),
                            {mute, new SettingsDivider, builtIn, new SettingsDivider, warm});
}

void SettingsView::showAbout() {
    // about_ is a QPointer and turns null once the closed sheet is deleted. A second click while
    // the sheet exists does nothing, and a later one builds a new sheet.
    if (about_)
        return;
    // The close action reads about_ when it runs, not when it is created, so it is fine that the
    // pointer is assigned after this expression.
    about_ = new AboutSheet(
        platform_, settings_, [this] { about_->close(); }, this);
    about_->setAttribute(Qt::WA_DeleteOnClose);
    about_->open();
}

// Drawers are kept for the life of the view and hold plain pointers to their widgets, so a row
// that has registered one must not be deleted earlier.
void SettingsView::onRedraw(std::function<void()> draw) {
    drawers_.push_back(std::move(draw));
}

void SettingsView::redraw() {
    for (const auto& draw : drawers_)
        draw();
}

void SettingsView::observe() {
    // Takes and ignores any arguments, so one lambda fits signals with different signatures.
    const auto redrawAll = [this](auto&&...) { redraw(); };
    subscriptions_.push_back(permissions_.changed.connect(redrawAll));
    subscriptions_.push_back(settings_.changed.connect(redrawAll));
    subscriptions_.push_back(coordinator_.phase().onChange(redrawAll));
    subscriptions_.push_back(hotkeyActivity_.isDown.onChange(redrawAll));
    // A plain redraw would show the cached launchAtLogin_ again, so this signal asks for a fresh
    // report first.
    subscriptions_.push_back(settings_.loginItemDidChange.connect([this] { refreshLoginItem(); }));

    // Ended by hand: Qt would end it only after the members are gone, and the focus moves before that.
    const auto focus = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        // Qt passes null when no window of the application has the focus. Coming back, say from
        // System Settings, passes a window, and that is when outside changes are worth picking up.
        if (!window)
            return;
        refreshLoginItem();
        settings_.pruneKeyConflicts();
    });
    subscriptions_.emplace_back([focus] { disconnect(focus); });

    pruneTimer_ = platform_.scheduler.every(pruneInterval, [this] { settings_.pruneKeyConflicts(); });
}

} // namespace quillo
