/*
 * Runs the settings object against fakes of the system and compares both what its settings return
 * and what lands in the fake defaults store. Construction reads that store, decides whether the
 * install is fresh and writes some keys itself, so each test fills the store first and then
 * constructs. A second object on the same store plays the part of a restart. Tests that look at
 * single writes empty the list of written keys after construction.
 */
#include "speech/store/AppSettings.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Stored = std::map<QString, UserDefaults::Value>;

// Deriving from the fakes gives each test its own store, workspace, audio and login item, since
// GoogleTest builds a new fixture per test. Nothing carries over between tests.
struct AppSettingsTest : testing::Test, FakePlatform {};

TEST_F(AppSettingsTest, AnEmptyStoreIsFreshOnceAndGetsOnlyTwoKeys) {
    const AppSettings settings(platform);
    EXPECT_TRUE(settings.isFreshInstall);
    EXPECT_EQ(settings.hotkey.get(), HotkeyChoice::fn);
    EXPECT_EQ(settings.language.get(), RecognitionLanguage::auto_);
    EXPECT_TRUE(settings.preferBuiltInMic.get() && settings.trimTrailingPeriod.get() &&
                settings.muteOutputWhileRecording.get());
    EXPECT_FALSE(settings.keepMicWarm.get() || settings.commonWordCorrection.get() ||
                 settings.needsTryIt.get());
    // Defaults are returned without being stored. The two keys that are written mark the install
    // as known, which is why the next object on the same store is no longer fresh.
    EXPECT_EQ(defaults.values, (Stored{{"hotkeyChosen", false}, {"loginItemConsent", false}}));
    EXPECT_FALSE(AppSettings(platform).isFreshInstall);
}

TEST_F(AppSettingsTest, TellsAFreshInstallFromAnEarlierOne) {
    struct Case {
        Stored stored;
        bool isFresh, hotkeyChosen, microphoneVerified;
    };
    // A finished onboarding implies a chosen hotkey and a verified microphone, while another known
    // key, even with an empty string, implies only the hotkey. An explicit hotkeyChosen outranks
    // that: 0.0 reads as false and the install still counts as an earlier one. Stored as "true" or
    // 2.0 it is not readable as a flag, so the install counts as fresh.
    const std::vector<Case> cases{
        {{{"onboardingDone", true}}, false, true, true},
        {{{"onboardingDone", QString("YES")}}, false, true, true},
        {{{"restoreClipboard", QString()}}, false, true, false},
        {{{"hotkeyChosen", 0.0}, {"onboardingDone", true}, {"microphoneVerified", false}},
         false,
         false,
         false},
        {{{"hotkeyChosen", QString("true")}}, true, false, false},
        {{{"hotkeyChosen", 2.0}}, true, false, false},
    };
    loginItem.current = LoginItem::Status::requiresApproval;
    for (const Case& test : cases) {
        // The trace shows the row's index by pointer arithmetic, so the loop variable has to stay
        // a reference into the vector.
        SCOPED_TRACE(&test - cases.data());
        defaults.values = test.stored;
        const AppSettings settings(platform);
        EXPECT_EQ(settings.isFreshInstall, test.isFresh);
        EXPECT_EQ(settings.hotkeyChosen.get(), test.hotkeyChosen);
        EXPECT_EQ(settings.microphoneVerified.get(), test.microphoneVerified);
        // With an item waiting for approval, an earlier install is taken to have consented and a
        // fresh one is not.
        EXPECT_EQ(defaults.get<bool>("loginItemConsent"), !test.isFresh);
    }
}

TEST_F(AppSettingsTest, EverySettingSurvivesARestartUnderItsKey) {
    workspace.processNames[7] = "meet";
    const WordReplacements rules{{QUuid("{0a1b2c3d-0000-4000-8000-00000000abcd}"), "  abc ", "$1"}};
    const KeyConflicts conflicts{{"fn", {{7, "会议", "meet"}}}};
    AppSettings before(platform);
    before.hotkey.set(HotkeyChoice::rightCommand);
    before.language.set(RecognitionLanguage::yue);
    before.fnConflict.set(FnConflict::emoji);
    before.keyConflicts.set(conflicts);
    // No device with this UID is plugged in, and the choice is kept all the same.
    before.micDeviceUID.set("unplugged");
    before.hotwords.set({"张珊", "王小明 | 老王"});
    before.replacements.set(rules);
    // Flipping each flag moves it away from its default, so a flag that failed to load could not
    // pass by falling back to that default.
    for (auto* flag :
         {&before.onboardingDone, &before.microphoneVerified, &before.needsTryIt, &before.loginItemConsent,
          &before.hotkeyChosen, &before.keepMicWarm, &before.preferBuiltInMic,
          &before.muteOutputWhileRecording, &before.trimTrailingPeriod, &before.commonWordCorrection})
        flag->set(!flag->get());

    // Comparing the whole store pins the key names and formats that existing users' data depends
    // on, and catches a stray key too. The id is written in upper case without braces, and the
    // spaces around "abc" stay.
    EXPECT_EQ(
        defaults.values,
        (Stored{{"hotkey", QString("rightCommand")},
                {"language", QString("yue")},
                {"fnConflict", QString("emoji")},
                {"keyConflictProcesses", QByteArray(R"({"fn":[{"command":"meet","name":"会议","pid":7}]})")},
                {"micDeviceUID", QString("unplugged")},
                {"hotwords", QStringList{"张珊", "王小明 | 老王"}},
                {"wordReplacements",
                 QByteArray(R"([{"from":"  abc ","id":"0A1B2C3D-0000-4000-8000-00000000ABCD","to":"$1"}])")},
                {"onboardingDone", true},
                {"microphoneVerified", true},
                {"needsTryIt", true},
                {"loginItemConsent", true},
                {"hotkeyChosen", true},
                {"keepMicWarm", true},
                {"preferBuiltInMic", false},
                {"muteOutputWhileRecording", false},
                {"trimTrailingPeriod", false},
                {"commonWordCorrection", true}}));

    const AppSettings after(platform);
    EXPECT_EQ(after.hotkey.get(), HotkeyChoice::rightCommand);
    EXPECT_EQ(after.language.get(), RecognitionLanguage::yue);
    EXPECT_EQ(after.fnConflict.get(), FnConflict::emoji);
    EXPECT_EQ(after.keyConflicts.get(), conflicts);
    EXPECT_EQ(after.micDeviceUID.get(), "unplugged");
    EXPECT_EQ(after.hotwords.get(), before.hotwords.get());
    EXPECT_EQ(after.replacements.get(), rules);
    EXPECT_FALSE(after.preferBuiltInMic.get());

    // Clearing the optional setting removes its key instead of storing an empty value.
    before.fnConflict.set(std::nullopt);
    EXPECT_FALSE(defaults.contains("fnConflict"));
}

TEST_F(AppSettingsTest, AnAssignmentOfTheSameValueIsStillPublishedAndWritten) {
    AppSettings settings(platform);
    int published = 0;
    const auto subscription = settings.hotkey.onSet([&](HotkeyChoice) { ++published; });
    // Construction has already written its own keys; without this they would appear beside
    // "hotkey" below.
    defaults.writtenKeys.clear();
    settings.hotkey.set(settings.hotkey.get());
    EXPECT_EQ(published, 1);
    EXPECT_THAT(defaults.writtenKeys, ElementsAre("hotkey"));
}

TEST_F(AppSettingsTest, UnreadableValuesGiveTheDefaultAndStayStored) {
    // Each value fails in its own way: enum names in the wrong case, a string where a list
    // belongs, one bad id that discards the good rule next to it, and a conflict without its
    // command. The livePreview key is readable but gets removed.
    defaults.values = {
        {"language", QString("Auto")},
        {"hotkey", QString("RightOption")},
        {"hotwords", QString("张珊")},
        {"wordReplacements", QByteArray(R"([{"id":"0A1B2C3D-0000-4000-8000-00000000ABCD","from":"a","to":"b"},
                                            {"id":"no uuid","from":"c","to":"d"}])")},
        {"keyConflictProcesses", QByteArray(R"({"fn":[{"pid":7,"name":"meet"}]})")},
        {"livePreview", true},
    };
    const AppSettings settings(platform);
    EXPECT_EQ(settings.language.get(), RecognitionLanguage::auto_);
    EXPECT_EQ(settings.hotkey.get(), HotkeyChoice::fn);
    EXPECT_TRUE(settings.hotwords.get().empty() && settings.replacements.get().empty() &&
                settings.keyConflicts.get().empty());
    EXPECT_THAT(defaults.writtenKeys, UnorderedElementsAre("hotkeyChosen", "loginItemConsent"));
    EXPECT_FALSE(defaults.contains("livePreview"));
}

TEST_F(AppSettingsTest, ForgetsAConnectedBluetoothMicrophone) {
    audio.plugIn({2, "headset", "Headset", AudioDevice::Transport::bluetooth});
    defaults.values["micDeviceUID"] = QString("headset");
    EXPECT_EQ(AppSettings(platform).micDeviceUID.get(), "");
    EXPECT_EQ(defaults.get<QString>("micDeviceUID"), "");
}

TEST_F(AppSettingsTest, AConflictLastsWhileItsPidRunsTheSameProgram) {
    AppSettings settings(platform);
    const ConflictingProcess meeting{7, "会议", "meet"};
    workspace.processNames = {{7, "meet"}, {8, "another"}};
    // Pid 7 still runs the recorded command, pid 8 now belongs to another program and pid 9 is
    // gone, so one of the three conflicts is live.
    settings.keyConflicts.set(
        {{"fn", {meeting, {8, "录音", "record"}}}, {"rightOption", {{9, "Gone", "gone"}}}});
    EXPECT_THAT(settings.liveKeyConflicts(HotkeyChoice::fn).value(), ElementsAre(meeting));
    EXPECT_EQ(settings.liveKeyConflicts(HotkeyChoice::rightOption), std::nullopt);

    defaults.writtenKeys.clear();
    // The second call finds nothing left to drop and must not write, hence a single entry in the
    // written keys. A hotkey with no live conflict loses its whole entry.
    settings.pruneKeyConflicts();
    settings.pruneKeyConflicts();
    EXPECT_EQ(settings.keyConflicts.get(), (KeyConflicts{{"fn", {meeting}}}));
    EXPECT_THAT(defaults.writtenKeys, ElementsAre("keyConflictProcesses"));
}

} // namespace
} // namespace quillo::test
