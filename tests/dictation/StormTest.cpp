/*
 * Throws random events at one coordinator and checks after each that its phase, overlay,
 * microphone, muting and sleep hold still agree. A Storm draws its events from a seeded generator
 * in blow(), while an observer checks each change of phase as it happens. checkRecovery() then
 * repairs the surroundings and requires an ordinary dictation to work, and shutdown to leave no
 * open device or timer. It must come after blow(), since it shuts the coordinator down.
 */
#include "dictation/DictationRig.h"
#include "dictation/hotkey/HotkeyMonitor.h"
#include "speech/SpeechEngine.h"
#include "support/ToneSpeech.h"

#include <random>

// Everything that can happen to a dictation, in an order that nobody would think of.
// QUILLO_STORM_SEEDS=2000 makes a long run of it, and QUILLO_STORM_FIRST_SEED says where it begins.

namespace quillo::test {
namespace {

// An upper bound, as a storm stops at its first failure.
constexpr int eventsPerSeed = 400;

constexpr std::array suspendReasons{SuspendReason::sleep, SuspendReason::display, SuspendReason::session,
                                    SuspendReason::lock};

class Storm : public DictationRig {
public:
    explicit Storm(int seed) : random_(seed) {
        settings.muteOutputWhileRecording.set(true);
        phaseObserver_ = coordinator.phase().onSet([this](const Phase& next) { checkTransition(next.kind); });
    }

    // An event's chance is its weight over the sum of the weights, 168 at present. The hotkey,
    // with 40, comes about 95 times in 400 events, and stalling the engine, with 1, two or three
    // times. A new event shifts what each seed plays. Stopping at the first failure leaves its
    // number and name in the trace, without the errors that would follow from it.
    void blow() {
        const auto events = allEvents();
        std::vector<int> weights(events.size());
        std::ranges::transform(events, weights.begin(), &Event::weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        for (int count = 0; count < eventsPerSeed && !testing::Test::HasFailure(); ++count) {
            const Event& event = events[pick(random_)];
            SCOPED_TRACE(testing::Message() << "event " << count << ": " << event.name);
            event.happen();
            checkInvariants();
        }
    }

    /// Puts right everything outside Quillo, after which it must be as good as new.
    void checkRecovery() {
        mend();
        // Letting go of the key does not end a hands-free take; Escape does.
        type(Key::escape);
        // Longer than the 20 s after which a recognition times out, so one that was stuck has
        // ended too.
        wait(25s);
        ASSERT_EQ(phase(), Phase::idle);
        checkInvariants();
        // A recognition may be cancelled or yield nothing, but none may paste twice.
        EXPECT_LE(pasted.size(), recognitions_);

        pasted.clear();
        dictate("<language>");
        // Whatever languages the storm chose, and however often a take put the change off, the
        // model in use must be that of the current setting.
        EXPECT_THAT(pasted, testing::ElementsAre(rawValue(settings.language.get())));

        wait(40s);
        EXPECT_EQ(hud().mode.get(), Mode::hidden);
        coordinator.shutdown();
        wait(1s);
        EXPECT_THAT(audio.openDevices(), testing::IsEmpty());
        EXPECT_EQ(scheduler.timerCount(), 0);
    }

    int recognitions() const { return recognitions_; }

private:
    struct Event {
        const char* name;
        int weight;
        Task happen;
    };

    // The tasks run long after this returns, so they capture toggle by value; a reference to it
    // would dangle.
    std::vector<Event> allEvents() {
        const auto toggle = [](Published<bool>& flag) { flag.set(!flag.get()); };
        return {
            {"moment", 50, [this] { wait(10ms * below(35)); }},
            {"pause", 10, [this] { wait(100ms * below(25)); }},
            {"long pause", 1, [this] { wait(1s * below(25)); }},
            {"hotkey", 40, [this] { std::exchange(isKeyDown_, !isKeyDown_) ? release() : press(); }},
            {"tap", 8, [this] { releaseAndTap(); }},
            {"speech", 20,
             [this] {
                 say(oneOf(QStringList{"你", "世界", "嗯", "hello"}));
             }},
            {"other key", 3,
             [this] {
                 type(oneOf(std::array{Key::other, Key::escape}));
             }},
            {"click", 2, [this] { keyboard.click(); }},
            {"cancel", 1, [this] { coordinator.cancel(); }},
            {"rearm", 1, [this] { coordinator.rearmHotkey(); }},
            {"hold back", 1, [this] { coordinator.setHotkeyHeld(below(4) == 0); }},
            {"settings window", 1, [this] { suppress(below(4) == 0); }},
            {"choose hotkey", 1, [this] { settings.hotkey.set(oneOf(allHotkeyChoices)); }},
            {"confirm hotkey", 1, [this] { settings.hotkeyChosen.set(below(4) != 0); }},
            {"language", 2, [this] { settings.language.set(oneOf(allRecognitionLanguages)); }},
            {"warm", 2, [=, this] { toggle(settings.keepMicWarm); }},
            {"built-in", 1, [=, this] { toggle(settings.preferBuiltInMic); }},
            {"mute", 1, [=, this] { toggle(settings.muteOutputWhileRecording); }},
            {"choose microphone", 1,
             [this] {
                 settings.micDeviceUID.set(oneOf(QStringList{"", "usb"}));
             }},
            {"plug in", 2,
             [this] {
                 // Counting up from 1000 gives each arrival an id not used before, though the UID
                 // stays "usb", as when the same device is plugged in again.
                 audio.plugIn({++lastDeviceID_, "usb", "USB"});
             }},
            {"unplug", 2, [this] { unplugAny(); }},
            {"stall microphone", 1, [this] { microphoneDelivers = below(3) != 0; }},
            {"refuse opening", 1, [this] { audio.failingOpens = below(3); }},
            {"restart sound server", 2, [this] { restartSoundServer(); }},
            {"go away", 1, [this] { machine.suspended.send(oneOf(suspendReasons)); }},
            {"come back", 3, [this] { machine.resumed.send(oneOf(suspendReasons)); }},
            {"stall engine", 1, [this] { scheduler.holdQueue(SpeechEngine::queueLabel); }},
            {"resume engine", 5, [this] { scheduler.releaseQueue(SpeechEngine::queueLabel); }},
            {"switch application", 2, [this] { workspace.bringToFront({4001 + below(2)}); }},
            {"leave text field", 1, [this] { frontTakesPaste = below(2) == 0; }},
        };
    }

    // Gives 0 up to limit - 1, so below(4) == 0 is true one time in four. The limit must be at
    // least 1.
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }

    // The choices must not be empty. It returns a copy, which stays valid when the container
    // changes, as it does in unplugAny().
    template <typename Choices>
    typename Choices::value_type oneOf(const Choices& choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

    // Lets go of a held key first and keeps isKeyDown_ in step; otherwise the next "hotkey" event
    // would release a key that is already up.
    void releaseAndTap() {
        if (std::exchange(isKeyDown_, false))
            release();
        tap();
    }

    void suppress(bool isSuppressed) {
        coordinator.setDictationSuppressed(isSuppressed);
        if (isSuppressed)
            coordinator.cancel();
    }

    void unplugAny() {
        if (!audio.inputDevices.empty())
            audio.unplug(oneOf(audio.inputDevices).id);
    }

    /// For a moment there are no devices. They come back with new ids, the speaker as muted as it was.
    void restartSoundServer() {
        AudioDevice speaker = std::exchange(audio.outputDevices, {}).front();
        // Both lookups rely on the speaker being there: front() needs an output device, and at()
        // throws if the speaker has no entry in muted.
        const bool wasMuted = std::exchange(audio.muted, {}).at(speaker.id);
        // Devices go one at a time through unplug(), so the coordinator sees each loss as it would
        // a pulled plug.
        while (!audio.inputDevices.empty())
            unplugAny();
        // Up to 990 ms pass without a device. The muted map is empty meanwhile, so
        // checkInvariants(), which reads its first entry, may only run once the speaker is back.
        wait(10ms * below(100));

        speaker.id = ++lastDeviceID_;
        audio.outputDevices = {speaker};
        audio.defaultOutputID = speaker.id;
        audio.muted[speaker.id] = wasMuted;
        audio.plugIn({++lastDeviceID_, "built-in", "内置麦克风", AudioDevice::Transport::builtIn});
        // Lets the coordinator react to the new devices before the invariants are checked.
        scheduler.runPending();
    }

    // Undoes whatever the events may have left behind, without asking which of them occurred. All
    // four suspend reasons are resumed because several can be in force at once, and a microphone
    // is plugged in because the storm may have removed the last one.
    void mend() {
        release();
        scheduler.releaseQueue(SpeechEngine::queueLabel);
        for (const SuspendReason reason : suspendReasons)
            machine.resumed.send(reason);
        audio.failingOpens = 0;
        microphoneDelivers = frontTakesPaste = true;
        audio.plugIn({++lastDeviceID_, "usb", "USB"});
        suppress(false);
        coordinator.setHotkeyHeld(false);
        settings.hotkeyChosen.set(true);
    }

    // Runs on each setting of the phase, so it also sees phases that come and go within one event.
    // Setting idle again while idle is refused, while loadingModel may follow itself, as when the
    // language changes during a load. A failed load is not in the table: in a storm the model
    // files are there.
    void checkTransition(Phase::Kind next) {
        static const std::set<std::pair<Phase::Kind, Phase::Kind>> allowed{
            {Phase::idle, Phase::loadingModel},      {Phase::loadingModel, Phase::loadingModel},
            {Phase::loadingModel, Phase::idle},      {Phase::idle, Phase::recording},
            {Phase::recording, Phase::transcribing}, {Phase::recording, Phase::idle},
            {Phase::transcribing, Phase::idle}};
        EXPECT_THAT(allowed, testing::Contains(std::pair(std::exchange(lastPhase_, next), next)));
        recognitions_ += next == Phase::transcribing ? 1 : 0;
    }

    void checkInvariants() {
        const bool isRecording = phase() == Phase::recording;
        // Exactly one holder while recording: two would mean that a second take began before the
        // first let go.
        EXPECT_EQ(machine.awakeHolders, isRecording ? 1 : 0);
        EXPECT_EQ(coordinator.hotkey().watchesInput(), isRecording);
        EXPECT_EQ(hud().mode.get() == Mode::recording, isRecording);
        EXPECT_EQ(hud().mode.get() == Mode::transcribing, phase() == Phase::transcribing);
        EXPECT_LE(audio.openDevices().size(), 1);
        // Only the one speaker is in the map, so its first entry will do. Recording allows either
        // state, as muting may be switched off.
        EXPECT_TRUE(isRecording || !audio.muted.begin()->second) << "the speaker is left muted";
    }

    // The generator's numbers are fixed by the C++ standard but the distributions' are not, so a
    // seed replays the same storm only with the same standard library.
    std::mt19937 random_;
    bool isKeyDown_ = false;
    DeviceID lastDeviceID_ = 1000;
    Phase::Kind lastPhase_ = Phase::idle;
    int recognitions_ = 0;
    // Declared last and so destroyed first, before the members that its callback uses.
    Cancellable phaseObserver_;
};

// A variable that is set but holds no whole number reads as 0, not as the fallback.
int setting(const char* variable, int fallback) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

TEST(StormTest, TheInvariantsHoldThroughoutAndDictationWorksAfterwards) {
    const int first = setting("QUILLO_STORM_FIRST_SEED", 1);
    const int count = setting("QUILLO_STORM_SEEDS", 8);
    int recognitions = 0;
    for (int seed = first; seed < first + count && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Storm storm(seed);
        storm.blow();
        // Read before checkRecovery(), whose own dictation would otherwise count and hide a storm
        // in which nothing was recognised.
        recognitions += storm.recognitions();
        storm.checkRecovery();
    }
    // A storm that kept every take from ending would prove little.
    EXPECT_GE(recognitions, count);
    RecordProperty("recognitions", recognitions);
}

} // namespace
} // namespace quillo::test
