#pragma once

namespace quillo {

class AudioSystem;
struct Bundle;
class Desktop;
class Downloads;
class Keyboard;
class LoginItem;
class Machine;
class MemoryFiles;
class Pasteboard;
class Permissions;
class Scheduler;
class UserDefaults;
class WindowSystem;
class Workspace;

/// Everything Quillo needs from an operating system. All of it outlives whoever is given it.
/// A class that needs only two or three of these takes just those.
struct Platform {
    Scheduler& scheduler;
    const Bundle& bundle;
    UserDefaults& defaults;
    LoginItem& loginItem;
    MemoryFiles& memoryFiles;
    AudioSystem& audio;
    Keyboard& keyboard;
    Pasteboard& pasteboard;
    Workspace& workspace;
    Machine& machine;
    Permissions& permissions;
    WindowSystem& windowSystem;
    Desktop& desktop;
    Downloads& downloads;
};

} // namespace quillo
