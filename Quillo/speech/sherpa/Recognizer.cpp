/*
 * Wraps sherpa-onnx's offline recogniser for a SenseVoice model. create checks both files before
 * the library sees them, then builds the recogniser for one language. decode makes a new stream
 * for each recording, feeds it all the samples at once and reads back the trimmed text, so nothing
 * carries over between recordings.
 */
#include "speech/sherpa/Recognizer.h"

#include "base/MappedFile.h"
#include "speech/sherpa/TokenTable.h"

#include <QFile>
#include <QThread>

#include <algorithm>

namespace quillo {
namespace {

constexpr int featureDimension = 80;

/// The model's first input is seven frames of 25 ms, 10 ms apart. Given less, the library reads past its
/// buffer.
constexpr std::size_t shortestInput = 400 + 6 * 160;

Result<void> checkFiles(const QString& modelPath, const QString& tokensPath) {
    const auto model = MappedFile::open(modelPath);
    if (!model)
        return failure("the model cannot be read: " + model.error());
    const auto tokens = MappedFile::open(tokensPath);
    if (!tokens)
        return failure("the token table cannot be read: " + tokens.error());
    // The size comes from the model's own metadata, so that the token table is checked against the
    // model it will serve.
    const auto size = vocabularySize(model->bytes());
    if (!size)
        return failure("the model is no ONNX file with a vocab_size");
    return checkTokenTable(tokens->bytes(), *size);
}

} // namespace

Result<Recognizer> Recognizer::create(const QString& modelPath, const QString& tokensPath,
                                      RecognitionLanguage language) {
    if (const auto checked = checkFiles(modelPath, tokensPath); !checked)
        return failure(checked.error());

    // These three arrays own the strings that config points to, and must outlive the creation
    // below.
    const QByteArray model = QFile::encodeName(modelPath);
    const QByteArray tokens = QFile::encodeName(tokensPath);
    const QByteArray languageCode = rawValue(language).toUtf8();
    const SherpaOnnxOfflineRecognizerConfig config{
        .sample_rate = speechSampleRate,
        .feature_dim = featureDimension,
        .tokens = tokens.constData(),
        .num_threads = threadCount(QThread::idealThreadCount()),
        .debug = 0,
        .provider = "cpu",
        .sense_voice = {.model = model.constData(), .language = languageCode.constData(), .use_itn = 1},
        .decoding_method = "greedy_search",
    };
    return callSherpa([&]() -> Result<Recognizer> {
        const auto* handle = SherpaOnnxCreateOfflineRecognizer(&config);
        if (!handle)
            return failure("sherpa-onnx made no recogniser");
        return Recognizer({handle, SherpaOnnxDestroyOfflineRecognizer});
    });
}

int Recognizer::threadCount(int processors) {
    // Half the processors, within limits: 1 gives 2, 6 gives 3 and 16 gives 4.
    return std::clamp(processors / 2, 2, 4);
}

Result<QString> Recognizer::decode(SampleSpan samples) const {
    // 400 + 6 * 160 = 1360 samples. A shorter recording is no error; it yields empty text.
    if (samples.size() < shortestInput)
        return QString();
    // The library takes the count as a 32-bit int, and the cast below would garble a larger one.
    if (!std::in_range<std::int32_t>(samples.size()))
        return failure("the recording is too long");
    return callSherpa([&]() -> Result<QString> {
        const SherpaHandle<SherpaOnnxOfflineStream> stream(SherpaOnnxCreateOfflineStream(handle_.get()),
                                                           SherpaOnnxDestroyOfflineStream);
        if (!stream)
            return failure("sherpa-onnx made no stream");
        SherpaOnnxAcceptWaveformOffline(stream.get(), speechSampleRate, samples.data(),
                                        static_cast<std::int32_t>(samples.size()));
        SherpaOnnxDecodeOfflineStream(handle_.get(), stream.get());
        // Declared after the stream, the result is destroyed before it.
        const SherpaHandle<SherpaOnnxOfflineRecognizerResult> result(
            SherpaOnnxGetOfflineStreamResult(stream.get()), SherpaOnnxDestroyOfflineRecognizerResult);
        // fromUtf8 makes an empty string of a null pointer, so a missing result reads as no text.
        return QString::fromUtf8(result ? result->text : nullptr).trimmed();
    });
}

} // namespace quillo
