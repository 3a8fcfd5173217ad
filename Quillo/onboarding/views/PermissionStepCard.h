#pragma once

#include "hud/components/Buttons.h"
#include "hud/components/Card.h"
#include "onboarding/content/StepContent.h"
#include "onboarding/views/Motion.h"

namespace quillo {

class Disclosure;
class Label;

/// A card's title, and a tick with a word once its task is done.
class CardHeader : public QWidget {
public:
    CardHeader();

    void setContent(const QString& title, const std::optional<QString>& doneLabel, qreal opacity = 1);

private:
    Label* const title_;
    Label* const doneLabel_;
};

/// One numbered task: its header and, while it is open, an explanation with the button that does it.
class PermissionStepCard : public Card {
public:
    explicit PermissionStepCard(Motion motion, Action action = nullptr);

    void setContent(const StepCardContent& content);

private:
    CardHeader* const header_;
    Label* const detail_;
    PillButton* const button_;
    Disclosure* const body_;
};

} // namespace quillo
