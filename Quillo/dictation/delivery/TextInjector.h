#pragma once

#include "base/Lifetime.h"
#include "dictation/delivery/InjectionOutcome.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <optional>

namespace quillo {

class PasteReceipt;

/// Delivers a text to the cursor of the front application by pasting it. Whatever happens, it tries to leave
/// the text on the pasteboard; what was there before is not kept. Main thread.
class TextInjector {
public:
    /// Runs once on the main thread: at once when there can be no paste, otherwise later.
    using Completion = std::function<void(const InjectionOutcome&)>;

    explicit TextInjector(const Platform& platform);

    /// Needs no keystroke, and so no permission, when a text field of Quillo's own has the focus.
    void insert(const QString& text, Completion completion);

    void pasteIntoFrontApp(const QString& text, Completion completion);

    /// A plain copy. False when the pasteboard refused it.
    bool copyToPasteboard(const QString& text);

private:
    struct PasteKey {
        QString inputSourceID;
        std::optional<Keyboard::LayoutKey> key;
    };

    InjectionOutcome copyInstead(const QString& text, const QString& hint);
    std::optional<QString> secureInputReason() const;
    std::optional<Keyboard::LayoutKey> pasteKeyCode();
    static void checkPaste(PasteReceipt& receipt, const Completion& completion);

    const Platform platform_;
    std::weak_ptr<PasteReceipt> pending_; ///< The offer that is being judged; its check owns it.
    std::optional<PasteKey> pasteKey_;
    Lifetime lifetime_;
};

} // namespace quillo
