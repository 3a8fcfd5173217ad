/*
 * Drives the dictation coordinator with a fake keyboard, microphone, pasteboard and clock. `wait`
 * is the engine of it all: it feeds the microphone a block of sound and then advances the clock by
 * the same length, so sound and time stay in step. The key methods and `say` build on it, while
 * subscriptions made in the constructor collect pasted texts and notices. Nothing moves in fake
 * time unless a method here calls `wait` or a test advances the scheduler.
 */
#include "dictation/DictationRig.h"

#include "support/ToneSpeech.h"

namespace quillo {

void PrintTo(const DictationCoordinator::Phase& phase, std::ostream* stream) {
    // The names are looked up by the value of `kind`, so their order must follow that enumeration.
    constexpr std::array names{"unavailable", "waitingForSetup", "loadingModel",
                               "idle",        "recording",       "transcribing"};
    *stream << names.at(phase.kind) << ' ' << phase.message;
}

namespace test {
namespace {

constexpr Duration blockLength = 10ms;

/// Far too quiet for speech, but not the digital silence of a broken microphone.
constexpr float hiss = 0.0002F;

} // namespace

DictationRig::DictationRig(Start start) {
    bundle.resourcesPath = toneResourcesPath();
    // The pasteboard is read at the very moment the paste keystroke is posted, as a real program
    // would, and before anything can restore its former contents.
    subscriptions_.push_back(keyboard.pastePosted.connect([this] {
        if (frontTakesPaste)
            pasted.append(pasteboard.read());
    }));
    subscriptions_.push_back(hud().mode.onSet([this](const Mode& mode) {
        if (mode == Mode::message) {
            notices.append(mode.text);
            noticeShownAt_ = scheduler.now();
        }
    }));

    settings.hotkey.set(HotkeyChoice::rightControl);
    settings.keepMicWarm.set(false);
    settings.hotkeyChosen.set(true);
    if (start == Start::ready)
        coordinator.ensureModelLoaded();
    scheduler.runPending();
}

void DictationRig::wait(Duration duration) {
    for (; duration > 0s; duration -= blockLength) {
        // The last step may be shorter: 25 ms is delivered as 10, 10 and 5 ms.
        const Duration step = std::min(duration, blockLength);
        Samples block(step * speechSampleRate / 1s);
        for (std::size_t index = 0; index < block.size(); ++index) {
            // The alternating sign gives a hiss that averages to zero. Pending speech is added on
            // top, one sample at a time, and whatever does not fit waits for the next block.
            block[index] = index % 2 == 0 ? hiss : -hiss;
            if (!speech_.empty()) {
                block[index] += speech_.front();
                speech_.pop_front();
            }
        }
        if (microphoneDelivers)
            audio.deliver(block);
        scheduler.advance(step);
    }
}

void DictationRig::startSaying(SampleSpan speech) {
    // Replaces any speech still pending. It is not heard until `wait` runs, so a test can act in
    // the middle of the words.
    speech_.assign(speech.begin(), speech.end());
}

void DictationRig::say(const QString& words) {
    startSaying(toneSpeech(words));
    while (!speech_.empty())
        wait(blockLength);
}

void DictationRig::press() {
    // The key is remembered so that `release` lifts the one that went down, even if the hotkey
    // setting has changed in between.
    heldKey_ = hotkeyCode();
    keyboard.press(heldKey_);
    scheduler.runPending();
}

void DictationRig::release() {
    keyboard.release(heldKey_);
    scheduler.runPending();
}

void DictationRig::tap(Duration held) {
    press();
    wait(held);
    release();
}

void DictationRig::type(KeyCode key) {
    keyboard.press(key);
    keyboard.release(key);
    scheduler.runPending();
}

void DictationRig::dictate(const QString& words) {
    press();
    say(words);
    release();
    // The take is not over when the key comes up: its tail and the recognition still need time on
    // the fake clock.
    wait(600ms);
}

QString DictationRig::notice() {
    const Mode shown = hud().mode.get();
    if (shown != Mode::message)
        return "no notice";
    // Runs the clock until the display changes, but no longer than 10 s after the notice appeared.
    // One that stays is reported as "for 10 s".
    while (hud().mode.get() == shown && scheduler.now() - noticeShownAt_ < 10s)
        wait(blockLength);
    return shown.text + QString(" for %1 s").arg(toSeconds(scheduler.now() - noticeShownAt_));
}

KeyCode DictationRig::hotkeyCode() const {
    switch (settings.hotkey.get()) {
    case HotkeyChoice::rightOption: return Key::rightOption;
    case HotkeyChoice::rightCommand: return Key::rightCommand;
    case HotkeyChoice::rightControl: return Key::rightControl;
    case HotkeyChoice::fn: break;
    }
    return Key::fn;
}

} // namespace test
} // namespace quillo
