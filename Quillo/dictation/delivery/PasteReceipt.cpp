/*
 * Offers a text on the pasteboard with a callback that notes when it is read, and later replaces
 * the offer with a plain copy. arm() has to come first, because settle() compares against the
 * change count stored there.
 */
#include "dictation/delivery/PasteReceipt.h"

#include "base/Scheduler.h"
#include "platform/Pasteboard.h"

namespace quillo {

PasteReceipt::PasteReceipt(Scheduler& scheduler, Pasteboard& pasteboard, QString text)
    : scheduler_(scheduler), pasteboard_(pasteboard), text_(std::move(text)) {}

bool PasteReceipt::arm() {
    // Held weakly, so the callback does not keep the receipt alive and a late read is ignored.
    const auto onRead = [weak = weak_from_this()] {
        if (const auto receipt = weak.lock())
            receipt->noteRead();
    };
    if (!pasteboard_.offerText(text_, onRead))
        return false;
    changeCount_ = pasteboard_.changeCount();
    armedAt_ = scheduler_.now();
    return true;
}

void PasteReceipt::settle() {
    if (!std::exchange(settled_, true) && pasteboard_.changeCount() == changeCount_)
        pasteboard_.setText(text_);
}

void PasteReceipt::supersede() {
    superseded_ = true;
    settle();
}

void PasteReceipt::noteRead() {
    (scheduler_.now() < armedAt_.load() ? readBeforeArmed_ : readAfterArmed_) = true;
}

} // namespace quillo
