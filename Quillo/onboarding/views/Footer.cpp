/*
 * Builds the wizard's bottom row once and afterwards changes just what is visible and enabled in
 * it. Clicks go through press to the OnboardingModel, while setState takes the hint and the list
 * of buttons from the content functions. The footer decides nothing about which buttons a step
 * has.
 */
#include "onboarding/views/Footer.h"

#include "hud/components/Buttons.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/OnboardingModel.h"

namespace quillo {
namespace {

/// Not every desktop has a font with emoji.
Text withDrawnGlobe(const QString& text) {
    const QString globe = "🌐";
    // Replaces the first globe and leaves the rest of the text alone. The emoji takes two UTF-16
    // units, so one found at position 3 is followed by the text from position 5.
    const qsizetype position = text.indexOf(globe);
    if (position < 0)
        return text;
    return text.left(position) + Text(Symbol::globe, globe) + text.mid(position + globe.size());
}

// Every step other than mic takes the second branch.
void advance(OnboardingModel& model) {
    if (model.state().step == OnboardingStep::mic)
        model.advanceFromMicrophone();
    else
        model.advanceFromPermissions();
}

void press(FooterButton::Kind kind, OnboardingModel& model) {
    switch (kind) {
    case FooterButton::anotherMicrophone: return model.chooseAnotherMicrophone();
    case FooterButton::relaunch: return model.relaunchApp();
    case FooterButton::next: return advance(model);
    case FooterButton::declineLogin: return model.finish(OnboardingLoginChoice::disable);
    case FooterButton::acceptLogin: return model.finish(OnboardingLoginChoice::enable);
    }
}

// The action copies the kind but refers to the model, which must therefore outlive the button.
QWidget* makeButton(FooterButton::Kind kind, OnboardingModel& model) {
    const Action action = [kind, &model] { press(kind, model); };
    if (kind == FooterButton::relaunch)
        return new LinkButton(footerButtonTitle(kind), action);
    const bool isPrimary = kind == FooterButton::next || kind == FooterButton::acceptLogin;
    return new PillButton(footerButtonTitle(kind),
                          isPrimary ? PillButtonStyle::primary : PillButtonStyle::secondary, action);
}

} // namespace

Footer::Footer(OnboardingModel& model)
    : hint_((new Label(Symbol::infoCircle, {}, systemFont(12), Color::secondary))->setLineLimit(2)) {
    hint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QBoxLayout* row = hstack(10, {Spacer{12}, hint_});
    // This list sets the order of the buttons in the row. Each kind needs an entry here, or
    // setState will never show it.
    for (const auto kind : {FooterButton::anotherMicrophone, FooterButton::relaunch, FooterButton::next,
                            FooterButton::declineLogin, FooterButton::acceptLogin}) {
        buttons_[kind] = makeButton(kind, model);
        append(*row, buttons_[kind]);
    }
    setLayout(padded(row, 36, 16));
}

void Footer::setState(const OnboardingState& state) {
    const auto hint = footerHint(state);
    hint_->setText(withDrawnGlobe(hint.value_or(QString())));
    hint_->setVisible(hint.has_value());

    const auto shown = footerButtons(state);
    // A kind missing from the list is hidden and disabled. If the list holds just next with
    // isEnabled false, that button stays visible but cannot be pressed, and the other four
    // disappear.
    for (const auto& [kind, button] : buttons_) {
        const auto found = std::ranges::find(shown, kind, &FooterButton::kind);
        button->setVisible(found != shown.end());
        button->setEnabled(found != shown.end() && found->isEnabled);
    }
}

} // namespace quillo
