/*
 * Turns key and mouse events into takes. A press starts recording at once and the release decides
 * what it was: a hold ends the take, a first tap throws it away, and a second tap locks it so that
 * it runs on without the key until the next press. The tail, marked by pendingFinish_, counts
 * neither as holding nor as locked, so typing during it does not discard the take.
 */
#include "dictation/DictationCoordinator.h"

#include "base/Translate.h"
#include "dictation/audio/MicContentionProbe.h"
#include "dictation/hotkey/FnConflictDetector.h"
#include "hud/HUDController.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

/// A shorter press is a tap, and a click that comes sooner shows that the key was meant as a modifier.
constexpr auto shortestHold = 300ms;
constexpr auto doubleTapWindow = 300ms;

constexpr auto firstFnCheck = 600ms;
constexpr auto finalFnCheck = 1200ms;

} // namespace

void DictationCoordinator::handleHotkeyPress() {
    if (!acceptsGestures())
        return;
    if (settings_.hotkey.get() == HotkeyChoice::fn)
        fnDetector_->beginWatch();

    const bool wasRecording = isIn(Phase::recording);
    ignoreNextRelease_ = wasRecording && locked_;
    if (ignoreNextRelease_) {
        endAfterTail();
        return;
    }

    // Cleared before startRecording, which sets it again when the press lands in a tail.
    resumedInTail_ = false;
    // Measured from release to press: 250 ms after a tap makes a second tap, 300 ms does not.
    pressIsSecondTap_ = lastQuickReleaseAt_ && now() - *lastQuickReleaseAt_ < doubleTapWindow;
    lastQuickReleaseAt_.reset();
    startRecording();
    if (!wasRecording && isIn(Phase::recording))
        micProbe_->probe(settings_.hotkey.get());
}

void DictationCoordinator::handleHotkeyRelease() {
    if (!acceptsGestures())
        return;
    if (settings_.hotkey.get() == HotkeyChoice::fn && fnDetector_->watching()) {
        fnDetector_->scheduleCheck(fnDetector_->generation(), FnConflictDetector::Check::early, firstFnCheck);
        fnDetector_->scheduleCheck(fnDetector_->generation(), FnConflictDetector::Check::final, finalFnCheck);
    }
    if (!std::exchange(ignoreNextRelease_, false))
        classifyRelease();
}

void DictationCoordinator::classifyRelease() {
    if (!isHolding())
        return;
    // A press in the tail restarts pressedAt_, so without the flag a brief one would count as a
    // tap and discard the whole take.
    if (now() - pressedAt_ >= shortestHold || resumedInTail_) {
        endAfterTail();
    } else if (std::exchange(pressIsSecondTap_, false)) {
        locked_ = true;
        hud_->showRecording(true);
    } else {
        discardRecording();
        lastQuickReleaseAt_ = now();
    }
}

void DictationCoordinator::handleOtherKey(KeyCode key) {
    if (isHolding()) {
        pressIsSecondTap_ = false;
        discardRecording();
    } else if (isIn(Phase::recording) && locked_ && key == Key::escape) {
        discardRecording();
        // Shown last, as discardRecording hides the overlay.
        hud_->showNotice(tr("已取消"), 1s);
    }
}

void DictationCoordinator::handleMouseDown() {
    if (isHolding() && now() - pressedAt_ < shortestHold) {
        pressIsSecondTap_ = false;
        discardRecording();
    }
}

void DictationCoordinator::endGesture() {
    pendingFinish_.cancel();
    locked_ = false;
}

bool DictationCoordinator::acceptsGestures() const {
    return wantsHotkey() && !dictationSuppressed_;
}

bool DictationCoordinator::isHolding() const {
    return isIn(Phase::recording) && !locked_ && !pendingFinish_;
}

} // namespace quillo
