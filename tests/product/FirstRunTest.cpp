/*
 * Takes a new user's path through the setup wizard, from the microphone test over the practice
 * field to the autostart entry. The tests click at a fixed place in the wizard's window and learn
 * of progress from flags in the settings file, the sound server's recording streams and the files
 * on disk. The helpers build on each other: the microphone step needs an open wizard, and the
 * practice needs a microphone that was verified.
 */
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"
#include "support/WaitUntil.h"

#include <QFile>

namespace quillo::test {
namespace {

const QString wizardTitle = "欢迎使用Quillo官网版";

struct FirstRunTest : testing::Test, ProductDesktop {
    void launchWizard() {
        launch();
        wizard = display.waitForWindow(wizardTitle);
    }

    bool isListening() { return sound.recordingStreamCount() > 0; }
    // A flag that has not been written yet reads as false.
    bool isSet(const char* flag) const { return readDefaults()[flag].toBool(); }

    bool isWizardOpen() const {
        // xdotool reports a search without a match as a failure, so the output decides here and
        // not the exit status.
        ChildProcess search("xdotool", {"search", "--onlyvisible", "--name", wizardTitle});
        search.waitForExit();
        return !search.output().isEmpty();
    }

    /// The footer's last: "下一步" or "开机时启动".
    void pressMainButton() const {
        run("xdotool", {"mousemove", "--window", wizard, "690", "488", "click", "1"});
    }

    /// For a button that may not be there, or not be enabled, just yet.
    [[nodiscard]] bool pressMainButtonUntil(const std::function<bool()>& effect) const {
        // Clicks again whenever a second passes without the effect. Use it just where a surplus
        // click does no harm, as a late effect means that the button is pressed twice.
        return waitUntil([&] {
            pressMainButton();
            return waitUntil(effect, 1s);
        });
    }

    /// Selecting everything makes the focused field's text the primary selection.
    QString practiceText() const {
        keyboard.tap({PhysicalKey::leftControl, PhysicalKey::a});
        ChildProcess reader("xclip", {"-selection", "primary", "-out"});
        reader.waitForExit();
        return reader.output();
    }

    void testMicrophone() {
        ASSERT_TRUE(waitUntil([this] { return isListening(); }));
        EXPECT_FALSE(isSet("microphoneVerified")) << "the room is silent";
        say("你好");
        ASSERT_TRUE(waitUntil([this] { return isSet("microphoneVerified"); }));
    }

    void passMicrophoneStep() {
        // An ASSERT leaves just the function it stands in; this wrapper makes a failure in the
        // helper end the caller too.
        ASSERT_NO_FATAL_FAILURE(testMicrophone());
        ASSERT_TRUE(pressMainButtonUntil([this] { return isSet("hotkeyChosen"); }));
        EXPECT_TRUE(waitUntil([this] { return !isListening(); }));
    }

    void practise() {
        waitUntilReady();
        dictate("你好");
        waitForOverlay(Overlay::Display::hidden);
        EXPECT_TRUE(waitUntil([this] { return practiceText() == "你好"; })) << practiceText();
    }

    QString wizard;
};

TEST_F(FirstRunTest, ANewUserGetsFromAnEmptyConfigurationToDictatingElsewhere) {
    const Terminal terminal(display);
    launchWizard();
    ASSERT_NO_FATAL_FAILURE(passMicrophoneStep());
    practise();

    const QString autostart = configPath("autostart/quillo.desktop");
    // A single click, because a repeated one could land on "开机时启动" and create the entry that must
    // not exist yet.
    pressMainButton();
    ASSERT_TRUE(waitUntil([this] { return !isSet("needsTryIt"); }));
    EXPECT_FALSE(QFile::exists(autostart));
    ASSERT_TRUE(pressMainButtonUntil([&] { return QFile::exists(autostart); }));
    ASSERT_TRUE(waitUntil([this] { return !isWizardOpen(); }));

    terminal.focus();
    waitUntilReady();
    dictate("今天");
    EXPECT_TRUE(waitUntil([&] { return terminal.text() == "今天"; })) << terminal.text();
    EXPECT_EQ(quillo->errors(), "");

    launch();
    waitUntilReady();
    EXPECT_FALSE(isWizardOpen());
    EXPECT_TRUE(QFile::exists(autostart));
}

TEST_F(FirstRunTest, AnAutostartEntryThatAnEarlierCopyLeftIsRemoved) {
    // A second tree gives the entry an executable that exists but is not the one launched below.
    const InstalledTree earlier(InstalledTree::Models::none);
    const QString autostart = configPath("autostart/quillo.desktop");
    writeFile(autostart, ("[Desktop Entry]\nType=Application\nExec=" + earlier.executable() + "\n").toUtf8());
    launchWizard();
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(autostart); }));
}

TEST_F(FirstRunTest, TheNextLaunchResumesAtThePracticeOnceAVoiceWasHeard) {
    launchWizard();
    ASSERT_NO_FATAL_FAILURE(testMicrophone());
    // The first run was left before its main button was pressed, so the verified microphone is
    // what it passes on.
    launchWizard();
    practise();
}

TEST_F(FirstRunTest, TheMicrophoneTestOutlivesTheSoundServerAndFollowsTheDevices) {
    sound.stop();
    launchWizard();
    const auto failures = [this] { return quillo->errors().count("向导麦克风测试启动失败"); };
    ASSERT_TRUE(waitUntil([&] { return failures() > 0; }));
    sound.start();
    ASSERT_TRUE(waitUntil([this] { return isListening(); }));

    // The messages add up over the run, so a new failure shows as a higher count than before.
    const qsizetype earlierFailures = failures();
    sound.stop();
    ASSERT_TRUE(waitUntil([&] { return failures() > earlierFailures; }));
    sound.start();
    ASSERT_TRUE(waitUntil([this] { return isListening(); }));

    sound.plugInMicrophone("headset");
    sound.unplug("microphone");
    sound.setDefaultInput("headset");
    EXPECT_FALSE(isSet("microphoneVerified"));
    // Speaks anew on each try, since words said before the wizard has moved to the headset would
    // be lost.
    EXPECT_TRUE(waitUntil([this] {
        say("你好");
        return isSet("microphoneVerified");
    }));
}

} // namespace
} // namespace quillo::test
