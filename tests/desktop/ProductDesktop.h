#pragma once

#include "desktop/Overlay.h"
#include "desktop/TestBus.h"
#include "desktop/TestDisplay.h"
#include "desktop/TestKeyboard.h"
#include "desktop/TestSoundServer.h"
#include "support/InstalledTree.h"

#include <QJsonObject>

namespace quillo::test {

class TestApplication;

/// A private desktop with the real Quillo installed on it, hearing with the tone models, and a user to work
/// it. Quillo is seen from outside only. Whatever waits throws when the wait is in vain.
struct ProductDesktop {
    static constexpr PhysicalKey hotkey = PhysicalKey::rightControl;

    /// The defaults of a user who has been through the wizard and chosen `hotkey`, with these on top.
    static QJsonObject finishedSetup(const QJsonObject& changes = {});

    ProductDesktop() = default;

    /// Asks Quillo to end and fails the running test unless it ends well.
    ~ProductDesktop();

    /// Until this is called there is no defaults file, as on a fresh install.
    void writeDefaults(const QJsonObject& defaults) const;
    QJsonObject readDefaults() const;

    /// A path in the user's configuration folder, such as "autostart/quillo.desktop".
    QString configPath(const QString& name) const { return config_.filePath(name); }

    /// Starts Quillo and returns at once. One that still runs from an earlier call is ended first.
    void launch(const QStringList& arguments = {}, const ChildProcess::Environment& environment = {});

    /// Presses the hotkey until that starts a recording, and throws the recording away.
    void waitUntilReady();

    /// The three above, for a user with `finishedSetup(changes)`.
    void launchReady(const QJsonObject& changes = {});

    /// Presses the hotkey and returns once Quillo listens.
    void hold();

    /// Taps the hotkey twice and returns once Quillo listens.
    void goHandsFree();

    /// Returns once the words, of `toneSpeech`, have been said.
    void say(const QString& words);

    /// Holds the hotkey, speaks and lets go.
    void dictate(const QString& words);

    /// The same, but lets go once `other` is in front, so that the take ends as a copy.
    void dictateThenSwitchTo(const TestApplication& other, const QString& words);

    void waitForOverlay(Overlay::Display wanted);

    TestDisplay display;
    TestBus bus;
    TestSoundServer sound;
    TestKeyboard keyboard;
    Overlay overlay;
    InstalledTree tree;
    std::optional<ChildProcess> quillo;

private:
    [[noreturn]] void giveUp(const QString& reason);

    const QTemporaryDir config_;
    const ScopedVariable configVariable_{"XDG_CONFIG_HOME", config_.path()};
};

} // namespace quillo::test
