/*
 * The queue's half of the engine: it loads the two models and runs them. loadModels makes the
 * recogniser, then the punctuation model, then warms both up; decode and addPunctuation use
 * whatever is loaded at that moment. The recogniser is required, whereas without punctuation the
 * text simply stays as it was recognised.
 */
#include "speech/SpeechEngine.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "speech/TextPostProcessor.h"
#include "speech/packs/ModelVault.h"
#include "speech/sherpa/Punctuator.h"
#include "speech/sherpa/Recognizer.h"

namespace quillo {
namespace {

/// The user is told what failed; why it did goes beside the library's own diagnostics.
auto libraryFailure(const QString& reason, const SpeechEngineError& error) {
    logLine(reason, "sherpa-onnx");
    return failure(error);
}

} // namespace

SpeechResult<void> SpeechEngine::loadModels(RecognitionLanguage language) {
    // loadedLanguage_ is set only once a recogniser exists, so a match means there is one to keep.
    // Punctuation that failed earlier is tried again even then.
    auto result = loadedLanguage_ == language ? SpeechResult<void>() : loadRecognizer(language);
    if (result) {
        if (const auto loaded = loadPunctuation(); !loaded)
            logLine("标点模型不可用，降级为无标点: " + loaded.error().description());
        warmUp();
    }
    // Loading goes through several times a model's size, and the earlier recogniser has just been freed.
    memoryFiles_.returnFreedMemory();
    return result;
}

SpeechResult<void> SpeechEngine::loadRecognizer(RecognitionLanguage language) {
    const auto model = ModelVault::open(ModelVault::Pack::recognizer, bundle_, memoryFiles_);
    if (!model)
        return failure(model.error());
    const auto tokensPath = modelFileURL(bundle_, ModelVault::tokenTableName);
    if (!tokensPath)
        return failure(tokensPath.error());
    // The decrypted file is held by model until this function returns, so it is still there while
    // the library reads its path.
    auto created = Recognizer::create((*model)->path(), *tokensPath, language);
    if (!created)
        return libraryFailure(created.error(), SpeechEngineError::createFailed(tr("识别模型")));
    // Replaced only after every step that can fail, which leaves the earlier recogniser and its
    // language together after an error.
    recognizer_ = std::make_unique<Recognizer>(std::move(*created));
    loadedLanguage_ = language;
    return {};
}

SpeechResult<void> SpeechEngine::loadPunctuation() {
    if (punctuation_)
        return {};
    const auto model = ModelVault::open(ModelVault::Pack::punctuation, bundle_, memoryFiles_);
    if (!model)
        return failure(model.error());
    auto created = Punctuator::create((*model)->path());
    if (!created)
        return libraryFailure(created.error(), SpeechEngineError::createFailed(tr("标点模型")));
    punctuation_ = std::make_unique<Punctuator>(std::move(*created));
    return {};
}

void SpeechEngine::warmUp() {
    // One second is well above the shortest input Recognizer::decode passes on; anything below
    // that would return early and warm nothing. The result does not matter.
    recognizer_->decode(Samples(speechSampleRate));
    if (punctuation_)
        punctuation_->punctuate("你好");
}

SpeechResult<QString> SpeechEngine::decode(SampleSpan samples) {
    if (!recognizer_)
        return failure(SpeechEngineError::notReady());
    const auto text = recognizer_->decode(samples);
    if (!text)
        return libraryFailure(text.error(), SpeechEngineError::notReady());
    return *text;
}

std::optional<QString> SpeechEngine::addPunctuation(const QString& text) {
    using namespace TextPostProcessor;
    if (loadedLanguage_ == RecognitionLanguage::en || !punctuation_ || !hasContentRegex().isFoundIn(text))
        return std::nullopt;
    // A failed call and an empty answer are treated alike: the caller gets nothing and keeps its
    // own text.
    const QString punctuated = punctuation_->punctuate(stripPunctuation(text)).value_or(QString());
    if (punctuated.isEmpty())
        return std::nullopt;
    // Should the model return "3。5", this makes it "3.5" again.
    return dotBetweenAlphanumericsRegex().replaceAll(punctuated, ".");
}

} // namespace quillo
