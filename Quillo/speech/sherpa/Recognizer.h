#pragma once

#include "base/Samples.h"
#include "speech/sherpa/SherpaCall.h"
#include "speech/store/RecognitionLanguage.h"

namespace quillo {

/// A SenseVoice model in sherpa-onnx. One thread at a time.
class Recognizer {
public:
    /// The files are needed only during the call. The library still ends the process on a sound ONNX file
    /// that is some other model, which is why quillo-pack tries a model before it seals it.
    static Result<Recognizer> create(const QString& modelPath, const QString& tokensPath,
                                     RecognitionLanguage language);

    /// Half of the processors, within what helps.
    static int threadCount(int processors);

    /// The trimmed text; empty when nothing was heard.
    Result<QString> decode(SampleSpan samples) const;

private:
    explicit Recognizer(SherpaHandle<SherpaOnnxOfflineRecognizer> handle) : handle_(std::move(handle)) {}

    SherpaHandle<SherpaOnnxOfflineRecognizer> handle_;
};

} // namespace quillo
