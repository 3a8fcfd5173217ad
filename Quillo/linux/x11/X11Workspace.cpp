#include "linux/x11/X11Workspace.h"

#include "linux/x11/KnownApplications.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>

namespace quillo {
namespace {

bool containsProcess(const std::vector<RunningApplication>& applications, ProcessID pid) {
    return std::ranges::find(applications, pid, &RunningApplication::pid) != applications.end();
}

QByteArray readProcessFile(ProcessID pid, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The kernel's name, without its line end; empty when the process has gone.
QByteArray kernelName(ProcessID pid) {
    QByteArray line = readProcessFile(pid, "comm");
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

} // namespace

X11Workspace::X11Workspace(QString ownIdentifier)
    : ownIdentifier_(std::move(ownIdentifier)),
      pump_(events_, [this](const xcb_generic_event_t& event) { handleEvent(event); }) {
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    events_.succeeded(
        xcb_change_window_attributes_checked(events_.get(), events_.root(), XCB_CW_EVENT_MASK, &mask));
    clientListChanged();
    activeWindowChanged();
}

std::optional<RunningApplication> X11Workspace::frontApplication() {
    const auto window = x11::frontWindow(queries_);
    return window ? std::optional(applicationOf(*window)) : std::nullopt;
}

std::vector<RunningApplication> X11Workspace::runningApplications() {
    std::vector<RunningApplication> applications;
    for (const Client& client : clients()) {
        if (!containsProcess(applications, client.application.pid))
            applications.push_back(client.application);
    }
    return applications;
}

std::vector<ProcessID> X11Workspace::windowOwners() {
    std::vector<ProcessID> owners;
    for (const Client& client : clients()) {
        if (isOnScreen(client.window))
            owners.push_back(client.application.pid);
    }
    return owners;
}

std::optional<QString> X11Workspace::processName(ProcessID pid) {
    const QByteArray name = kernelName(pid);
    return name.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(name));
}

std::optional<QString> X11Workspace::programName(ProcessID pid) {
    // The kernel keeps the first 15 bytes of the name of the file it ran. The whole name is the one that
    // begins with them: the executable's, or for a script or a link, a word of its command line.
    constexpr qsizetype keptBytes = 15;
    const QByteArray kept = kernelName(pid);
    if (kept.size() < keptBytes)
        return kept.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(kept));
    const QString executable = QFileInfo(QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid))).fileName();
    QByteArrayList candidates{executable.toUtf8()};
    for (const QByteArray& word : readProcessFile(pid, "cmdline").split('\0'))
        candidates.append(word.mid(word.lastIndexOf('/') + 1));
    const auto whole =
        std::ranges::find_if(candidates, [&](const QByteArray& name) { return name.startsWith(kept); });
    return QString::fromUtf8(whole != candidates.end() ? *whole : kept);
}

void X11Workspace::activate(ProcessID application) {
    for (const Client& client : clients()) {
        if (client.application.pid == application)
            x11::activateWindow(queries_, client.window);
    }
}

void X11Workspace::requestQuit(ProcessID application) {
    for (const Client& client : clients()) {
        if (client.application.pid == application)
            queries_.tellWindowManager(client.window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME});
    }
}

void X11Workspace::hideOtherApplications() {
    constexpr std::uint32_t iconic = 3;
    for (const Client& client : clients()) {
        if (client.application.pid != getpid() && isOnScreen(client.window)) {
            queries_.tellWindowManager(client.window, "WM_CHANGE_STATE", {iconic});
            hiddenWindows_.push_back(client.window);
        }
    }
}

void X11Workspace::unhideAllApplications() {
    for (const Client& client : clients()) {
        if (std::ranges::count(hiddenWindows_, client.window) > 0)
            queries_.succeeded(xcb_map_window_checked(queries_.get(), client.window));
    }
    hiddenWindows_.clear();
}

RunningApplication X11Workspace::applicationOf(xcb_window_t window) const {
    const auto stated = queries_.numbersProperty(window, queries_.atom("_NET_WM_PID"));
    auto pid = stated.empty() ? 0 : static_cast<ProcessID>(stated.front());
    if (pid <= 0 && queries_.isOpen()) {
        // All windows of one client share the high bits of their ids.
        const std::uint32_t client = window & ~xcb_get_setup(queries_.get())->resource_id_mask;
        pid = -static_cast<ProcessID>(client & INT32_MAX) - 1;
    }
    const auto windowClass = x11::windowClass(queries_, window);
    return {pid, pid == getpid() ? ownIdentifier_ : x11::applicationIdentifier(windowClass),
            windowClass.name};
}

std::vector<X11Workspace::Client> X11Workspace::clients() const {
    const std::scoped_lock lock(clientsMutex_);
    return clients_;
}

bool X11Workspace::isOnScreen(xcb_window_t window) const {
    const auto attributes = queries_.ask(xcb_get_window_attributes, xcb_get_window_attributes_reply, window);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void X11Workspace::handleEvent(const xcb_generic_event_t& event) {
    if (x11::typeOf(event) != XCB_PROPERTY_NOTIFY)
        return;
    const xcb_atom_t property = reinterpret_cast<const xcb_property_notify_event_t&>(event).atom;
    if (property == queries_.atom("_NET_CLIENT_LIST"))
        clientListChanged();
    else if (property == queries_.atom("_NET_ACTIVE_WINDOW"))
        activeWindowChanged();
}

void X11Workspace::clientListChanged() {
    const auto known = clients();
    std::vector<Client> current;
    for (const xcb_window_t window :
         queries_.numbersProperty(queries_.root(), queries_.atom("_NET_CLIENT_LIST"))) {
        const auto found = std::ranges::find(known, window, &Client::window);
        current.push_back(found != known.end() ? *found : Client{window, applicationOf(window)});
    }

    const auto before = runningApplications();
    {
        const std::scoped_lock lock(clientsMutex_);
        clients_ = std::move(current);
    }
    const auto after = runningApplications();
    for (const auto& application : before) {
        if (!containsProcess(after, application.pid))
            applicationTerminated.send(application);
    }
    for (const auto& application : after) {
        if (!containsProcess(before, application.pid))
            applicationLaunched.send(application);
    }
}

void X11Workspace::activeWindowChanged() {
    const auto front = frontApplication();
    if (front && std::exchange(lastActivated_, front->pid) != front->pid)
        applicationActivated.send(*front);
}

} // namespace quillo
