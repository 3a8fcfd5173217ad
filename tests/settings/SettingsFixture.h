#pragma once

#include "dictation/DictationCoordinator.h"
#include "dictation/hotkey/HotkeyActivity.h"
#include "fakes/FakePlatform.h"
#include "permissions/PermissionCenter.h"
#include "settings/SettingsView.h"
#include "speech/store/AppSettings.h"
#include "support/Widgets.h"

namespace quillo::test {

/// The settings window on the in-memory platform: a fresh install with every permission and no models.
struct SettingsFixture : FakePlatform {
    SettingsView& open() {
        view.emplace(platform, center, settings, coordinator, activity, [this] { ++layoutReports; });
        present(*view);
        scheduler.runPending();
        return *view;
    }

    void chooseHotkey(HotkeyChoice choice) {
        settings.hotkey.set(choice);
        settings.hotkeyChosen.set(true);
    }

    /// These programs run, and have been seen to record while the key was held.
    void rememberConflicts(HotkeyChoice choice, const QStringList& names) {
        ConflictingProcesses processes;
        for (const QString& name : names) {
            processes.push_back({static_cast<ProcessID>(500 + processes.size()), name, "recorder"});
            workspace.processNames[processes.back().pid] = "recorder";
        }
        settings.keyConflicts.set({{rawValue(choice), processes}});
    }

    AppSettings settings{platform};
    PermissionCenter center{platform};
    DictationCoordinator coordinator{platform, settings};
    HotkeyActivity activity;
    int layoutReports = 0;
    std::optional<SettingsView> view;
};

} // namespace quillo::test
