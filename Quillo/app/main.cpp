#include "app/SelfTest.h"
#include "base/EventLoopScheduler.h"
#include "linux/system/DefaultsFile.h"
#include "linux/system/LinuxBundle.h"
#include "linux/system/MemfdFiles.h"
#include "speech/store/AppSettings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace quillo;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (!SelfTest::isRequested(arguments)) {
        std::fputs("Usage: quillo --selftest [--selftest-long FILE]\n", stderr);
        return EXIT_FAILURE;
    }
    EventLoopScheduler scheduler;
    MemfdFiles memoryFiles;
    runSelfTest(scheduler, linuxBundle(), memoryFiles, AppSettings::storedLanguage(DefaultsFile()),
                arguments);
}
