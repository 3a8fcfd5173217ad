#pragma once

#include "base/Result.h"

namespace quillo {

struct SpeechEngineError {
    enum class Kind { modelMissing, createFailed, notReady };

    Kind kind;
    QString subject; ///< The file that is missing, or what could not be created.

    static SpeechEngineError modelMissing(const QString& name) { return {Kind::modelMissing, name}; }
    static SpeechEngineError createFailed(const QString& what) { return {Kind::createFailed, what}; }
    static SpeechEngineError notReady() { return {Kind::notReady}; }

    /// The text shown to the user.
    QString description() const;

    bool operator==(const SpeechEngineError&) const = default;
};

template <typename T>
using SpeechResult = Result<T, SpeechEngineError>;

} // namespace quillo
