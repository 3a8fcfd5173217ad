#pragma once

#include "hud/HUDModel.h"
#include "hud/components/Card.h"
#include "onboarding/views/Motion.h"
#include "speech/store/HotkeyChoice.h"

#include <vector>

namespace quillo {

class Label;
class SymbolView;

/// Mirrors the overlay inside the practice panel: the prompt, listening, recognising, a notice, or success.
class LiveDictationStrip : public Card {
public:
    /// Follows all three, which must outlive it.
    LiveDictationStrip(const HUDModel& hud, const Published<HotkeyChoice>& hotkey,
                       const Published<QString>& practice, Motion motion);

private:
    void refresh();

    const HUDModel& hud_;
    const Published<HotkeyChoice>& hotkey_;
    const Published<QString>& practice_;
    SymbolView* const symbol_;
    QWidget* const meter_;
    QWidget* const spinner_;
    Label* const text_;
    std::vector<Cancellable> subscriptions_;
};

} // namespace quillo
