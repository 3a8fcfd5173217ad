#pragma once

#include "linux/x11/EventPump.h"
#include "platform/Workspace.h"

namespace quillo {

/// An application is a process with a window that the window manager lists.
class X11Workspace final : public Workspace {
public:
    explicit X11Workspace(QString ownIdentifier);

    std::optional<RunningApplication> frontApplication() override;
    std::vector<RunningApplication> runningApplications() override;
    std::vector<ProcessID> windowOwners() override;
    std::optional<QString> processName(ProcessID pid) override;
    std::optional<QString> programName(ProcessID pid) override;
    void activate(ProcessID application) override;
    void requestQuit(ProcessID application) override;
    void hideOtherApplications() override;
    void unhideAllApplications() override;

private:
    struct Client {
        xcb_window_t window = XCB_NONE;
        RunningApplication application;
    };

    RunningApplication applicationOf(xcb_window_t window) const;
    std::vector<Client> clients() const;
    bool isOnScreen(xcb_window_t window) const;

    void handleEvent(const xcb_generic_event_t& event);
    void clientListChanged();
    void activeWindowChanged();

    const QString ownIdentifier_;
    const x11::Connection queries_; ///< Shared with other threads, and therefore without events.
    const x11::Connection events_;
    const x11::EventPump pump_;

    mutable std::mutex clientsMutex_;
    std::vector<Client> clients_;
    std::optional<ProcessID> lastActivated_;
    std::vector<xcb_window_t> hiddenWindows_;
};

} // namespace quillo
