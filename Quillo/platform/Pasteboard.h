#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace quillo {

/// The desktop's clipboard. Applications get its contents however busy Quillo is. Main thread.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    /// Replaces the contents with plain text. False when that failed.
    virtual bool setText(const QString& text) = 0;

    /// Replaces the contents with text that clipboard managers pass over. `onRead` runs, on any thread,
    /// whenever an application asks for the text, until the contents change. False when that failed.
    virtual bool offerText(const QString& text, std::function<void()> onRead) = 0;

    /// Differs from every earlier answer once anyone has replaced the contents.
    virtual std::uint64_t changeCount() = 0;
};

} // namespace quillo
