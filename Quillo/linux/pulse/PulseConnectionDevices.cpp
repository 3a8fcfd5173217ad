#include "linux/pulse/PulseConnection.h"

#include "linux/pulse/PulseInfo.h"
#include "linux/pulse/PulseLoop.h"

#include <pulse/pulseaudio.h>

namespace quillo {
namespace {

PulseConnection& connection(void* userdata) {
    return *static_cast<PulseConnection*>(userdata);
}

/// The server always names a default source. For want of a microphone it names the speaker's monitor, which
/// would have Quillo take down what the computer plays.
bool defaultStandsInForMicrophone(const PulseDeviceList& sources, const PulseDeviceList& sinks) {
    const auto isMicrophone = [](const PulseDevice& source) {
        return source.monitoredSink.isEmpty() && !source.description.isHidden;
    };
    const auto chosen = sources.find(sources.defaultDevice().value_or(0));
    return chosen && !sinks.defaultName.isEmpty() && chosen->monitoredSink == sinks.defaultName &&
           std::ranges::none_of(sources.devices, isMicrophone);
}

} // namespace

void PulseConnection::watchDevices() {
    const auto onEvent = [](pa_context*, pa_subscription_event_type_t, std::uint32_t, void* self) {
        connection(self).readDevices();
    };
    // The defaults belong to the server, and it is the card that knows when a jack is plugged.
    const auto events =
        static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SINK |
                                            PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_CARD);
    pa_context_set_subscribe_callback(context(), onEvent, this);
    release(pa_context_subscribe(context(), events, nullptr, nullptr));
    readDevices();
}

void PulseConnection::readDevices() {
    if (!context())
        return;
    mustReadAgain_ = reading_.has_value();
    if (reading_)
        return;
    reading_.emplace();

    const auto onServer = [](pa_context*, const pa_server_info* server, void* self) {
        if (auto& reading = connection(self).reading_; server) {
            reading->sources.defaultName = server->default_source_name;
            reading->sinks.defaultName = server->default_sink_name;
        }
    };
    const auto onSource = [](pa_context*, const pa_source_info* source, int, void* self) {
        if (auto& reading = connection(self).reading_; source)
            reading->sources.devices.push_back({describeSource(*source), source->index,
                                                source->sample_spec.rate, source->monitor_of_sink_name});
    };
    const auto onSink = [](pa_context*, const pa_sink_info* sink, int status, void* self) {
        if (auto& reading = connection(self).reading_; sink)
            reading->sinks.devices.push_back(
                {describeSink(*sink), sink->index, sink->sample_spec.rate, {}, sink->mute != 0});
        else
            connection(self).finishReading(status);
    };
    // The server answers in order, so the end of the last answer is the end of all three.
    release(pa_context_get_server_info(context(), onServer, this));
    release(pa_context_get_source_info_list(context(), onSource, this));
    release(pa_context_get_sink_info_list(context(), onSink, this));
}

void PulseConnection::finishReading(int status) {
    if (status < 0 && pa_context_errno(context()) == PA_ERR_TIMEOUT) {
        // The library has stopped expecting answers. Should the server wake up, it would go on to open
        // streams that nobody can close, so the link has to go.
        pa_context_disconnect(context());
        return;
    }
    reading_->sources.assignIDs(known_.sources, lastID_);
    reading_->sinks.assignIDs(known_.sinks, lastID_);
    if (defaultStandsInForMicrophone(reading_->sources, reading_->sinks))
        reading_->sources.defaultName.clear();
    known_ = *std::exchange(reading_, std::nullopt);
    hasReadDevices_ = true;
    if (std::exchange(isStalled_, false))
        ++recoveryCount_;
    loop_.wakeWaiters();
    onChange_();
    if (mustReadAgain_)
        readDevices();
}

void PulseConnection::noteMute(std::uint32_t sink, bool muted) {
    const auto found = std::ranges::find(known_.sinks.devices, sink, &PulseDevice::index);
    if (found != known_.sinks.devices.end())
        found->isMuted = muted;
}

void PulseConnection::forgetDevices() {
    known_ = {};
    hasReadDevices_ = false;
    reading_.reset();
}

} // namespace quillo
