/*
 * Supplies the menu bar item with its icon and menus and carries out the commands chosen there. No
 * menu is kept: on request the closures gather the present state and build the entries from it. A
 * chosen entry comes back through perform(), which passes it to the coordinator, a window, the
 * browser or the updater. Coordinator and updater must exist before the item is used, and the
 * coordinator already at installation, because the icon is set from its phase.
 */
#include "app/AppDelegate.h"
#include "app/Updater.h"
#include "app/status/FeedbackPage.h"
#include "app/status/StatusItem.h"
#include "base/Translate.h"
#include "platform/Desktop.h"

namespace quillo {
namespace {

constexpr auto microphoneNoticeLength = 1500ms;

} // namespace

void AppDelegate::installStatusItem() {
    StatusItem::Delegate delegate{
        .statusMenu =
            [this] {
                // Refreshed first, so that the menu is built from the grants as they are when it
                // opens.
                permissions_.refresh();
                return makeStatusMenu(statusMenuState());
            },
        .microphoneMenu =
            [this](bool includeVirtual) { return makeMicrophoneMenu(microphoneMenuState(includeVirtual)); },
        .perform = [this](const MenuEntry& entry) { perform(entry); },
    };
    statusItem_ = std::make_unique<StatusItem>(platform_, std::move(delegate));
    // Sets the first icon; later ones follow from the phase subscription made in subscribe().
    updateStatusIcon();
}

void AppDelegate::updateStatusIcon() {
    const bool hasFailed = coordinator_->phase().get() == DictationCoordinator::Phase::unavailable;
    statusItem_->setIconKind(hasFailed ? StatusIconKind::unavailable : StatusIconKind::normal);
}

StatusMenuState AppDelegate::statusMenuState() const {
    // The hotkey is left out until one has been chosen, although the settings hold a value before
    // that. The update flag tells whether the updater has a controller, which the checkForUpdates
    // command requires.
    return {.phase = coordinator_->phase().get(),
            .hasPermissions = permissions_.microphoneGranted.get() && permissions_.hotkeyAccessGranted.get(),
            .hotkey = settings_.hotkeyChosen.get() ? std::optional(settings_.hotkey.get()) : std::nullopt,
            .isSetupIncomplete = isSetupIncomplete(),
            .canCheckForUpdates = updater_->controller != nullptr};
}

MicrophoneMenuState AppDelegate::microphoneMenuState(bool includeVirtual) const {
    const QString& selectedUID = settings_.micDeviceUID.get();
    return {.devices = listInputDevices(platform_.audio, includeVirtual, selectedUID),
            .selectedUID = selectedUID,
            .automaticPick =
                autoInputDeviceID(platform_.audio, platform_.machine, settings_.preferBuiltInMic.get()),
            .includesVirtual = includeVirtual};
}

void AppDelegate::perform(const MenuEntry& entry) {
    // The entry must carry a command.
    switch (*entry.command) {
    case MenuCommand::retryLoad: coordinator_->loadModel(settings_.language.get()); break;
    case MenuCommand::openHotwords: openHotwords(); break;
    case MenuCommand::selectMicrophone: selectMicrophone(entry); break;
    case MenuCommand::openSettings: openSettings(); break;
    case MenuCommand::openFeedback: openInBrowser(feedbackFragment(platform_, settings_)); break;
    case MenuCommand::checkForUpdates: updater_->controller->checkForUpdates(); break;
    case MenuCommand::quit: platform_.desktop.terminate(); break;
    }
}

void AppDelegate::openInBrowser(const QString& fragment) {
    const QUrl page = settings_.feedbackPageURL();
    // The fragment goes onto a copy, so the plain page is still at hand if the result is not
    // valid.
    QUrl url = page;
    url.setFragment(fragment);
    platform_.desktop.openURL(url.isValid() ? url : page);
}

void AppDelegate::openSettings() {
    // The main menu and the status menu both come through here, so neither leads past unfinished
    // setup to the settings.
    if (const auto step = nextOnboardingStep())
        showOnboarding(step);
    else
        showSettings();
}

void AppDelegate::selectMicrophone(const MenuEntry& entry) {
    // Choosing the current device again stores nothing and shows no notice.
    if (entry.deviceUID == settings_.micDeviceUID.get())
        return;
    settings_.micDeviceUID.set(entry.deviceUID);
    // During a dictation the choice is still stored; only the notice is dropped.
    showNoticeUnlessBusy(tr("麦克风：") + entry.title, microphoneNoticeLength);
}

} // namespace quillo
