#pragma once

#include "linux/x11/KeyGrab.h"
#include "linux/x11/Keystrokes.h"
#include "platform/Keyboard.h"

#include <atomic>

namespace quillo::x11 {

/// The keyboard's work on the tap thread: it takes key events from the server to the taps and the watchers,
/// and sends the paste keystroke.
///
/// Events come in two ways. While a grabbed hotkey is down alone, the grab brings them and the taps decide
/// their fate. Otherwise XInput's raw events show them, and those are asked for only while a hotkey is down,
/// someone watches, or a tap has to do without a grab. So an idle Quillo is not told what the user types.
class KeyRouter {
public:
    struct Tap {
        const EventTap::Mode mode;
        const EventTap::Handlers handlers;
        std::vector<KeyCode> keys;
        std::atomic<bool> isEnabled = false;
    };

    struct Observers {
        /// Also while nobody watches but a hotkey is down: the watcher comes only once the press is handled.
        std::function<void(const KeyEvent&)> onKey;
        Task onMouseDown;
        Task onLayoutSwitched;
    };

    KeyRouter(const Connection& connection, Observers observers);

    /// False without a server that has XKB and XInput 2.1; nothing else may be called then. Any thread.
    bool isUsable() const { return xinputOpcode_ != 0 && connection_.isOpen(); }

    void handleEvent(const xcb_generic_event_t& event);

    void addTap(std::shared_ptr<Tap> tap) { taps_.push_back(std::move(tap)); }
    void removeTap(const std::shared_ptr<Tap>& tap);
    void changeWatcherCount(int difference);

    /// Brings the grab and the raw events in line with the taps and watchers.
    void update();

    ModifierFlags currentModifiers() const { return keymap_.flagsOf(keysDown(connection_)); }
    QString inputSourceID() const;
    std::optional<xcb_keycode_t> keyTyping(char32_t character) const;
    bool paste(xcb_keycode_t key);

private:
    enum class Stroke { press, release };

    bool setUpXkb();
    void handleKeyboardChange(const xcb_generic_event_t& event);
    void handleGrabbedKey(const xcb_generic_event_t& event);
    void strikeAgain(const xcb_key_press_event_t& press);
    void handleRawEvent(const xcb_ge_generic_event_t& event);
    EventTap::Decision route(xcb_keycode_t key, Stroke stroke);
    KeyEvent track(xcb_keycode_t key, Stroke stroke);

    KeySet hotkeys(std::optional<EventTap::Mode> mode = std::nullopt) const;
    bool isHotkeyDown() const;
    bool isObserved() const { return watcherCount_ > 0 || isHotkeyDown(); }
    void setReceivesRawEvents(bool receives);
    xkb_layout_index_t activeLayout() const;
    void tapWithLockedModifiers(xcb_keycode_t key, std::uint8_t modifiers);
    void releaseKeysInTheWay(xcb_keycode_t key);

    const Connection& connection_;
    const Observers observers_;
    const bool hasXTest_ = connection_.hasExtension("XTEST");
    std::uint8_t xkbEventType_ = 0;
    std::uint8_t xinputOpcode_ = 0;
    std::int32_t coreKeyboard_ = 0;
    Keymap keymap_;

    /// Quillo's keystrokes come from XTEST's own keyboard and are read by its layouts, which differ from the
    /// user's where those were set for one device only.
    std::int32_t xtestKeyboard_ = 0;
    Keymap xtestKeymap_;

    KeyGrab grab_{connection_};
    Keystrokes keystrokes_{connection_};

    std::vector<std::shared_ptr<Tap>> taps_;
    int watcherCount_ = 0;
    bool receivesRawEvents_ = false;
    KeySet down_; ///< Under the user's fingers, as far as seen.
};

} // namespace quillo::x11
