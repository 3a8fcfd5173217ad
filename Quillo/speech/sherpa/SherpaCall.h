#pragma once

#include "base/Result.h"
#include "speech/sherpa/SherpaApi.h"

#include <exception>
#include <memory>

namespace quillo {

/// Something that the library has made, with the call that frees it.
template <typename T>
using SherpaHandle = std::unique_ptr<const T, void (*)(const T*)>;

/// Every use of the library goes through here. Its C interface lets exceptions out, which become errors,
/// and another version of it would misread the configurations.
template <typename Call>
auto callSherpa(Call call) -> decltype(call()) {
    const QLatin1String version(SherpaOnnxGetVersionStr());
    if (version != QLatin1String(sherpaVersion))
        return failure(
            QString("sherpa-onnx is version %1, not %2").arg(version, QLatin1String(sherpaVersion)));
    try {
        return call();
    } catch (const std::exception& exception) {
        return failure(QString::fromUtf8(exception.what()).trimmed());
    }
}

} // namespace quillo
