/*
 * Pictures the settings page in a table of named states, then the window scrolled by keyboard and
 * its About dialog. Each state pairs a picture's name with a function that alters a fixture whose
 * window is already open, so the pictures also depend on the page following later changes. The
 * fixture is rebuilt for each state, and pending work is run before the camera sees the page.
 */
#include "gallery/Gallery.h"
#include "settings/SettingsFixture.h"

#include <QApplication>

namespace quillo::test {

namespace {

using Change = void (*)(SettingsFixture&);

// Changes what the fake system reports; the refresh then makes the permission centre read it
// again.
void withoutKeyAccess(SettingsFixture& state) {
    state.permissions.accessibility = state.permissions.inputMonitoring = false;
    state.center.refresh();
}

void withMicrophone(SettingsFixture& state, MicrophoneAccess access) {
    state.permissions.microphoneAccess = access;
    state.center.refresh();
}

/// Each changes a window that has just opened on a fresh install.
const std::vector<std::pair<const char*, Change>> states{
    {"fresh", [](SettingsFixture&) {}},
    {"ready", [](SettingsFixture& state) { state.chooseHotkey(HotkeyChoice::rightControl); }},
    {"nothing-granted",
     [](SettingsFixture& state) {
         withMicrophone(state, MicrophoneAccess::notDetermined);
         withoutKeyAccess(state);
     }},
    {"denied-and-asked",
     [](SettingsFixture& state) {
         withMicrophone(state, MicrophoneAccess::denied);
         withoutKeyAccess(state);
         // The flags for having asked are set directly, so the page shows the state without any
         // request being made.
         state.center.accessibilityAsked.set(true);
         state.center.inputMonitoringAsked.set(true);
     }},
    {"restricted-and-prompting",
     [](SettingsFixture& state) {
         withMicrophone(state, MicrophoneAccess::restricted);
         withoutKeyAccess(state);
         state.center.systemPromptShown.set(true);
         state.center.inputMonitoringPromptShown.set(true);
     }},
    {"accessibility-only-and-fn-advice",
     [](SettingsFixture& state) {
         // Takes back input monitoring alone, in the centre's own value, and leaves accessibility
         // granted.
         state.center.inputMonitoringGranted.set(false);
         state.chooseHotkey(HotkeyChoice::fn);
     }},
    {"fn-taken-and-approval-needed",
     [](SettingsFixture& state) {
         state.chooseHotkey(HotkeyChoice::fn);
         state.center.systemFnUsage.set(SystemFnUsage::taken(FnConflict::emoji));
         // Has to be set before the click, which is what registers the login item.
         state.loginItem.afterRegistering = LoginItem::Status::requiresApproval;
         click(*state.view, "开机自动启动");
     }},
    {"fn-conflict-and-key-held",
     [](SettingsFixture& state) {
         state.chooseHotkey(HotkeyChoice::fn);
         state.settings.fnConflict.set(FnConflict::inputSource);
         state.activity.isDown.set(true);
     }},
    {"key-conflict-and-failures", [](SettingsFixture& state) {
         state.chooseHotkey(HotkeyChoice::rightOption);
         // Names of other programs can hold anything. The tags and the ampersand show whether the
         // page displays them literally.
         state.rememberConflicts(HotkeyChoice::rightOption, {"会议", "<b>Recorder</b> & Friends"});
         // Prepared first, so that the click below runs into the failure.
         state.loginItem.error = "无法写入登录项：没有权限";
         click(*state.view, "开机自动启动");
         state.coordinator.ensureModelLoaded();
     }}};

const Album album("settings", [](Camera& camera) {
    for (const auto& [name, change] : states) {
        SettingsFixture state;
        SettingsView& view = state.open();
        change(state);
        // Lets updates that the change has queued reach the page before it is pictured.
        state.scheduler.runPending();
        camera.shoot(name, view.page());
    }

    SettingsFixture state;
    state.open();
    pressKey(Qt::Key_Backtab);
    // Takes the view rather than its page, so that the scroll position shows.
    camera.shoot("scrolled-by-keyboard", *state.view);
    click(*state.view, "关于");
    // The dialog must already be open here, since the pointer is used without a check.
    camera.shoot("about", *QApplication::activeModalWidget());
});

} // namespace

} // namespace quillo::test
