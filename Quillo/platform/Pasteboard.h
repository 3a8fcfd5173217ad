#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace quillo {

/// The desktop's clipboard. Main thread.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    /// Replaces the contents with plain text. False when that failed.
    virtual bool setText(const QString& text) = 0;

    /// Replaces the contents with an offer that clipboard managers pass over. `provide` runs on the main
    /// thread whenever an application asks for the text, until the contents change. False when that failed.
    virtual bool offerText(std::function<QString()> provide) = 0;

    /// Differs from every earlier answer once anyone has replaced the contents.
    virtual std::uint64_t changeCount() = 0;
};

} // namespace quillo
