#pragma once

#include "base/Lifetime.h"
#include "linux/x11/ConnectionThread.h"
#include "linux/x11/KeyRouter.h"
#include "linux/x11/OwnFocusKeeper.h"

namespace quillo {

/// The keyboard of an X server. All of its work is done on the tap thread, over a connection of its own.
/// A swallowing tap whose key another program has grabbed only listens, until that program lets go.
class X11Keyboard final : public Keyboard {
public:
    explicit X11Keyboard(Scheduler& scheduler);

    std::unique_ptr<EventTap> createTap(EventTap::Mode mode, EventTap::Handlers handlers) override;
    void performOnTapThread(Task task) override;
    Cancellable watchModifiers(std::function<void(const KeyEvent&)> onChange) override;
    Cancellable watchInput(std::function<void(const KeyEvent&)> onKeyDown, Task onMouseDown) override;
    ModifierFlags currentModifiers() override;
    bool usuallyReportsFn() const override { return false; }
    std::optional<FnAction> fnAction() override { return std::nullopt; }
    std::optional<QString> inputSourceID() override;
    std::optional<LayoutKey> keyTyping(char32_t character) override;
    bool postPasteKeystroke(LayoutKey key) override;

private:
    x11::KeyRouter::Observers mainThreadObservers(Scheduler& scheduler);
    Cancellable watch(KeyEvent::Kind kind, std::function<void(const KeyEvent&)> onKey, Task onMouseDown);

    Signal<const KeyEvent&> keySeen_;
    Signal<> mouseDownSeen_;
    Lifetime lifetime_;
    x11::OwnFocusKeeper focusKeeper_;
    const x11::Connection connection_;
    x11::KeyRouter router_;
    x11::ConnectionThread thread_;
};

} // namespace quillo
