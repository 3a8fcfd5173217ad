#include "dictation/audio/Resampler.h"
#include "support/Testing.h"

#include <cmath>

namespace quillo::test {
namespace {

TEST(ResamplerTest, KeepsUpWithAStreamOfSmallBlocks) {
    constexpr std::size_t thirtyMilliseconds = 480;
    for (const int rate : {16000, 32000, 44100, 48000, 96000}) {
        const auto resampler = Resampler::create(rate);
        const Samples block(rate / 100, 0.5F);
        std::size_t due = 0, delivered = 0, mostHeldBack = 0;
        for (int count = 0; count < 100; ++count) {
            due += speechSampleRate / 100;
            delivered += resampler->process(block).value().size() + resampler->process({}).value().size();
            mostHeldBack = std::max(mostHeldBack, due - delivered);
        }
        EXPECT_LE(mostHeldBack, thirtyMilliseconds) << rate;
        EXPECT_EQ(delivered + resampler->flush().value().size(), due) << rate;
    }
}

TEST(ResamplerTest, RefusesWhatIsNoRate) {
    for (const double rate : {0.0, -48000.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(Resampler::create(rate)) << rate;
}

} // namespace
} // namespace quillo::test
