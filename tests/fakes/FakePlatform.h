#pragma once

#include "fakes/FakeAudioSystem.h"
#include "fakes/FakeDefaults.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakeDownloads.h"
#include "fakes/FakeKeyboard.h"
#include "fakes/FakeLoginItem.h"
#include "fakes/FakeMachine.h"
#include "fakes/FakePasteboard.h"
#include "fakes/FakePermissions.h"
#include "fakes/FakeWindowSystem.h"
#include "fakes/FakeWorkspace.h"
#include "fakes/ManualScheduler.h"
#include "linux/system/MemfdFiles.h"
#include "platform/Bundle.h"
#include "platform/Platform.h"

namespace quillo::test {

/// The in-memory platform on the manual clock. A fixture that derives from it has all of these at hand.
struct FakePlatform {
    ManualScheduler scheduler;
    Bundle bundle{.identifier = "com.tarnwick.quillo.direct",
                  .path = "/opt/quillo",
                  .shortVersion = "1.0.0",
                  .buildVersion = "1",
                  .siteAddress = "https://quillo.example"};
    FakeDefaults defaults;
    FakeLoginItem loginItem;
    MemfdFiles memoryFiles; ///< The real one, because the real recogniser opens it by path.
    FakeAudioSystem audio;
    FakeKeyboard keyboard;
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    FakeMachine machine;
    FakePermissions permissions;
    FakeWindowSystem windowSystem;
    FakeDesktop desktop;
    FakeDownloads downloads{scheduler};

    const Platform platform{scheduler,  bundle,    defaults, loginItem,   memoryFiles,  audio,   keyboard,
                            pasteboard, workspace, machine,  permissions, windowSystem, desktop, downloads};
};

} // namespace quillo::test
