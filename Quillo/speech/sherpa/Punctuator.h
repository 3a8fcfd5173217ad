#pragma once

#include "speech/sherpa/SherpaCall.h"

namespace quillo {

/// A CT-Transformer punctuation model in sherpa-onnx. One thread at a time.
class Punctuator {
public:
    /// The file is needed only during the call.
    static Result<Punctuator> create(const QString& modelPath);

    /// The text with marks added, trimmed; empty when the model gives nothing.
    Result<QString> punctuate(const QString& text) const;

private:
    explicit Punctuator(SherpaHandle<SherpaOnnxOfflinePunctuation> handle) : handle_(std::move(handle)) {}

    SherpaHandle<SherpaOnnxOfflinePunctuation> handle_;
};

} // namespace quillo
