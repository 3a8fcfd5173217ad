#include "linux/desktop/TerminationRequests.h"

#include "linux/x11/Connection.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <sys/eventfd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

namespace quillo {
namespace {

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};

std::atomic<int> wakeDescriptor = -1;

void wakeMainThread(int) {
    const int savedError = errno;
    eventfd_write(wakeDescriptor, 1);
    errno = savedError;
}

/// When the X server or the desktop's session manager is lost, the toolkit calls exit(1) from inside the
/// event loop, and offers no hook. The main thread's own objects are the first that exit() destroys, so the
/// program is still whole in here.
struct ExitGuard {
    ~ExitGuard() {
        if (!shutdown)
            return;
        (*shutdown)();
        const bool isLogout = !display->ask(xcb_get_input_focus, xcb_get_input_focus_reply);
        std::_Exit(isLogout ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    const x11::Connection* display = nullptr;
    const std::function<void()>* shutdown = nullptr;
};

} // namespace

TerminationRequests::TerminationRequests()
    : wake_(eventfd(0, EFD_CLOEXEC)), notifier_(wake_.get(), QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, [] { QCoreApplication::exit(0); });
    QCoreApplication::instance()->installEventFilter(this);
    // Whether Quillo starts at the next login is for its login item to say, not for the desktop's memory.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    wakeDescriptor = wake_.get();
    struct sigaction action {};
    action.sa_handler = wakeMainThread;
    action.sa_flags = SA_RESTART;
    for (const int number : endingSignals)
        sigaction(number, &action, nullptr);
    // A server that has gone must show as a failed write, not end Quillo with the speaker muted.
    std::signal(SIGPIPE, SIG_IGN);
    // Suspended by Ctrl+Z, Quillo could not answer its grab, and the hotkey would freeze the keyboard.
    std::signal(SIGTSTP, SIG_IGN);
}

TerminationRequests::~TerminationRequests() {
    wakeDescriptor = -1;
}

int TerminationRequests::run(const std::function<void()>& shutdown) {
    const x11::Connection display;
    thread_local ExitGuard guard;
    guard.display = &display;
    guard.shutdown = &shutdown;
    const int status = QCoreApplication::exec();
    guard.display = nullptr;
    guard.shutdown = nullptr;
    shutdown();
    return status;
}

bool TerminationRequests::eventFilter(QObject* watched, QEvent* event) {
    // Left to itself Qt would first close each window, and the wizard would ask whether to quit.
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
        return false;
    QCoreApplication::exit(0);
    return true;
}

} // namespace quillo
