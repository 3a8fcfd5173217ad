#include "dictation/hotkey/HotkeyTap.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using enum EventTap::Decision;
using enum KeyEvent::Kind;
using Mode = EventTap::Mode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct HotkeyTapTest : testing::Test, FakePlatform {
    FakeKeyboard::Tap& port() { return *keyboard.taps.at(0); }

    std::optional<Mode> installedMode() {
        return keyboard.taps.size() == 1 && port().enabled ? std::optional(port().mode) : std::nullopt;
    }

    bool survives(EventTap::DisableCause cause) {
        port().enabled = false;
        port().handlers.onDisabled(cause);
        return port().enabled;
    }

    std::vector<std::pair<KeyCode, ModifierFlags>> delivered;
    HotkeyTap tap{platform, HotkeyChoice::fn,
                  [this](KeyCode key, ModifierFlags flags) { delivered.emplace_back(key, flags); }};
};

TEST_F(HotkeyTapTest, SwallowsAReleaseOnlyAfterALoneSwallowedPress) {
    const KeyEvent down{flagsChanged, Key::fn, Modifier::fn};
    const KeyEvent up{flagsChanged, Key::fn, 0};
    const KeyEvent letter{keyDown, Key::other, Modifier::fn};
    using Steps = std::vector<std::pair<KeyEvent, EventTap::Decision>>;
    const std::map<std::string, Steps> cases{
        {"alone", {{down, swallow}, {down, swallow}, {up, swallow}}},
        {"the globe key's own events", {{{keyDown, Key::globe}, swallow}, {{keyUp, Key::globe}, swallow}}},
        {"combined, then alone",
         {{down, swallow}, {letter, pass}, {up, pass}, {down, swallow}, {up, swallow}}},
        {"a repeat", {{down, swallow}, {{keyDown, Key::other, Modifier::fn, true}, pass}, {up, swallow}}},
        {"a key let go", {{down, swallow}, {{keyUp, Key::other, Modifier::fn}, pass}, {up, swallow}}},
        {"a modifier", {{down, swallow}, {{flagsChanged, Key::other, Modifier::fn}, pass}, {up, swallow}}},
        {"a missed release", {{down, swallow}, {{flagsChanged, Key::other, 0}, pass}, {up, pass}}},
        {"a stray release", {{up, pass}}}};
    ASSERT_TRUE(tap.install());
    for (const auto& [name, steps] : cases) {
        for (const auto& [event, decision] : steps)
            EXPECT_EQ(keyboard.send(event), decision) << name;
    }
}

TEST_F(HotkeyTapTest, DeliversEveryModifierChangeOnTheMainQueueWhetherSwallowedOrNot) {
    permissions.accessibility = false;
    ASSERT_TRUE(tap.install());
    EXPECT_EQ(keyboard.press(Key::fn), pass);
    keyboard.press(Key::other);
    EXPECT_EQ(keyboard.release(Key::fn), pass);
    keyboard.press(Key::rightControl);
    EXPECT_THAT(delivered, IsEmpty());
    scheduler.runPending();
    EXPECT_THAT(delivered, ElementsAre(Pair(63, 0x800000), Pair(63, 0), Pair(62, 0x42000)));
}

TEST_F(HotkeyTapTest, FollowsAChangeOfHotkey) {
    ASSERT_TRUE(tap.install());
    EXPECT_THAT(port().keys, ElementsAre(63, 179));
    tap.setChoice(HotkeyChoice::rightOption);
    EXPECT_THAT(port().keys, ElementsAre(61));
    EXPECT_EQ(keyboard.press(Key::fn), pass);
    EXPECT_EQ(keyboard.press(Key::rightOption), swallow);
}

TEST_F(HotkeyTapTest, TheModeFollowsThePermissions) {
    const std::vector<std::tuple<bool, bool, std::optional<Mode>>> steps{{false, false, std::nullopt},
                                                                         {false, true, Mode::listenOnly},
                                                                         {true, false, Mode::swallowing},
                                                                         {false, false, std::nullopt}};
    for (const auto& [isTrusted, canListen, mode] : steps) {
        permissions.accessibility = isTrusted;
        permissions.inputMonitoring = canListen;
        EXPECT_EQ(tap.ensureInstalled(), mode.has_value());
        EXPECT_EQ(installedMode(), mode);
    }
    permissions.accessibility = true;
    keyboard.refusesSwallowingTaps = true;
    EXPECT_TRUE(tap.ensureInstalled());
    EXPECT_EQ(installedMode(), Mode::listenOnly);
}

TEST_F(HotkeyTapTest, TheHealthCheckReusesTheTapUnlessItIsBroken) {
    ASSERT_TRUE(tap.install());
    keyboard.refusesTaps = true;
    tap.disable();
    EXPECT_EQ(keyboard.press(Key::fn), pass);
    EXPECT_TRUE(tap.ensureInstalled());
    port().enabled = false;
    EXPECT_TRUE(tap.ensureInstalled());
    EXPECT_EQ(installedMode(), Mode::swallowing);

    keyboard.refusesTaps = false;
    port().valid = false;
    EXPECT_TRUE(tap.ensureInstalled());
    EXPECT_TRUE(port().valid);
    tap.uninstall();
    EXPECT_THAT(keyboard.taps, IsEmpty());
}

TEST_F(HotkeyTapTest, GivesUpAtTheSixthTimeoutInTenSeconds) {
    using enum EventTap::DisableCause;
    ASSERT_TRUE(tap.install());
    for (int count = 0; count < 5; ++count) {
        EXPECT_TRUE(survives(timeout));
        EXPECT_TRUE(survives(userInput));
        scheduler.advance(2s);
    }
    EXPECT_FALSE(survives(timeout));
    EXPECT_TRUE(survives(userInput));
    scheduler.advance(1ms);
    EXPECT_TRUE(survives(timeout));

    tap.disable();
    EXPECT_FALSE(survives(userInput));
}

} // namespace
} // namespace quillo::test
