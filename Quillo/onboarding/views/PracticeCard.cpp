/*
 * Shows the practice task by hiding and showing a fixed set of widgets in one column. The
 * constructor connects the links, buttons and key list to the OnboardingModel, and setState then
 * derives every visibility from the new state. Until hotkey access is granted, the card is dimmed
 * and its controls are hidden.
 */
#include "onboarding/views/PracticeCard.h"

#include "base/Translate.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/content/PracticeContent.h"
#include "onboarding/views/HotkeyList.h"
#include "onboarding/views/PermissionStepCard.h"
#include "onboarding/views/TrySteps.h"

namespace quillo {
namespace {

/// While the card above is still to do.
constexpr qreal dimmedOpacity = 0.72;

// Shared by the link and the button that both open the key list, so that their wording stays the
// same.
QString changeKeyTitle() {
    return tr("换个快捷键…");
}

QString keyboardSettingsTitle() {
    return tr("打开键盘设置");
}

// The pair offered while Fn is in conflict. Their actions refer to the model, which must outlive
// them.
QWidget* makeFnButtons(OnboardingModel& model) {
    constexpr auto style = PillButtonStyle::secondary;
    auto* settings =
        new PillButton(keyboardSettingsTitle(), style, [&model] { model.openKeyboardSettings(); });
    auto* changeKey = new PillButton(changeKeyTitle(), style, [&model] { model.openHotkeyList(); });
    return group(hstack(12, {settings, changeKey, Spacer{}}));
}

// An empty text hides the label, so that it leaves no gap in the column.
void showUnlessEmpty(Label& label, const QString& text) {
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

} // namespace

PracticeCard::PracticeCard(OnboardingModel& model, const HUDModel& hud)
    : Card(padded(vstack(0, {}), 16)),
      practiceCardHeader_(new CardHeader),
      trySteps_(new TrySteps(hud)),
      instruction_(new Label({}, systemFont(14))),
      changeKeyLink_(new LinkButton(changeKeyTitle(), [&model] { model.openHotkeyList(); })),
      fnWarning_(new Label(Symbol::circleDotted, {}, systemFont(15, QFont::Medium))),
      fnButtons_(makeFnButtons(model)),
      hotkeyList_(new HotkeyList([&model](HotkeyChoice choice) { model.chooseHotkey(choice); })),
      fnAdvice_(new Label({}, systemFont(12), Color::red)),
      keyboardSettingsLink_(
          new LinkButton(keyboardSettingsTitle(), [&model] { model.openKeyboardSettings(); })) {
    // Hidden widgets take no room in a box layout, so this order holds for every combination that
    // setState shows. The inner stack brings the spacing of 10, since the card's own has none.
    layout()->addWidget(
        group(vstack(10, {practiceCardHeader_, trySteps_, instruction_, changeKeyLink_, fnWarning_,
                          fnButtons_, hotkeyList_, fnAdvice_, keyboardSettingsLink_})));
}

void PracticeCard::setState(const OnboardingState& state) {
    const bool isAllowed = state.hotkeyAccessGranted;
    const qreal opacity = isAllowed ? 1 : dimmedOpacity;
    // The fill fades along with the text: 0.04 when allowed, 0.0288 when dimmed.
    setFill(Color::primary.opacity(0.04 * opacity));
    practiceCardHeader_->setContent(quillo::tr("2. 按住快捷键试说"),
                                    state.practiceFilled ? std::optional(quillo::tr("已完成")) : std::nullopt,
                                    opacity);
    trySteps_->setState(state);
    trySteps_->setVisible(isAllowed);

    const PracticeCardContent content = practiceCard(state);
    instruction_->setColor(Color::secondary.opacity(opacity));
    showUnlessEmpty(*instruction_, content.instruction);
    showUnlessEmpty(*fnWarning_, content.fnWarning);
    showUnlessEmpty(*fnAdvice_, content.fnAdvice);
    // The plain link and the pair of buttons exclude each other, so that changing the key is
    // offered once. The link to the keyboard settings appears together with the pair.
    changeKeyLink_->setVisible(isAllowed && !state.fnConflict);
    fnButtons_->setVisible(isAllowed && state.fnConflict);
    keyboardSettingsLink_->setVisible(isAllowed && state.fnConflict);
    // Kept up to date even while the list is hidden, so that it opens with the tick in the right
    // place.
    hotkeyList_->setCurrent(state.hotkey);
    hotkeyList_->setVisible(isAllowed && state.choosingKey);
}

} // namespace quillo
