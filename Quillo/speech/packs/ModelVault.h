#pragma once

#include "base/Bytes.h"
#include "platform/Bundle.h"
#include "platform/MemoryFiles.h"
#include "speech/SpeechEngineError.h"

#include <vector>

namespace quillo {

/// The path of a file in the bundle's folder of models; `modelMissing` when it is not there.
SpeechResult<QString> modelFileURL(const Bundle& bundle, const QString& name);

/// The models ship encrypted, as packs, and are plain only in memory. No state; any thread.
namespace ModelVault {

enum class Pack { recognizer = 0, punctuation = 1 };

QString fileName(Pack pack);

/// The recogniser's token table, which lies beside the packs as it is.
inline constexpr const char* tokenTableName = "r1.dat";

/// The plain model, wiped when it is released. `modelMissing` without the pack, and `createFailed`, with
/// the reason in the log, when it cannot be opened.
SpeechResult<std::unique_ptr<MemoryFile>> open(Pack pack, const Bundle& bundle, MemoryFiles& memoryFiles);

/// The contents of a pack that holds this model.
Result<QByteArray> seal(ByteSpan model);

/// The exclusive-or of the two, as long as the shorter.
std::vector<unsigned char> packKey(ByteSpan first, ByteSpan second);

} // namespace ModelVault

} // namespace quillo
