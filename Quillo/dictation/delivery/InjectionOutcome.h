#pragma once

#include <QString>

namespace quillo {

/// What became of a delivered text.
struct InjectionOutcome {
    enum class Kind { copied, failed, pasted };

    /// It is on the pasteboard only; the message tells the user how to paste it.
    static InjectionOutcome copied(QString message) { return {Kind::copied, std::move(message)}; }
    static InjectionOutcome failed(QString message) { return {Kind::failed, std::move(message)}; }
    static InjectionOutcome pasted() { return {Kind::pasted, {}}; }

    bool operator==(const InjectionOutcome&) const = default;

    Kind kind;
    QString message; ///< Ready to show; empty for `pasted`.
};

} // namespace quillo
