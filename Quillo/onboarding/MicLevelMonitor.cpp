#include "onboarding/MicLevelMonitor.h"

#include "base/Log.h"
#include "dictation/audio/HALInputCapture.h"
#include "dictation/audio/InputDevices.h"

#include <cmath>
#include <numeric>

namespace quillo {
namespace {

constexpr Duration levelInterval = 50ms;

/// Opening a device can itself make the system announce changes.
constexpr Duration settlingTime = 800ms;
constexpr Duration deviceCheckDelay = 350ms;

/// A working microphone delivers blocks even in silence.
constexpr Duration longestGap = 1s;

constexpr float heardLevel = static_cast<float>(MicLevelMonitor::heardBarCount) / MicLevelMonitor::barCount;

/// The square root of the RMS spreads quiet speech over the meter.
float blockLevel(SampleSpan samples) {
    const float sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
    return std::min(2.2F * std::sqrt(std::sqrt(sum / static_cast<float>(samples.size()))), 1.0F);
}

} // namespace

MicLevelMonitor::MicLevelMonitor(Scheduler& scheduler, AudioSystem& audio, Machine& machine)
    : scheduler_(scheduler), audio_(audio), machine_(machine) {}

MicLevelMonitor::~MicLevelMonitor() = default;

void MicLevelMonitor::start(bool preferBuiltIn, const QString& preferredUID, HeardVoice heardVoice) {
    preferBuiltIn_ = preferBuiltIn;
    preferredUID_ = preferredUID;
    if (heardVoice == HeardVoice::reset)
        heardVoice_.setIfChanged(false);
    restartWork_.cancel();
    stopCapture();
    {
        const std::scoped_lock lock(levelLock_);
        lastLevelAt_ = {};
        pendingShown_ = 0;
    }
    failed_.setIfChanged(false);
    running_ = true;
    if (!hardwareListener_)
        hardwareListener_ = audio_.inputsChanged.connect([this] { hardwareChanged(); });

    if (!openCapture()) {
        logLine("向导麦克风测试启动失败");
        deviceName_.clear();
        usingBuiltIn_ = false;
        level_.setIfChanged(0);
        failed_.set(true);
    }
    changed.send();
}

void MicLevelMonitor::stop(HeardVoice heardVoice) {
    running_ = false;
    restartWork_.cancel();
    hardwareListener_.cancel();
    stopCapture();
    level_.setIfChanged(0);
    if (heardVoice == HeardVoice::reset) {
        heardVoice_.setIfChanged(false);
        changed.send();
    }
}

std::optional<DeviceID> MicLevelMonitor::chooseDevice() const {
    return chooseInputDevice(audio_, machine_, preferBuiltIn_, preferredUID_);
}

bool MicLevelMonitor::openCapture() {
    const auto device = chooseDevice();
    if (!device) {
        logLine("向导测麦无可用本机麦克风可钉");
        return false;
    }
    auto capture = std::make_unique<HALInputCapture>(scheduler_, audio_);
    capture->onFrames = [this](SampleSpan samples, double) { handleFrames(samples); };
    if (const auto started = capture->start(*device); !started) {
        logLine("向导测麦 HAL 启动失败: " + started.error().description());
        return false;
    }
    if (capture->currentDevice() != device) {
        logLine("向导测麦未能钉到目标设备");
        return false;
    }
    capture_ = std::move(capture);
    deviceName_ = audioDeviceName(audio_, *device).value_or(QString());
    usingBuiltIn_ = device == builtInInputDeviceID(audio_);
    lastBufferAt_ = scheduler_.now();
    ignoreUntil_ = lastBufferAt_ + settlingTime;
    return true;
}

void MicLevelMonitor::stopCapture() {
    capture_.reset();
}

bool MicLevelMonitor::isOnChosenDevice() const {
    const auto device = chooseDevice();
    return device && capture_ && capture_->currentDevice() == device;
}

void MicLevelMonitor::handleFrames(SampleSpan samples) {
    if (samples.empty())
        return;
    const float level = blockLevel(samples);
    const TimePoint now = scheduler_.now();

    std::unique_lock lock(levelLock_);
    pendingShown_ = std::max(pendingShown_, level);
    if (now - lastLevelAt_ < levelInterval)
        return;
    lastLevelAt_ = now;
    const float value = std::exchange(pendingShown_, 0.0F);
    lock.unlock();
    scheduler_.post(lifetime_.guard([this, value] { publishLevel(value); }));
}

void MicLevelMonitor::publishLevel(float value) {
    if (!running_)
        return;
    level_.setIfChanged(value);
    lastBufferAt_ = scheduler_.now();
    if (value >= heardLevel && !heardVoice_.get()) {
        heardVoice_.set(true);
        changed.send();
    }
}

void MicLevelMonitor::hardwareChanged() {
    // A real change is followed even while settling: a sound server that restarts brings its devices back one
    // by one, and no later announcement would come.
    if (scheduler_.now() <= ignoreUntil_ && isOnChosenDevice())
        return;
    restartWork_ = scheduler_.after(deviceCheckDelay, [this] { verifyDeviceAndRestart(); });
}

void MicLevelMonitor::verifyDeviceAndRestart() {
    if (!isOnChosenDevice() || scheduler_.now() - lastBufferAt_ >= longestGap)
        start(preferBuiltIn_, preferredUID_, HeardVoice::keep);
}

} // namespace quillo
