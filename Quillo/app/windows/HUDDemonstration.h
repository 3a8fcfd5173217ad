#pragma once

#include "base/Scheduler.h"

namespace quillo {

class DictationCoordinator;

/// Shows the overlay for ten seconds without a dictation, to check its look. A real dictation takes it over,
/// and one that is running is left alone.
class HUDDemonstration {
public:
    HUDDemonstration(Scheduler& scheduler, DictationCoordinator& coordinator);

    void showRecording();
    void showTranscribing();

private:
    bool isDictating() const;
    bool isIdle() const;
    void pushLevel(double level);
    void moveMeter();
    void scheduleEnd();

    Scheduler& scheduler_;
    DictationCoordinator& coordinator_;
    Cancellable meter_;
    Cancellable end_;
};

} // namespace quillo
