/*
 * Draws the practice checklist from two inputs: the onboarding state handed to setState and the
 * HUD's current mode, to which it subscribes. A change in either ends in updateRows, which
 * recomputes the whole list and restyles the existing labels.
 */
#include "onboarding/views/TrySteps.h"

#include "base/Translate.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/content/PracticeContent.h"

namespace quillo {
namespace {

// Everything that sets one row state apart from another, including the word a screen reader gets
// in place of the symbol and color.
struct RowLook {
    Symbol symbol;
    QFont font;
    Color color;
    QString accessibilityValue;
};

RowLook rowLook(TryStep::RowState state) {
    if (state == TryStep::RowState::current)
        return {Symbol::arrowRightCircleFill, systemFont(15, QFont::Medium), Color::accent, tr("当前")};
    if (state == TryStep::RowState::done)
        return {Symbol::checkmarkCircleFill, systemFont(14), Color::green, tr("已完成")};
    return {Symbol::circleDotted, systemFont(14), Color::secondary, tr("未开始")};
}

} // namespace

TrySteps::TrySteps(const HUDModel& hud)
    : hud_(hud), modeSubscription_(hud.mode.onChange([this](const HUDModel::Mode&) { updateRows(); })) {
    // Every row has room for the larger font, so that nothing moves while the user speaks.
    const QFont largestFont = rowLook(TryStep::RowState::current).font;
    setLayout(vstack(8, {}));
    for (Label*& row : rows_) {
        row = new Label({}, largestFont);
        // The current row uses a larger font than the others; a fixed height keeps the rows below
        // from shifting as it moves on.
        row->setFixedHeight(lineHeight(largestFont));
        layout()->addWidget(row);
    }
}

void TrySteps::setState(const OnboardingState& state) {
    // Kept because a change of mode brings no onboarding state with it.
    state_ = state;
    updateRows();
}

void TrySteps::updateRows() {
    const auto steps = tryStepRows(state_, hud_.mode.get().kind);
    // Labels are not added here, so there must be at least as many as tryStepRows returns.
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const RowLook look = rowLook(steps[index].state);
        Label& row = *rows_[index];
        row.setText(steps[index].text);
        row.setSymbol(look.symbol);
        row.setFont(look.font);
        row.setColor(look.color);
        row.setAccessibleDescription(look.accessibilityValue);
    }
}

} // namespace quillo
