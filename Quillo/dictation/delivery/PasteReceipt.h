#pragma once

#include "base/Time.h"

#include <QString>

#include <atomic>
#include <memory>

namespace quillo {

class Pasteboard;
class Scheduler;

/// One offer of a text on the pasteboard. No application says that it has pasted, but it has to ask for the
/// text first, and the receipt notes that. Must be owned by a `shared_ptr`. Main thread.
class PasteReceipt : public std::enable_shared_from_this<PasteReceipt> {
public:
    PasteReceipt(Scheduler& scheduler, Pasteboard& pasteboard, QString text);

    /// Puts the offer on the pasteboard. False when that failed.
    bool arm();

    /// Turns the offer into an ordinary copy, unless something else has been copied since. Acts only once.
    void settle();

    /// Settles because a plain copy is about to take the offer's place.
    void supersede();

    /// A superseded offer counts too: telling the user to paste it would be wrong.
    bool hasLanded() const { return readAfterArmed_ || readBeforeArmed_ || superseded_; }

private:
    /// Any thread.
    void noteRead();

    Scheduler& scheduler_;
    Pasteboard& pasteboard_;
    const QString text_;
    std::atomic<TimePoint> armedAt_{TimePoint::max()};
    std::uint64_t changeCount_ = 0;
    std::atomic<bool> readBeforeArmed_ = false;
    std::atomic<bool> readAfterArmed_ = false;
    bool settled_ = false;
    bool superseded_ = false;
};

} // namespace quillo
