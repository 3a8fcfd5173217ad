#pragma once

#include <QString>

namespace quillo {

/// Why the microphone side cannot deliver audio.
struct RecorderError {
    enum class Kind { startFailed, noInputDevice, converterUnavailable };

    Kind kind;
    QString message; ///< For `startFailed` only.

    static RecorderError startFailed(const QString& message) { return {Kind::startFailed, message}; }
    static RecorderError noInputDevice() { return {Kind::noInputDevice}; }
    static RecorderError converterUnavailable() { return {Kind::converterUnavailable}; }

    /// The text shown to the user.
    QString description() const;

    bool operator==(const RecorderError&) const = default;
};

} // namespace quillo
