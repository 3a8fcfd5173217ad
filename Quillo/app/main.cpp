/*
 * Picks one of two ways to run: the self-test without a graphical desktop, or the full application
 * on X11. The desktop path checks the display, builds the Qt application, then claims the
 * single-instance role. Only the first instance creates the platform and the delegate and enters
 * the event loop; a later one leaves after its claim.
 */
#include "app/AppDelegate.h"
#include "app/SelfTest.h"
#include "base/Log.h"
#include "linux/LinuxPlatform.h"
#include "linux/desktop/AutostartLoginItem.h"
#include "linux/desktop/KeyNameTranslator.h"
#include "linux/desktop/SingleInstance.h"
#include "linux/desktop/TerminationRequests.h"

#include <QApplication>
#include <QLibraryInfo>

#include <array>

namespace quillo {
namespace {

[[noreturn]] void runWithoutDesktop(int argc, char** argv, const QStringList& arguments) {
    const QCoreApplication application(argc, argv);
    EventLoopScheduler scheduler;
    MemfdFiles memoryFiles;
    runSelfTest(scheduler, linuxBundle(), memoryFiles, AppSettings::storedLanguage(DefaultsFile()),
                arguments);
}

void installTranslators(QCoreApplication& application) {
    QCoreApplication::installTranslator(
        new KeyNameTranslator(&application, AutostartLoginItem::whereToAllow()));
    // Quillo speaks Chinese whatever the locale is, and so should the menus of its text fields.
    auto* toolkit = new QTranslator(&application);
    if (toolkit->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
}

int runAsTheInstance(SingleInstance& instance, const QStringList& arguments) {
    TerminationRequests termination;
    LinuxPlatform system;
    const Platform platform = system.interfaces();
    AppDelegate delegate(platform, arguments);

    // Held while the loop runs, it passes the arguments of a later launch on through the desktop's
    // reopened signal.
    const auto reopening = instance.handedOver.connect(
        [&](const QStringList& laterArguments) { platform.desktop.reopened.send(laterArguments); });
    // Posted, not called, so that launching happens inside the event loop started below.
    platform.scheduler.post([&] { delegate.applicationDidFinishLaunching(); });
    return termination.run([&] {
        // Comes first so that no later launch is handed to a delegate that is shutting down.
        instance.stopListening();
        delegate.applicationWillTerminate();
        system.keepClipboard();
    });
}

int runOnDesktop(char* program, const QStringList& arguments) {
    // Qt aborts when it finds no display.
    if (!x11::Connection().isOpen()) {
        logLine(waylandNotice().value_or("连不上 X11 显示（DISPLAY），请在图形桌面里启动。"));
        return EXIT_FAILURE;
    }

    // The keyboard and the clipboard are X11's, so the windows must be too, whatever Qt would choose.
    QByteArray option = "-platform";
    QByteArray backEnd = "xcb";
    // QApplication keeps references to the count and the array, so both are declared before it and
    // outlive it. The user's own arguments are left out, so Qt does not act on them.
    std::array<char*, 4> qtArguments{program, option.data(), backEnd.data(), nullptr};
    int qtArgumentCount = 3;
    QApplication application(qtArgumentCount, qtArguments.data());
    // Quillo goes on running with no window open; by default, closing the last one would end the
    // event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName("quillo");
    installTranslators(application);

    SingleInstance instance;
    const auto role = instance.claim(arguments);
    if (!role) {
        logLine(role.error());
        return EXIT_FAILURE;
    }
    return *role == SingleInstance::Role::first ? runAsTheInstance(instance, arguments) : EXIT_SUCCESS;
}

} // namespace
} // namespace quillo

int main(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, argc))
        arguments.append(QString::fromLocal8Bit(argument));

    if (quillo::SelfTest::isRequested(arguments))
        quillo::runWithoutDesktop(argc, argv, arguments);
    return quillo::runOnDesktop(argv[0], arguments);
}
