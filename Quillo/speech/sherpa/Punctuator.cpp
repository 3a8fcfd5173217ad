/*
 * Wraps sherpa-onnx's punctuation model, passing the calls through callSherpa and turning a null
 * handle into a failure.
 */
#include "speech/sherpa/Punctuator.h"

#include <QFile>

namespace quillo {

Result<Punctuator> Punctuator::create(const QString& modelPath) {
    // The config holds bare pointers, so this array has to live until the model is created.
    const QByteArray model = QFile::encodeName(modelPath);
    const SherpaOnnxOfflinePunctuationConfig config{
        .ct_transformer = model.constData(), .num_threads = 1, .debug = 0, .provider = "cpu"};
    return callSherpa([&]() -> Result<Punctuator> {
        const auto* handle = SherpaOnnxCreateOfflinePunctuation(&config);
        if (!handle)
            return failure("sherpa-onnx made no punctuation model");
        return Punctuator({handle, SherpaOnnxDestroyOfflinePunctuation});
    });
}

Result<QString> Punctuator::punctuate(const QString& text) const {
    return callSherpa([&]() -> Result<QString> {
        // The library allocated this text, so its own function frees it once the QString has
        // copied it.
        const SherpaHandle<char> punctuated(
            SherpaOfflinePunctuationAddPunct(handle_.get(), qUtf8Printable(text)),
            SherpaOfflinePunctuationFreeText);
        return QString::fromUtf8(punctuated.get()).trimmed();
    });
}

} // namespace quillo
