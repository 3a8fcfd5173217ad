#pragma once

#include "speech/store/WordReplacement.h"

#include <QStringList>

#include <optional>

namespace quillo {
class SerialQueue;
}

/// The road from what the recogniser heard to what is delivered.
namespace quillo::TextPipeline {

/// The settings of the same names.
struct Options {
    QStringList hotwords;
    WordReplacements replacements;
    bool commonWordCorrection = false;
    bool trimTrailingPeriod = true;
};

/// Runs every stage. `bundle` identifies the application that receives the text. The result may be empty.
QString postProcess(const QString& transcript, const std::optional<QString>& bundle, const Options& options);

/// What the common-word correction must leave alone: hotwords, their aliases, and what replacements look for.
QStringList protectedWords(const Options& options);

/// Has the queue prepare what the hotword correction needs, for these lines too, so that the user's next
/// sentence does not wait for it. Call it at start-up, also without any hotwords, and when they have changed.
/// The common-word correction has a warm-up of its own.
void warmUp(SerialQueue& queue, const QStringList& hotwords);

} // namespace quillo::TextPipeline
