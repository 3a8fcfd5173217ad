#pragma once

#include "base/Scheduler.h"
#include "base/Signal.h"
#include "platform/Keys.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillo {

/// Sees key events before any application does. It starts disabled. Any thread.
/// Once it is destroyed its handlers never run again.
class EventTap {
public:
    enum class Mode { swallowing, listenOnly };
    enum class Decision { pass, swallow };
    enum class DisableCause { timeout, userInput };

    /// Both run on the tap thread, while the user's keyboard waits.
    struct Handlers {
        std::function<Decision(const KeyEvent&)> onEvent;
        std::function<void(DisableCause)> onDisabled;
    };

    virtual ~EventTap() = default;

    /// The keys that may be swallowed. A platform may report other keys only while one of these is down.
    virtual void setKeys(std::vector<KeyCode> keys) = 0;

    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    /// False once it can never be enabled again.
    virtual bool isValid() const = 0;
};

/// The keyboard of the whole desktop. Quillo's own keystrokes are never reported back to it. Main thread.
class Keyboard {
public:
    enum class FnAction { nothing, switchInputSource, showEmoji, startDictation };

    /// A key of the current layout, in the platform's own numbering.
    using LayoutKey = std::uint32_t;

    virtual ~Keyboard() = default;

    /// Null when the system refuses.
    virtual std::unique_ptr<EventTap> createTap(EventTap::Mode mode, EventTap::Handlers handlers) = 0;

    /// Runs the task on the tap thread, between events, in the order given.
    virtual void performOnTapThread(Task task) = 0;

    /// Reports modifier changes on the main thread, without a tap.
    virtual Cancellable watchModifiers(std::function<void(const KeyEvent&)> onChange) = 0;

    /// Reports keys and mouse buttons going down, in any application, on the main thread.
    virtual Cancellable watchInput(std::function<void(const KeyEvent&)> onKeyDown, Task onMouseDown) = 0;

    virtual ModifierFlags currentModifiers() = 0;

    /// Whether a user can be expected to have an Fn key that programs see.
    virtual bool usuallyReportsFn() const = 0;

    /// What the system itself does on Fn; none when that cannot be told.
    virtual std::optional<FnAction> fnAction() = 0;

    /// Changes with the layout or input method in use.
    virtual std::optional<QString> inputSourceID() = 0;

    /// The key that types the character in a shortcut; none when the layout has no such key.
    virtual std::optional<LayoutKey> keyTyping(char32_t character) = 0;

    /// Sends the front application its paste shortcut on that key, whatever the user is holding.
    /// False when nothing was sent.
    virtual bool postPasteKeystroke(LayoutKey key) = 0;

    Signal<> inputSourceChanged;
};

} // namespace quillo
