#pragma once

#include "desktop/TestApplications.h"
#include "desktop/TestKeyboard.h"
#include "dictation/hotkey/HotkeyMonitor.h"
#include "fakes/FakePlatform.h"
#include "linux/x11/X11Keyboard.h"
#include "linux/x11/X11Pasteboard.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

namespace quillo::test {

struct Hotkey {
    HotkeyChoice choice;
    PhysicalKey key;
};

inline constexpr std::array allHotkeys{Hotkey{HotkeyChoice::rightControl, PhysicalKey::rightControl},
                                       Hotkey{HotkeyChoice::rightOption, PhysicalKey::rightAlt},
                                       Hotkey{HotkeyChoice::rightCommand, PhysicalKey::rightSuper},
                                       Hotkey{HotkeyChoice::fn, PhysicalKey::fn}};

/// The hotkey monitor on a real keyboard and clipboard, watching right Control, and watching input from each
/// press to its release. Quillo's main queue runs only where a test runs it; until then it counts as busy.
struct KeyboardFixture : testing::Test {
    KeyboardFixture() {
        monitor.onPress = [this] {
            reports.append("press");
            monitor.setWatchesInput(true);
        };
        monitor.onRelease = [this] {
            reports.append("release");
            monitor.setWatchesInput(false);
        };
        monitor.onOtherKey = [this](KeyCode key) { reports.append(key == Key::escape ? "escape" : "key"); };
        monitor.onMouseDown = [this] { reports.append("click"); };
        monitor.start();
        catchUp();
    }

    /// Returns once Quillo has dealt with all that has happened so far.
    void catchUp() {
        // Each is a round trip on the tap thread. The second begins after the events that the first has read.
        keyboard.currentModifiers();
        keyboard.currentModifiers();
        fakes.scheduler.runPending();
        keyboard.currentModifiers();
    }

    void choose(HotkeyChoice choice) {
        monitor.setChoice(choice);
        catchUp();
    }

    void setLayout(const QString& options) {
        run("setxkbmap", options.split(' '));
        catchUp();
    }

    /// What the monitor has reported since the last call, once that ends as given.
    QString takeReports(const QString& last = "release") {
        std::ignore = waitUntil([&] {
            catchUp();
            return reports.endsWith(last);
        });
        return std::exchange(reports, {}).join(' ');
    }

    /// What the window has got since the last call. A last keystroke shows that nothing more is on its way.
    QString takeEvents(KeyLogger& window) {
        user.tap(PhysicalKey::enter);
        QStringList events;
        std::ignore = waitUntil([&] {
            events = window.events().mid(eventsTaken);
            return events.endsWith("-Return");
        });
        catchUp();
        eventsTaken += events.size();
        return events.join(' ').remove("+Return -Return").trimmed();
    }

    TestDisplay display;
    TestKeyboard user;
    FakePlatform fakes;
    X11Keyboard keyboard{fakes.scheduler};
    X11Pasteboard pasteboard;
    const Platform platform{fakes.scheduler,   fakes.bundle,   fakes.defaults,    fakes.loginItem,
                            fakes.memoryFiles, fakes.audio,    keyboard,          pasteboard,
                            fakes.workspace,   fakes.machine,  fakes.permissions, fakes.windowSystem,
                            fakes.desktop,     fakes.downloads};
    HotkeyMonitor monitor{platform, HotkeyChoice::rightControl};
    QStringList reports;
    qsizetype eventsTaken = 0;
};

} // namespace quillo::test
