/*
 * Lays out a numbered task as a header that stays visible and a body that rolls open and shut. The
 * same setContent call serves every state: it refreshes the header and the accessibility texts,
 * fills the body if it is to be open, and then starts the movement.
 */
#include "onboarding/views/PermissionStepCard.h"

#include "base/Time.h"
#include "base/Translate.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/views/Disclosure.h"

namespace quillo {
namespace {

// Used both between the detail and the button and above the detail. The upper gap belongs to the
// body, so it vanishes when the body closes.
constexpr int spacing = 10;
constexpr auto disclosureTime = 200ms;

} // namespace

CardHeader::CardHeader()
    : title_(new Label({}, systemFont(15, QFont::DemiBold))),
      doneLabel_(new Label(Symbol::checkmarkCircleFill, {}, systemFont(14, QFont::Medium))) {
    QBoxLayout* row = hstack(8, {title_, doneLabel_->keepWidth()});
    // The title takes all spare width, which pushes the tick to the far end.
    row->setStretch(0, 1);
    setLayout(row);
}

void CardHeader::setContent(const QString& title, const std::optional<QString>& doneLabel, qreal opacity) {
    title_->setText(title);
    title_->setColor(Color::primary.opacity(opacity));
    doneLabel_->setText(doneLabel.value_or(QString()));
    doneLabel_->setColor(Color::green.opacity(opacity));
    doneLabel_->setVisible(doneLabel.has_value());
}

// The body is built from the detail and the button, so those two members must stay declared before
// it.
PermissionStepCard::PermissionStepCard(Motion motion, Action action)
    : Card(padded(vstack(0, {}), 16)),
      header_(new CardHeader),
      detail_((new Label({}, systemFont(14), Color::secondary))->setLineSpacing(3)),
      button_(new PillButton({}, PillButtonStyle::primary, std::move(action))),
      body_(new Disclosure(group(padded(vstack(spacing, {detail_, button_}), {0, spacing, 0, 0})),
                           {motion, disclosureTime})) {
    // The card itself says both the title and whether it is done.
    hideFromAccessibility(*header_);
    layout()->addWidget(header_);
    layout()->addWidget(body_);
}

void PermissionStepCard::setContent(const StepCardContent& content) {
    header_->setContent(content.title, content.done ? std::optional(content.doneLabel) : std::nullopt);
    setAccessibleName(content.title);
    setAccessibleDescription(content.done ? content.doneLabel : quillo::tr("未完成"));

    // A card that is closing keeps its last words.
    if (content.isOpen()) {
        // Set before setOpen, so that the body unrolls with its new words and measures its height
        // from them.
        detail_->setText(content.detail);
        button_->setText(content.button.value_or(QString()));
        button_->setVisible(content.button.has_value());
    }
    body_->setOpen(content.isOpen());
}

} // namespace quillo
