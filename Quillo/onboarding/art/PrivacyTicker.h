#pragma once

#include "base/Scheduler.h"
#include "hud/components/Card.h"
#include "onboarding/views/Motion.h"

#include <optional>
#include <vector>

class QAbstractButton;

namespace quillo {

class Desktop;
class Label;
class SymbolButton;
class SymbolView;

/// Shows Quillo's privacy promises one at a time. It holds still whenever the user may be reading, is
/// elsewhere or has asked for stillness.
class PrivacyTicker : public Card {
public:
    PrivacyTicker(Scheduler& scheduler, Desktop& desktop, const QUrl& privacyPage, Motion motion);

    /// The promise shown.
    int index() const { return index_; }
    void select(int index);

protected:
    bool event(QEvent* event) override;

private:
    /// A wait for the next promise begins anew whenever this changes.
    struct Playback {
        int index;
        bool paused;

        bool operator==(const Playback&) const = default;
    };

    QLayout* makeControls();
    void showPromise();
    void togglePause();
    bool isPaused() const;
    void rotate();

    Scheduler& scheduler_;
    const Motion motion_;
    SymbolView* const symbol_;
    Label* const title_;
    Label* const detail_;
    SymbolButton* const pauseButton_;
    std::vector<QAbstractButton*> dots_;

    int index_ = 0;
    bool isOnScreen_ = false;
    bool hovering_ = false;
    bool userPaused_ = false;
    std::optional<Playback> playback_;
    Cancellable wait_;
};

} // namespace quillo
