#pragma once

#include "app/AppDelegate.h"
#include "app/windows/AppWindow.h"
#include "dictation/DictationCoordinator.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"

class QAction;
class QMenu;

namespace quillo {
class OnboardingModel;
}

namespace quillo::test {

/// The whole application on the in-memory platform, with the tone models. Nothing is stored at first.
struct AppFixture : testing::Test, FakePlatform {
    using Phase = DictationCoordinator::Phase;

    AppFixture();

    /// What an earlier launch leaves behind once the wizard is finished. The hotkey is Fn.
    void storeFinishedSetup();

    /// Ends the running launch, if any, and lets the new one settle.
    void launch(const QStringList& arguments = {});
    void reopen(const QStringList& arguments = {});

    /// Lets Quillo notice the permissions as they are now.
    void refreshPermissions();

    /// Runs what is ready on the manual clock and in the toolkit.
    void settle();

    AppSettings& settings() { return app->settings(); }
    DictationCoordinator& coordinator() { return *app->coordinator(); }
    Phase::Kind phase() { return coordinator().phase().get().kind; }

    /// Holds Fn down, and says whether a recording began.
    bool startDictating();

    /// Whether the hotkey starts a recording now. Leaves none running.
    bool hotkeyWorks();

    /// The overlay's notice; empty when it shows none.
    QString notice();

    /// The titles of the windows on screen.
    QStringList shownWindows();

    /// The step that the wizard shows; none while it is closed.
    std::optional<OnboardingStep> wizardStep();
    OnboardingModel& wizard();

    /// Both are as they would be shown now.
    QMenu& statusMenu();
    QMenu& microphoneMenu();

    /// Chooses the item with that text.
    void choose(const QMenu& menu, const QString& text);

    std::unique_ptr<AppDelegate> app;
};

/// One text a row: "-" for a separator, "(…)" when disabled, "✓…" when checked.
QStringList rowsOf(const QMenu& menu);

} // namespace quillo::test
