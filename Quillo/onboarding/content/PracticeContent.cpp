#include "onboarding/content/PracticeContent.h"

#include "base/Translate.h"
#include "hud/components/HotkeyLabels.h"

namespace quillo {
namespace {

using Mode = HUDModel::Mode;
using RowState = TryStep::RowState;

std::array<RowState, 3> rowStates(Mode::Kind mode, bool filled) {
    using enum TryStep::RowState;
    if (mode == Mode::recording)
        return {done, current, filled ? done : pending};
    if (mode == Mode::transcribing)
        return {done, done, current};
    return filled ? std::array{done, done, done} : std::array{current, pending, pending};
}

StripContent notice(Symbol symbol, Color color, const QString& text) {
    return {.symbol = symbol, .symbolColor = color, .text = text, .tint = color, .accessibilityLabel = text};
}

StripContent listening(const QString& liveText) {
    if (liveText.isEmpty())
        return {.text = tr("正在听…"), .tint = Color::red, .accessibilityLabel = tr("正在听")};
    return {.text = liveText,
            .textColor = Color::primary,
            .tint = Color::red,
            .accessibilityLabel = tr("正在听：") + liveText};
}

} // namespace

PracticeCardContent practiceCard(const OnboardingState& state) {
    const QString key = hotkeyShortName(state.hotkey);
    if (!state.hotkeyAccessGranted)
        return {tr("先完成上面一项。打开辅助功能后，按住 %1 说「你好」，文字会出现在右边。").arg(key)};
    if (!state.fnConflict)
        return {tr("按住 %1 说「你好」或 hello，松开后文字会贴进右边输入框。").arg(key)};
    const QString sentence = fnConflictSentence(*state.fnConflict);
    return {.fnWarning = sentence + tr("，请改为「不执行任何操作」或换键"),
            .fnAdvice = sentence + tr("，请改为「不执行任何操作」。")};
}

std::array<TryStep, 3> tryStepRows(const OnboardingState& state, Mode::Kind mode) {
    const auto states = rowStates(mode, state.practiceFilled);
    return {{{tr("按住 %1").arg(hotkeyShortName(state.hotkey)), states[0]},
             {tr("说「你好」"), states[1]},
             {tr("松开，文字出现在右边"), states[2]}}};
}

StripContent stripContent(const HUDModel& hud, HotkeyChoice hotkey, const QString& practice) {
    const Mode& mode = hud.mode.get();
    switch (mode.kind) {
    case Mode::recording: return listening(hud.liveText.get());
    case Mode::transcribing: return {.text = tr("识别中…"), .accessibilityLabel = tr("识别中")};
    case Mode::message: return notice(Symbol::exclamationmarkCircleFill, Color::orange, mode.text);
    case Mode::hidden: break;
    }
    if (!practice.isEmpty())
        return notice(Symbol::checkmarkCircleFill, Color::green, tr("已填入输入框"));
    const QString prompt = tr("按住 %1 开始说话").arg(hotkeyShortName(hotkey));
    return {.symbol = Symbol::mic, .text = prompt, .accessibilityLabel = prompt};
}

} // namespace quillo
