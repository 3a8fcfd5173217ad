#pragma once

#include "fakes/ManualScheduler.h"
#include "linux/system/MemfdFiles.h"
#include "speech/SpeechEngine.h"
#include "support/CapturedLog.h"
#include "support/Testing.h"
#include "support/ToneResources.h"
#include "support/ToneSpeech.h"

namespace quillo::test {

/// The real engine and library with the tone models, on the manual clock.
struct EngineFixture : testing::Test {
    /// A text as it is, and an error as "error: " and its description.
    static QString shown(const SpeechResult<QString>& result) {
        return result ? *result : "error: " + result.error().description();
    }

    /// "ready", or the error as `shown` gives it.
    QString load(RecognitionLanguage language = RecognitionLanguage::auto_) {
        QString outcome = "no completion";
        engine.load(language, [&](const auto& result) {
            outcome = shown(result.map([] { return QString("ready"); }));
        });
        scheduler.runPending();
        return outcome;
    }

    QString transcribe(const Samples& samples) {
        QString outcome = "no completion";
        engine.transcribe(samples, [&](const auto& result) { outcome = shown(result); });
        scheduler.runPending();
        return outcome;
    }

    CapturedLog log;
    ToneResources resources;
    Bundle bundle{.resourcesPath = resources.path()};
    ManualScheduler scheduler;
    MemfdFiles memoryFiles;
    SpeechEngine engine{scheduler, bundle, memoryFiles};
};

} // namespace quillo::test
