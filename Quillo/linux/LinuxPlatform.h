#pragma once

#include "base/EventLoopScheduler.h"
#include "linux/desktop/AutostartLoginItem.h"
#include "linux/desktop/HttpDownloads.h"
#include "linux/desktop/LinuxDesktop.h"
#include "linux/desktop/LinuxMachine.h"
#include "linux/pulse/PulseAudioSystem.h"
#include "linux/system/DefaultsFile.h"
#include "linux/system/LinuxBundle.h"
#include "linux/system/MemfdFiles.h"
#include "linux/x11/X11Keyboard.h"
#include "linux/x11/X11Pasteboard.h"
#include "linux/x11/X11Permissions.h"
#include "linux/x11/X11WindowSystem.h"
#include "linux/x11/X11Workspace.h"
#include "platform/Platform.h"

namespace quillo {

/// The platform on an X11 desktop with a PulseAudio service. It needs a QApplication.
class LinuxPlatform {
public:
    Platform interfaces() {
        return {scheduler_,  bundle_,    defaults_, loginItem_,   memoryFiles_,  audio_,   keyboard_,
                pasteboard_, workspace_, machine_,  permissions_, windowSystem_, desktop_, downloads_};
    }

    /// For the exit: what Quillo put on the clipboard stays there only with the desktop's clipboard manager.
    void keepClipboard() { pasteboard_.handToClipboardManager(); }

private:
    EventLoopScheduler scheduler_;
    const Bundle bundle_ = linuxBundle();
    DefaultsFile defaults_;
    AutostartLoginItem loginItem_;
    MemfdFiles memoryFiles_;

    PulseAudioSystem audio_{scheduler_};

    const x11::Connection connection_;
    X11Keyboard keyboard_{scheduler_};
    X11Pasteboard pasteboard_;
    X11Workspace workspace_{bundle_.identifier};
    X11Permissions permissions_{connection_};
    X11WindowSystem windowSystem_{connection_};

    LinuxMachine machine_{QDBusConnection::systemBus(), QDBusConnection::sessionBus()};
    LinuxDesktop desktop_{QDBusConnection::sessionBus()};
    HttpDownloads downloads_{scheduler_};
};

} // namespace quillo
