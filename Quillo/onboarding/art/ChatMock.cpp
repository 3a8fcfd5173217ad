/*
 * Builds a chat card whose upper part is mere decoration and whose lower part works: a strip that
 * mirrors the dictation, above a text field bound to the model's practice text. The hotkey's name
 * reaches both the strip and the field, and the field's frame darkens with the focus. When a
 * recording starts, the card asks the model to focus the field, which is how the model's focus
 * request and the text field meet.
 */
#include "onboarding/art/ChatMock.h"

#include "base/Translate.h"
#include "hud/HUDColors.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Fonts.h"
#include "hud/components/HotkeyLabels.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/art/ArtParts.h"
#include "onboarding/art/LiveDictationStrip.h"
#include "onboarding/art/PracticeField.h"

namespace quillo {
namespace {

constexpr int margin = 14;

QWidget* makeConversation() {
    auto* bubbles = new SymbolView(Symbol::bubbleLeftAndBubbleRightFill, 18, Color::green);
    QBoxLayout* header = hstack(8, {bubbles, new Label(tr("聊天"), systemFont(14, QFont::DemiBold))});

    const QFont nameFont = systemFont(13, QFont::DemiBold);
    QWidget* avatar = circleBadge(34, Color(hudAccentTeal).opacity(0.3), tr("林"), nameFont, Color::primary);
    QBoxLayout* words = vstack(3, {new Label(tr("小林"), nameFont), new Label(tr("在吗？"), systemFont(14))});
    QBoxLayout* message = hstack(10, {avatar, words}, Qt::AlignTop);

    QWidget* conversation = group(vstack(0, {padded(header, margin), new Divider, padded(message, margin)}));
    // Screen readers skip the decoration and come straight to the strip and the field, which stay
    // accessible.
    hideFromAccessibility(*conversation);
    return conversation;
}

} // namespace

ChatMock::ChatMock(OnboardingModel& model, const Published<HotkeyChoice>& hotkey, const HUDModel& hud,
                   Motion motion)
    : Card(vstack(0, {makeConversation()}), 16, Color::windowBackground) {
    // The lower part is added here and not in the base initialiser, because makeField() fills
    // subscriptions_, which does not exist until Card has been built.
    auto* strip = new LiveDictationStrip(hud, hotkey, model.practice, motion);
    // No margin at the top: the message above already ends with its own.
    layout()->addWidget(
        group(padded(vstack(8, {strip, makeField(model, hotkey)}), {margin, 0, margin, margin})));
    elevate(this, Elevation::card);
    setFixedWidth(300);

    // The user may have moved the keyboard away, to choose another hotkey for instance.
    subscriptions_.push_back(hud.mode.onChange([&model](const HUDModel::Mode& mode) {
        if (mode == HUDModel::Mode::recording)
            model.focusPractice();
    }));
}

QWidget* ChatMock::makeField(OnboardingModel& model, const Published<HotkeyChoice>& hotkey) {
    auto* field = new PracticeField(model.practice, model.practiceFocused);
    auto* frame = new Card(padded(vstack(0, {field}), 12), 10, Color::clear);

    const auto showKey = [field](HotkeyChoice choice) { field->setKeyName(hotkeyShortName(choice)); };
    const auto showFocus = [frame](bool isFocused) {
        frame->setBorder(Color::primary.opacity(isFocused ? 0.35 : 0.15));
    };
    showKey(hotkey.get());
    // The frame starts out pale; the model asks for the focus only later, after a delay or when a
    // recording starts.
    showFocus(false);
    subscriptions_.push_back(hotkey.onChange(showKey));
    subscriptions_.push_back(model.practiceFocused.onSet(showFocus));
    return frame;
}

} // namespace quillo
