#pragma once

#include "dictation/DictationCoordinator.h"
#include "dictation/audio/InputDevices.h"
#include "hud/components/Symbol.h"
#include "speech/store/HotkeyChoice.h"

#include <QKeySequence>

namespace quillo {

enum class MenuCommand {
    retryLoad,
    openHotwords,
    selectMicrophone,
    openSettings,
    openFeedback,
    checkForUpdates,
    quit,
};

/// One row of the status menu. The default one is a separator.
struct MenuEntry {
    enum class Kind { separator, item, hotkeyLine, microphoneMenu };

    Kind kind = Kind::separator;
    QString title;
    std::optional<Symbol> symbol;
    std::optional<MenuCommand> command; ///< An item without one is disabled.
    QKeySequence shortcut;
    QString toolTip;
    HotkeyChoice hotkey = HotkeyChoice::fn; ///< Of the hotkey line.
    QString deviceUID; ///< What `selectMicrophone` selects; empty for the automatic choice.
    bool isChecked = false;
};

using MenuEntries = std::vector<MenuEntry>;

struct StatusMenuState {
    DictationCoordinator::Phase phase;
    bool hasPermissions = false;        ///< For both the microphone and the hotkey.
    std::optional<HotkeyChoice> hotkey; ///< None until one is chosen.
    bool isSetupIncomplete = false;
    bool canCheckForUpdates = false;
};

struct MicrophoneMenuState {
    std::vector<InputDevice> devices;
    QString selectedUID;
    std::optional<DeviceID> automaticPick;
    bool includesVirtual = false;
};

MenuEntries makeStatusMenu(const StatusMenuState& state);

/// The rows of the submenu that the `microphoneMenu` entry opens.
MenuEntries makeMicrophoneMenu(const MicrophoneMenuState& state);

} // namespace quillo
