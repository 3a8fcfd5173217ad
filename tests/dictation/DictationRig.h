#pragma once

#include "dictation/DictationCoordinator.h"
#include "fakes/FakePlatform.h"
#include "hud/HUDController.h"
#include "speech/store/AppSettings.h"
#include "support/Testing.h"

#include <deque>

namespace quillo {

void PrintTo(const DictationCoordinator::Phase& phase, std::ostream* stream);

namespace test {

using Phase = DictationCoordinator::Phase;
using Mode = HUDModel::Mode;

/// The coordinator with all its real components and the tone models, on the in-memory platform. It has a user
/// who speaks and presses keys, and an application in front that takes pastes.
struct DictationRig : FakePlatform {
    enum class Start { ready, beforeSetup };

    explicit DictationRig(Start start = Start::ready);

    /// Lets the time pass while the microphone delivers what is being said, or the hiss of a quiet room.
    void wait(Duration duration);

    /// The user goes on speaking while the test does other things.
    void startSaying(SampleSpan speech);

    /// Returns once it has been said.
    void say(const QString& words);

    void press();
    void release();
    void tap(Duration held = 100ms);
    void type(KeyCode key);

    /// Holds the key, speaks, lets go and waits for as long as the end of a take can last.
    void dictate(const QString& words);

    /// Waits for the notice on the overlay to hide, and returns it as "<text> for <seconds> s".
    QString notice();

    const Phase& phase() const { return coordinator.phase().get(); }
    const HUDModel& hud() { return coordinator.hud().model(); }

    AppSettings settings{platform};
    DictationCoordinator coordinator{platform, settings};

    QStringList pasted;
    QStringList notices; ///< All that have been shown.
    bool frontTakesPaste = true;
    bool microphoneDelivers = true;

private:
    KeyCode hotkeyCode() const;

    std::deque<float> speech_;
    KeyCode heldKey_ = Key::fn;
    TimePoint noticeShownAt_;
    std::vector<Cancellable> subscriptions_;
};

} // namespace test
} // namespace quillo
