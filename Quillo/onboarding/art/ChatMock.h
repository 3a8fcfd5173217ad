#pragma once

#include "base/Published.h"
#include "hud/components/Card.h"
#include "onboarding/views/Motion.h"
#include "speech/store/HotkeyChoice.h"

#include <vector>

namespace quillo {

class HUDModel;
class OnboardingModel;

/// An imitation chat window around a real text field, for the user's first dictation.
class ChatMock : public Card {
public:
    /// Bound to the model's practice text and focus. All three must outlive it.
    ChatMock(OnboardingModel& model, const Published<HotkeyChoice>& hotkey, const HUDModel& hud,
             Motion motion);

private:
    QWidget* makeField(OnboardingModel& model, const Published<HotkeyChoice>& hotkey);

    std::vector<Cancellable> subscriptions_;
};

} // namespace quillo
