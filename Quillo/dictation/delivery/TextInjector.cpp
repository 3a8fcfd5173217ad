/*
 * Delivers a text by offering it on the pasteboard and posting a paste keystroke, or by inserting
 * it straight into a focused field of the program itself. Missing permission, secure input or the
 * lack of a paste key turns the delivery into a plain copy with a hint. Otherwise a receipt notes
 * whether the offer is read, and a check one second after the keystroke reports pasted or copied.
 * A new offer or copy first closes the one still pending.
 */
#include "dictation/delivery/TextInjector.h"

#include "base/Translate.h"
#include "dictation/delivery/OwnTextField.h"
#include "dictation/delivery/PasteReceipt.h"
#include "platform/Machine.h"
#include "platform/Pasteboard.h"
#include "platform/Permissions.h"
#include "platform/Workspace.h"

namespace quillo {
namespace {

constexpr auto pasteCheckDelay = 1s;

InjectionOutcome pasteboardFailure() {
    return InjectionOutcome::failed(tr("写入剪贴板失败，请再说一次"));
}

QString cannotPasteHint() {
    return tr("无法模拟粘贴，已复制，请按 ⌘V 粘贴");
}

// True only when both processes are known and differ: owner 812 with front pid 640 gives true. An
// unknown owner, a pid of 0 or less, or no front application gives false, which the caller takes
// for password entry.
bool belongsToBackground(const SecureInput& input, Workspace& workspace) {
    if (input.owner.value_or(0) <= 0)
        return false;
    const auto front = workspace.frontApplication();
    return front && front->pid != input.owner;
}

} // namespace

TextInjector::TextInjector(const Platform& platform) : platform_(platform) {}

void TextInjector::insert(const QString& text, Completion completion) {
    if (!isOwnTextFieldFocused())
        return pasteIntoFrontApp(text, std::move(completion));
    if (!copyToPasteboard(text))
        return completion(pasteboardFailure());
    // The focus may have moved by the time this runs, so the field is looked up again and the
    // front application is the way out.
    platform_.scheduler.post(lifetime_.guard([this, text, completion = std::move(completion)] {
        if (pasteIntoOwnTextField(text))
            completion(InjectionOutcome::pasted());
        else
            pasteIntoFrontApp(text, completion);
    }));
}

void TextInjector::pasteIntoFrontApp(const QString& text, Completion completion) {
    if (!platform_.permissions.isTrustedForAccessibility() && !platform_.permissions.canPostEvents())
        return completion(copyInstead(text, tr("未开启辅助功能权限，已复制，请按 ⌘V 粘贴")));
    if (const auto reason = secureInputReason())
        return completion(copyInstead(text, *reason));
    const auto key = pasteKeyCode();
    if (!key)
        return completion(copyInstead(text, tr("当前键盘布局无法自动粘贴，已复制，请按 ⌘V")));

    // Closed before the new offer changes the pasteboard, while its change count can still match.
    // Its own check still reports later.
    if (const auto earlier = pending_.lock())
        earlier->settle();
    const auto receipt = std::make_shared<PasteReceipt>(platform_.scheduler, platform_.pasteboard, text);
    if (!receipt->arm())
        return completion(copyInstead(text, cannotPasteHint()));
    pending_ = receipt;

    if (!platform_.keyboard.postPasteKeystroke(*key)) {
        receipt->settle();
        pending_.reset();
        return completion(InjectionOutcome::copied(cannotPasteHint()));
    }
    // pending_ is only a weak reference, so this capture keeps the receipt alive until it has been
    // judged.
    const auto check = [receipt, completion = std::move(completion)] { checkPaste(*receipt, completion); };
    platform_.scheduler.after(pasteCheckDelay, check).detach();
}

bool TextInjector::copyToPasteboard(const QString& text) {
    // Marks the earlier offer as landed, so its check does not tell the user to paste a text that
    // has been replaced.
    if (const auto earlier = std::exchange(pending_, {}).lock())
        earlier->supersede();
    return platform_.pasteboard.setText(text);
}

InjectionOutcome TextInjector::copyInstead(const QString& text, const QString& hint) {
    return copyToPasteboard(text) ? InjectionOutcome::copied(hint) : pasteboardFailure();
}

std::optional<QString> TextInjector::secureInputReason() const {
    const auto input = platform_.machine.secureInput();
    if (!input)
        return std::nullopt;
    if (input->isScreenLocked)
        return tr("屏幕已锁定，文字已复制，解锁后按 ⌘V 粘贴");
    // A program in the background can leave secure input on, which is no reason not to paste.
    const bool isPasswordEntry = input->isPasswordFieldFocused
                                     ? *input->isPasswordFieldFocused
                                     : !belongsToBackground(*input, platform_.workspace);
    if (isPasswordEntry)
        return tr("当前是密码输入状态，已复制，请按 ⌘V 粘贴");
    return std::nullopt;
}

std::optional<Keyboard::LayoutKey> TextInjector::pasteKeyCode() {
    const auto source = platform_.keyboard.inputSourceID();
    if (!source)
        return platform_.keyboard.keyTyping(U'v');
    // The key is looked up again only when the input source changes. A layout without such a key
    // is remembered too, as an empty result.
    if (!pasteKey_ || pasteKey_->inputSourceID != *source)
        pasteKey_ = PasteKey{*source, platform_.keyboard.keyTyping(U'v')};
    return pasteKey_->key;
}

void TextInjector::checkPaste(PasteReceipt& receipt, const Completion& completion) {
    const bool hasLanded = receipt.hasLanded();
    receipt.settle();
    completion(hasLanded ? InjectionOutcome::pasted()
                         : InjectionOutcome::copied(
                               tr("没有检测到可输入的位置，文字已复制，请点一下输入框后按 ⌘V")));
}

} // namespace quillo
