/*
 * Feeds simulated key events to event taps and watchers, all synchronously on the caller's thread.
 * Pressing or releasing a key builds an event from the modifiers held so far and passes it to
 * send, which stores the new flags and asks the enabled taps in order of creation. The first tap
 * that swallows the event ends its path; otherwise the matching watchers hear of it. Clicks go
 * straight to the input watchers, past the taps. The keyboard must outlive its taps, which enter
 * and leave its list by themselves.
 */
#pragma once

#include "platform/Keyboard.h"

namespace quillo::test {

/// A keyboard whose tap thread is the test's own.
class FakeKeyboard final : public Keyboard {
public:
    struct Tap final : EventTap {
        Tap(FakeKeyboard& keyboard, Mode mode, Handlers handlers)
            : keyboard(keyboard), mode(mode), handlers(std::move(handlers)) {
            keyboard.taps.push_back(this);
        }
        // The list holds plain pointers that send follows, so a tap has to leave it before it
        // dies.
        ~Tap() override { std::erase(keyboard.taps, this); }

        void setKeys(std::vector<KeyCode> wanted) override { keys = std::move(wanted); }
        // A tap that is no longer valid stays off however often it is asked to turn on. Clearing
        // valid does not by itself clear enabled.
        void setEnabled(bool wanted) override { enabled = wanted && valid; }
        bool isEnabled() const override { return enabled; }
        bool isValid() const override { return valid; }

        FakeKeyboard& keyboard;
        Mode mode;
        Handlers handlers;
        std::vector<KeyCode> keys;
        bool enabled = false;
        bool valid = true;
    };

    std::unique_ptr<EventTap> createTap(EventTap::Mode mode, EventTap::Handlers handlers) override {
        // With only refusesSwallowingTaps set, taps of other modes can still be made, which lets a
        // test reach a fallback.
        if (refusesTaps || (refusesSwallowingTaps && mode == EventTap::Mode::swallowing))
            return nullptr;
        return std::make_unique<Tap>(*this, mode, std::move(handlers));
    }

    void performOnTapThread(Task task) override { task(); }

    Cancellable watchModifiers(std::function<void(const KeyEvent&)> onChange) override {
        return modifierChanged_.connect(std::move(onChange));
    }

    Cancellable watchInput(std::function<void(const KeyEvent&)> onKeyDown, Task onMouseDown) override {
        // Both handlers share one connection, so the one Cancellable stands for keys and clicks
        // together.
        return inputSeen_.connect([onKeyDown = std::move(onKeyDown), onMouseDown = std::move(onMouseDown)](
                                      const KeyEvent* event) { event ? onKeyDown(*event) : onMouseDown(); });
    }

    ModifierFlags currentModifiers() override { return modifiers; }
    bool usuallyReportsFn() const override { return reportsFn; }
    std::optional<FnAction> fnAction() override { return systemFnAction; }
    std::optional<QString> inputSourceID() override { return inputSource; }
    std::optional<LayoutKey> keyTyping(char32_t) override { return pasteKey; }

    bool postPasteKeystroke(LayoutKey key) override {
        if (refusesPosting)
            return false;
        postedKeys.push_back(key);
        // Sent after the key is recorded, so a listener already finds it in postedKeys.
        pastePosted.send();
        return true;
    }

    /// Takes the event past the taps and the watchers, and tells whether the front application would get it.
    EventTap::Decision send(const KeyEvent& event) {
        // Stored before the taps run, so a handler that asks for the current modifiers sees those
        // of this event. They stay changed even if a tap swallows it.
        modifiers = event.flags;
        // Handlers must not create or destroy taps here, because that would change the vector
        // being walked.
        for (Tap* tap : taps) {
            if (tap->enabled && tap->handlers.onEvent(event) == EventTap::Decision::swallow)
                return EventTap::Decision::swallow;
        }
        // A keyUp matches neither branch: taps see it, watchers do not.
        if (event.kind == KeyEvent::Kind::flagsChanged)
            modifierChanged_.send(event);
        else if (event.kind == KeyEvent::Kind::keyDown)
            inputSeen_.send(&event);
        return EventTap::Decision::pass;
    }

    EventTap::Decision press(KeyCode key) {
        const auto kind = flagsOf(key) ? KeyEvent::Kind::flagsChanged : KeyEvent::Kind::keyDown;
        // Pressing rightOption with nothing held sends flagsChanged with both rightOption and
        // option set. A key without flags adds 0 and leaves the modifiers as they are.
        return send({kind, key, modifiers | flagsOf(key)});
    }

    EventTap::Decision release(KeyCode key) {
        const auto kind = flagsOf(key) ? KeyEvent::Kind::flagsChanged : KeyEvent::Kind::keyUp;
        return send({kind, key, modifiers & ~flagsOf(key)});
    }

    void click() { inputSeen_.send(nullptr); }

    std::vector<Tap*> taps;
    bool refusesTaps = false;
    bool refusesSwallowingTaps = false;
    ModifierFlags modifiers = 0;
    bool reportsFn = true;
    std::optional<FnAction> systemFnAction;
    std::optional<QString> inputSource = "us";

    std::optional<LayoutKey> pasteKey = 55;
    bool refusesPosting = false;
    std::vector<LayoutKey> postedKeys;
    Signal<> pastePosted;

private:
    // The result also tells the kind of key: 0 means an ordinary one, which sends keyDown and
    // keyUp instead of flagsChanged.
    static ModifierFlags flagsOf(KeyCode key) {
        switch (key) {
        case Key::fn: return Modifier::fn;
        case Key::rightOption: return Modifier::rightOption | Modifier::option;
        case Key::rightCommand: return Modifier::rightCommand | Modifier::command;
        case Key::rightControl: return Modifier::rightControl | Modifier::control;
        default: return 0;
        }
    }

    Signal<const KeyEvent&> modifierChanged_;
    Signal<const KeyEvent*> inputSeen_; ///< Null for a mouse button.
};

} // namespace quillo::test
