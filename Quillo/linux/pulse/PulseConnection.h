#pragma once

#include "base/Scheduler.h"
#include "linux/pulse/PulseDeviceList.h"

struct pa_context;
struct pa_operation;

namespace quillo {

class PulseLoop;

/// The link to the sound server, with a copy of its devices that the server's announcements keep up to date.
/// A server that lets one wait run out counts as stalled, and is not waited for again until it has answered.
/// Every call needs the loop's lock, and those that wait must not be made on the loop's thread.
class PulseConnection {
public:
    /// `onChange` is called, with the lock held, when the link is lost and when the devices have been read.
    PulseConnection(PulseLoop& loop, Task onChange);
    ~PulseConnection();

    /// Begins to connect, unless there is a link or one is being made. It never starts a server.
    void connect();

    /// Connects if need be, and waits until the devices are known or the attempt has failed.
    void connectAndWait();

    /// Drops a link whose server has let an answer run out, as the library does when it gives up waiting.
    void abandon();

    bool isLost() const;
    bool isStalled() const { return isStalled_; }

    /// How often a stalled server has answered again.
    int recoveryCount() const { return recoveryCount_; }

    /// Null unless requests can be sent.
    pa_context* context() const;

    /// Empty without a link.
    const PulseDeviceList& sources() const { return known_.sources; }
    const PulseDeviceList& sinks() const { return known_.sinks; }

    /// Waits for something that takes an answer from the server, and says whether it came about.
    bool waitUntil(const std::function<bool()>& condition, Duration limit);

    /// Takes a request over, or null for one that could not be sent, and says whether it was answered in
    /// time. Its callback is not called after this returns, but the server may yet carry it out.
    bool complete(pa_operation* request);

    /// Takes a request over whose answer nobody waits for.
    static void release(pa_operation* request);

    /// The server has confirmed a sink's mute, and will soon announce it.
    void noteMute(std::uint32_t sink, bool muted);

private:
    struct Devices {
        PulseDeviceList sources;
        PulseDeviceList sinks;
    };

    // PulseConnection.cpp
    void stateChanged();
    static void close(pa_context* context);

    // PulseConnectionDevices.cpp
    void watchDevices();
    void readDevices();
    void finishReading(int status);
    void forgetDevices();

    PulseLoop& loop_;
    const Task onChange_;
    std::unique_ptr<pa_context, void (*)(pa_context*)> context_{nullptr, close};
    bool isStalled_ = false;
    int recoveryCount_ = 0;

    Devices known_;
    bool hasReadDevices_ = false;
    std::optional<Devices> reading_;
    bool mustReadAgain_ = false;
    DeviceID lastID_ = 0;
};

} // namespace quillo
