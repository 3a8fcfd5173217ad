#pragma once

#include "dictation/audio/AudioRecorder.h"
#include "fakes/FakeAudioSystem.h"
#include "fakes/FakeMachine.h"
#include "fakes/ManualScheduler.h"
#include "support/Testing.h"

namespace quillo::test {

/// A recorder on the manual clock, whose microphone runs at the speech rate.
struct RecorderFixture : testing::Test {
    static constexpr DeviceID builtIn = FakeAudioSystem::microphone;
    static constexpr std::size_t samplesPerSecond = speechSampleRate;

    /// Lets the time pass while the microphone delivers a constant value, a block at the end of each 10 ms.
    void hear(Duration duration, float value = 0.5F) {
        for (; duration > 0ms; duration -= 10ms) {
            scheduler.advance(10ms);
            audio.deliver(Samples(static_cast<std::size_t>(audio.sampleRate / 100), value));
            scheduler.runPending();
        }
    }

    void warmUp() {
        recorder.wantsWarm = true;
        recorder.updateWarmCapture();
    }

    bool isOpen() const { return !audio.openDevices().empty(); }

    ManualScheduler scheduler;
    FakeAudioSystem audio;
    FakeMachine machine;
    AudioRecorder recorder{scheduler, audio, machine};
};

} // namespace quillo::test
