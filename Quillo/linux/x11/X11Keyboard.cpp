/*
 * Carries requests from the callers to the KeyRouter on the tap thread, and what the router sees
 * back to the callers through the scheduler. Changes are handed over with `perform`; questions use
 * `call`, which waits for the result. Watchers do not touch the router's events directly: they
 * connect to signals that are sent from scheduled tasks. When the router is not usable, taps,
 * watches and questions get an empty answer.
 */
#include "linux/x11/X11Keyboard.h"

namespace quillo {
namespace {

/// The server never disables a tap, so `onDisabled` is never called.
class X11Tap final : public EventTap {
public:
    X11Tap(x11::ConnectionThread& thread, x11::KeyRouter& router, Mode mode, Handlers handlers)
        : thread_(thread), router_(router), tap_(new x11::KeyRouter::Tap{mode, std::move(handlers)}) {
        thread_.perform([this] { router_.addTap(tap_); });
    }

    /// By waiting, it also outlives the tasks that it has given.
    ~X11Tap() override {
        thread_.call([this] { router_.removeTap(tap_); });
    }

    void setKeys(std::vector<KeyCode> keys) override {
        // The keys travel inside the task and are assigned on the tap thread, before the update
        // that acts on them.
        thread_.perform([this, keys = std::move(keys)] {
            tap_->keys = keys;
            router_.update();
        });
    }

    void setEnabled(bool enabled) override {
        // Set here and not in the task, so that `isEnabled` tells the new value as soon as this
        // returns.
        tap_->isEnabled = enabled;
        thread_.perform([this] { router_.update(); });
    }

    bool isEnabled() const override { return tap_->isEnabled && isValid(); }
    bool isValid() const override { return router_.isUsable(); }

private:
    x11::ConnectionThread& thread_;
    x11::KeyRouter& router_;
    const std::shared_ptr<x11::KeyRouter::Tap> tap_;
};

} // namespace

// The order of the members matters: `thread_` is declared last, so the router and the connection
// exist before its handler can run, and are destroyed after it.
X11Keyboard::X11Keyboard(Scheduler& scheduler)
    : router_(connection_, mainThreadObservers(scheduler)),
      thread_("com.tarnwick.quillo.hotkey-tap", connection_,
              [this](const xcb_generic_event_t& event) { router_.handleEvent(event); }) {}

x11::KeyRouter::Observers X11Keyboard::mainThreadObservers(Scheduler& scheduler) {
    // The scheduler is held by reference and must outlive the router. The tasks below copy the
    // event, since the reference they are given may be gone when they run.
    const auto post = [this, &scheduler](const Task& task) { scheduler.post(lifetime_.guard(task)); };
    return {.onKey = [this, post](const KeyEvent& event) { post([this, event] { keySeen_.send(event); }); },
            .onMouseDown = [this, post] { post([this] { mouseDownSeen_.send(); }); },
            .onLayoutSwitched = [this, post] { post([this] { inputSourceChanged.send(); }); }};
}

// The tap refers to this object's thread and router, so it must be destroyed before the keyboard.
std::unique_ptr<EventTap> X11Keyboard::createTap(EventTap::Mode mode, EventTap::Handlers handlers) {
    return router_.isUsable() ? std::make_unique<X11Tap>(thread_, router_, mode, std::move(handlers))
                              : nullptr;
}

void X11Keyboard::performOnTapThread(Task task) {
    thread_.perform(std::move(task));
}

Cancellable X11Keyboard::watchModifiers(std::function<void(const KeyEvent&)> onChange) {
    return watch(KeyEvent::Kind::flagsChanged, std::move(onChange), [] {});
}

Cancellable X11Keyboard::watchInput(std::function<void(const KeyEvent&)> onKeyDown, Task onMouseDown) {
    return watch(KeyEvent::Kind::keyDown, std::move(onKeyDown), std::move(onMouseDown));
}

Cancellable X11Keyboard::watch(KeyEvent::Kind kind, std::function<void(const KeyEvent&)> onKey,
                               Task onMouseDown) {
    if (!router_.isUsable())
        return {};
    const auto connections = std::make_shared<std::vector<Cancellable>>();
    connections->push_back(mouseDownSeen_.connect(std::move(onMouseDown)));
    // The signal carries key events of all kinds, hence the filter.
    connections->push_back(keySeen_.connect([kind, onKey = std::move(onKey)](const KeyEvent& event) {
        if (event.kind == kind)
            onKey(event);
    }));
    thread_.perform([this] { router_.changeWatcherCount(1); });
    return Cancellable([this, connections] {
        // Disconnecting comes first, so the callbacks stop here without waiting for the tap
        // thread. The count then takes back the 1 added above, leaving other watches counted.
        connections->clear();
        thread_.perform([this] { router_.changeWatcherCount(-1); });
    });
}

ModifierFlags X11Keyboard::currentModifiers() {
    // 0 means either that no modifier is down or that the router is not usable.
    return router_.isUsable() ? thread_.call([this] { return router_.currentModifiers(); }) : 0;
}

std::optional<QString> X11Keyboard::inputSourceID() {
    if (!router_.isUsable())
        return std::nullopt;
    return thread_.call([this] { return router_.inputSourceID(); });
}

std::optional<Keyboard::LayoutKey> X11Keyboard::keyTyping(char32_t character) {
    if (!router_.isUsable())
        return std::nullopt;
    return thread_.call([this, character] { return router_.keyTyping(character); });
}

bool X11Keyboard::postPasteKeystroke(LayoutKey key) {
    // True means that the keystrokes were written to the server, not that the application has
    // pasted.
    return router_.isUsable() && thread_.call([this, key] { return router_.paste(key); });
}

} // namespace quillo
