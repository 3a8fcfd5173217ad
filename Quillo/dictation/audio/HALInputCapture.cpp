/*
 * Moves audio from the system's thread to a serial queue through a ring of preallocated slots.
 * render copies a block into the next slot and queues deliver, which passes it to onFrames and
 * frees the slot. The pending flag, changed under slotLock_, says which side may touch a slot. The
 * slots must outlive both the stream and the queued work, which fixes the order of steps in start
 * and stop.
 */
#include "dictation/audio/HALInputCapture.h"

#include <algorithm>

namespace quillo {

HALInputCapture::HALInputCapture(Scheduler& scheduler, AudioSystem& audio)
    : audio_(audio), processQueue_(scheduler.makeQueue("com.tarnwick.quillo.hal-capture")) {}

HALInputCapture::~HALInputCapture() {
    stop();
}

Result<double, RecorderError> HALInputCapture::start(DeviceID device) {
    stop();
    if (device == 0)
        return failure(RecorderError::noInputDevice());

    // Comes before the stream is opened, because render indexes slots_ and may run as soon as
    // there is a stream.
    allocateBuffers();
    auto stream = audio_.openInput(device, [this](SampleSpan block, double rate) { render(block, rate); });
    if (!stream) {
        stop();
        return failure(errorFor(stream.error()));
    }
    stream_ = std::move(*stream);
    // An empty answer also differs from the requested device, so one that has vanished by now
    // fails here too.
    if (currentDevice() != device) {
        stop();
        return failure(RecorderError::noInputDevice());
    }
    return stream_->sampleRate();
}

void HALInputCapture::stop() {
    // Once the stream is gone no render is in flight, and once the queue is drained no slot is in use.
    stream_.reset();
    drain();
    releaseBuffers();
}

void HALInputCapture::drain() {
    processQueue_->drain();
}

std::optional<DeviceID> HALInputCapture::currentDevice() const {
    return stream_ ? stream_->currentDevice() : std::nullopt;
}

std::optional<RecorderError> HALInputCapture::refusal() const {
    const auto refused = stream_ ? stream_->refusal() : std::nullopt;
    return refused ? std::optional(errorFor(*refused)) : std::nullopt;
}

RecorderError HALInputCapture::errorFor(const OpenFailure& failure) {
    return failure.isDeviceGone ? RecorderError::noInputDevice() : RecorderError::startFailed(failure.reason);
}

/// Runs on the system's audio thread, which must neither wait nor allocate memory for audio.
void HALInputCapture::render(SampleSpan block, double sampleRate) {
    if (block.size() > slotCapacity)
        return;
    std::unique_lock lock(slotLock_);
    Slot& slot = slots_[slotWrite_];
    // Moves on even when the block is then dropped. Delivery stays in order all the same, since
    // the queue and not the slot number decides it. After slot 15 comes slot 0.
    slotWrite_ = (slotWrite_ + 1) % slotCount;
    if (slot.pending)
        return;
    std::ranges::copy(block, slot.buffer.begin());
    slot.count = block.size();
    slot.rate = sampleRate;
    slot.pending = true;
    lock.unlock();
    // The reference stays valid because slots_ is replaced or cleared only after stop has drained
    // the queue.
    processQueue_->async([this, &slot] { deliver(slot); });
}

void HALInputCapture::deliver(Slot& slot) {
    // Runs without the lock, so a slow receiver does not hold up render. The slot is still
    // pending, which keeps render from overwriting the samples meanwhile.
    if (onFrames)
        onFrames(SampleSpan(slot.buffer).first(slot.count), slot.rate);
    const std::scoped_lock lock(slotLock_);
    slot.pending = false;
}

void HALInputCapture::allocateBuffers() {
    const std::scoped_lock lock(slotLock_);
    slots_.assign(slotCount, Slot{.buffer = Samples(slotCapacity)});
    slotWrite_ = 0;
}

void HALInputCapture::releaseBuffers() {
    const std::scoped_lock lock(slotLock_);
    slots_.clear();
}

} // namespace quillo
