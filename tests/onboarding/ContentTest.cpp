/*
 * Checks the functions that turn the setup wizard's state into what it shows: picture, footer,
 * level meter, checklist, status strip and imitated system prompts. They are tested without a
 * window, by passing in a state and comparing the returned content. The tables below name just the
 * fields that differ from a default state, which stands at the microphone step with nothing
 * granted.
 */
#include "onboarding/art/Mocks.h"
#include "onboarding/content/ArtContent.h"
#include "onboarding/content/FooterContent.h"
#include "onboarding/content/PracticeContent.h"
#include "platform/Bundle.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using Mode = HUDModel::Mode;

TEST(WizardContentTest, ThePictureShowsWhatComesNext) {
    constexpr auto second = OnboardingStep::permissions;
    // The rows also fix which field wins. A restricted microphone outweighs a granted one, a
    // system prompt still on screen keeps the prompt's picture, and hotkey access outweighs that
    // prompt. At the launch step the microphone no longer matters.
    const std::vector<std::pair<OnboardingState, StepPicture>> cases{
        {{}, StepPicture::microphonePrompt},
        {{.microphoneDenied = true}, StepPicture::microphonePrivacyList},
        {{.microphoneGranted = true}, StepPicture::levelBars},
        {{.microphoneGranted = true, .microphoneRestricted = true}, StepPicture::restricted},
        {{.step = second}, StepPicture::eventAccessPrompt},
        {{.step = second, .accessibilityAsked = true, .systemPromptShown = true},
         StepPicture::eventAccessPrompt},
        {{.step = second, .accessibilityAsked = true}, StepPicture::accessibilityPrivacyList},
        {{.step = second, .hotkeyAccessGranted = true, .systemPromptShown = true}, StepPicture::chat},
        {{.step = OnboardingStep::launch, .microphoneRestricted = true}, StepPicture::menuBar}};
    for (const auto& [state, picture] : cases)
        EXPECT_EQ(stepPicture(state), picture);
}

TEST(WizardContentTest, TheFooterSaysWhatIsMissingAndOffersOnlyWhatMayBeDone) {
    using Buttons = std::vector<FooterButton>;
    constexpr auto second = OnboardingStep::permissions;
    constexpr FooterButton nextDisabled{FooterButton::next, false};
    constexpr FooterButton next{FooterButton::next, true};
    // A hint and a disabled button need not go together. An unarmed footer disables next without a
    // word, while a failed microphone is still mentioned after a voice was heard, though next is
    // open. Relaunch is offered only when the system prompt has gone, and a conflict over the fn
    // key blocks even a filled practice field.
    const std::vector<std::tuple<OnboardingState, std::optional<QString>, Buttons>> cases{
        {{.micFailed = true}, "打开麦克风，Quillo官网版才能听见你说话", {nextDisabled}},
        {{.microphoneGranted = true, .heardVoice = true, .micFailed = true},
         "没能用上本机麦克风，可在菜单栏换设备后再试",
         {next}},
        {{.footerArmed = false, .microphoneGranted = true, .heardVoice = true}, std::nullopt, {nextDisabled}},
        {{.microphoneGranted = true, .showMicDeviceButton = true},
         "对着电脑说话，让音量条跳到 3 格以上才能下一步",
         {{FooterButton::anotherMicrophone}, nextDisabled}},
        {{.step = second, .accessibilityAsked = true},
         "先打开辅助功能，才能试说",
         {{FooterButton::relaunch}, nextDisabled}},
        {{.step = second, .accessibilityAsked = true, .systemPromptShown = true},
         "先打开辅助功能，才能试说",
         {nextDisabled}},
        {{.step = second,
          .hotkeyAccessGranted = true,
          .fnConflict = FnConflict::emoji,
          .practiceFilled = true},
         "请先把「按下 🌐 键时」设为「不执行任何操作」，或换一个快捷键",
         {nextDisabled}},
        {{.step = second, .hotkeyAccessGranted = true},
         "按住快捷键试说，让右边输入框出现文字后再继续",
         {nextDisabled}},
        {{.step = second, .hotkeyAccessGranted = true, .practiceFilled = true}, std::nullopt, {next}},
        {{.step = OnboardingStep::launch, .footerArmed = false},
         std::nullopt,
         {{FooterButton::declineLogin}, {FooterButton::acceptLogin}}}};
    // The index is printed on failure, because the states themselves would be hard to tell apart.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [state, hint, buttons] = cases[index];
        EXPECT_EQ(footerHint(state), hint) << index;
        EXPECT_EQ(footerButtons(state), buttons) << index;
    }
}

TEST(WizardContentTest, TheMeterRoundsUpToWholeBars) {
    // With 14 bars a level of 0.5 is exactly 7, while 0.51 is 7.14 and lights 8. Even 0.001 lights
    // one bar, so that a faint sound is not shown as silence; only zero lights none.
    for (const auto& [level, bars] : {std::pair(0.0F, 0), {0.001F, 1}, {0.5F, 7}, {0.51F, 8}, {1.0F, 14}})
        EXPECT_EQ(litBarCount(level, 14), bars) << level;
}

TEST(WizardContentTest, TheChecklistFollowsTheDictation) {
    using enum TryStep::RowState;
    // The third row follows the practice field and not just the mode: with text from an earlier
    // try it is done even while a new recording runs. A message without any text puts the list
    // back to its start.
    const std::vector<std::tuple<Mode::Kind, bool, std::array<TryStep::RowState, 3>>> cases{
        {Mode::hidden, false, {current, pending, pending}},
        {Mode::message, false, {current, pending, pending}},
        {Mode::recording, false, {done, current, pending}},
        {Mode::recording, true, {done, current, done}},
        {Mode::transcribing, true, {done, done, current}},
        {Mode::message, true, {done, done, done}}};
    for (const auto& [mode, filled, expected] : cases) {
        const auto rows = tryStepRows({.practiceFilled = filled}, mode);
        EXPECT_EQ((std::array{rows[0].state, rows[1].state, rows[2].state}), expected) << mode << filled;
    }
}

TEST(WizardContentTest, TheStripMirrorsTheOverlay) {
    // Live text shows only while recording, so the old text in the first row is ignored and the
    // one in the fourth gives way to the progress note. The spoken label adds the state to live
    // text and drops the dots.
    const std::vector<std::tuple<Mode, QString, QString, QString, Color>> cases{
        {{Mode::hidden}, "旧的", "按住 右 ⌃ 开始说话", "按住 右 ⌃ 开始说话", Color::primary},
        {{Mode::recording}, "", "正在听…", "正在听", Color::red},
        {{Mode::recording}, "你好", "你好", "正在听：你好", Color::red},
        {{Mode::transcribing}, "你好", "识别中…", "识别中", Color::primary},
        {{Mode::message, "没听清"}, "", "没听清", "没听清", Color::orange}};
    HUDModel hud;
    for (const auto& [mode, liveText, text, spoken, tint] : cases) {
        // One model serves all rows. Both values are set each time, so nothing carries over from
        // the row before.
        hud.mode.set(mode);
        hud.liveText.set(liveText);
        const StripContent strip = stripContent(hud, HotkeyChoice::rightControl, "");
        EXPECT_EQ(strip.text, text);
        EXPECT_EQ(strip.accessibilityLabel, spoken);
        EXPECT_EQ(strip.tint, tint) << text;
    }
}

TEST(WizardContentTest, TheImitatedRequestQuotesTheBundleOrFallsBack) {
    // The text the bundle gives is quoted word for word; the next line shows the built-in sentence
    // that stands in when there is none.
    EXPECT_EQ(microphonePrompt({.microphoneUsageDescription = "为了听写。"}).message, "为了听写。");
    EXPECT_EQ(microphonePrompt({}).message, "Quillo官网版需要录制你按住快捷键时说的话，并在本机转写成文字。");
    EXPECT_EQ(eventAccessPrompt().title, "“Quillo官网版”想使用辅助功能来控制这台电脑。");
}

} // namespace
} // namespace quillo::test
