#pragma once

#include "base/EventLoopScheduler.h"
#include "desktop/TestSoundServer.h"
#include "dictation/audio/AudioRecorder.h"
#include "fakes/FakeMachine.h"
#include "linux/pulse/PulseAudioSystem.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

namespace quillo::test {

/// A recorder on a real sound server, with real threads and the real clock.
struct RealServerFixture : testing::Test {
    explicit RealServerFixture(const QString& format = TestSoundServer::usualFormat) : server(format) {}

    void warmUp() {
        recorder.wantsWarm = true;
        recorder.updateWarmCapture();
    }

    /// Waits until the running take has grown by so many samples.
    bool records(std::size_t count) {
        const std::size_t before = recorder.samplesSince(0).size();
        return waitUntil([&] { return recorder.samplesSince(0).size() >= before + count; });
    }

    TestSoundServer server;
    EventLoopScheduler scheduler;
    PulseAudioSystem audio{scheduler};
    FakeMachine machine;
    AudioRecorder recorder{scheduler, audio, machine};
};

} // namespace quillo::test
