/*
 * Carries settings into the running parts: the hotkey monitor, the recorder, the engine and the
 * correction tables. followSettings makes the subscriptions and keeps them in cancellables_;
 * recorder settings are applied on a later turn, the others directly. Loading a model takes the
 * phase from loadingModel to idle or unavailable, and wantsHotkey decides whether
 * updateHotkeyMonitor rearms or stops the monitor.
 */
#include "dictation/DictationCoordinator.h"

#include "dictation/audio/AudioRecorder.h"
#include "dictation/hotkey/HotkeyMonitor.h"
#include "hud/HUDController.h"
#include "platform/Permissions.h"
#include "speech/SpeechEngine.h"
#include "speech/store/AppSettings.h"
#include "speech/text/CommonWordCorrector.h"
#include "speech/text/TextPipeline.h"

namespace quillo {
namespace {

constexpr auto loadRetryDelay = 1s;

/// Whether the assignment changed anything.
template <typename T>
bool changeTo(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

} // namespace

void DictationCoordinator::followSettings() {
    const auto keep = [this](Cancellable subscription) { cancellables_.push_back(std::move(subscription)); };
    keep(settings_.hotkey.onChange([this](HotkeyChoice choice) { hotkeyChoiceChanged(choice); }));
    keep(settings_.language.onSet([this](RecognitionLanguage language) { languageChanged(language); }));

    // On a later turn, so that settings which change together are read together.
    const auto reapply = [this](const auto&) {
        // Three settings changed in one turn post three runs, but changeTo leaves the later ones
        // nothing to do.
        platform_.scheduler.post(lifetime_.guard([this] { applyRecorderSettings(); }));
    };
    keep(settings_.keepMicWarm.onSet(reapply));
    keep(settings_.preferBuiltInMic.onSet(reapply));
    keep(settings_.hotkeyChosen.onSet(reapply));
    keep(settings_.micDeviceUID.onSet(reapply));

    keep(settings_.hotkeyChosen.onChange([this](bool) { hotkeyChosenChanged(); }));

    // The corrections run between the release and the paste, where there is no time to build their tables.
    const auto warmUpHotwords = [this](const QStringList& lines) {
        TextPipeline::warmUp(*warmUpQueue_, lines);
    };
    const auto warmUpCommonWords = [this](bool isOn) {
        if (isOn)
            CommonWordCorrector::warmUp(*warmUpQueue_);
    };
    keep(settings_.hotwords.onChange(warmUpHotwords));
    keep(settings_.commonWordCorrection.onSet(warmUpCommonWords));
    // The subscriptions report later changes; what is stored already needs this first run.
    warmUpHotwords(settings_.hotwords.get());
    warmUpCommonWords(settings_.commonWordCorrection.get());
}

void DictationCoordinator::hotkeyChoiceChanged(HotkeyChoice choice) {
    hotkey_->setChoice(choice);
    // The finding belonged to the former choice. keyConflicts can stay, being stored by choice.
    settings_.fnConflict.set(std::nullopt);
}

void DictationCoordinator::languageChanged(RecognitionLanguage language) {
    // While setup is pending nothing loads here; ensureModelLoaded reads the language when it is
    // called.
    if (!isIn(Phase::waitingForSetup))
        loadModel(language);
}

void DictationCoordinator::hotkeyChosenChanged() {
    updateHotkeyMonitor();
}

void DictationCoordinator::loadModel(RecognitionLanguage language) {
    // An older request that is still put off must not come after this one.
    deferredLoad_.cancel();
    // A running take keeps its model. The request tries again after a second, and a newer one
    // cancels it, so only the language chosen last is loaded.
    if (phase_.get().isDictating()) {
        deferredLoad_ = platform_.scheduler.after(loadRetryDelay, [this, language] { loadModel(language); });
        return;
    }
    // Set before the load, so that it cannot overwrite the phase its callback reports.
    phase_.set({Phase::loadingModel});
    engine_->load(language, [this](const SpeechResult<void>& loaded) {
        phase_.set(loaded ? Phase{Phase::idle} : Phase{Phase::unavailable, loaded.error().description()});
    });
    // This thread has nothing else to do before the first press.
    hud_->warmUp();
}

void DictationCoordinator::ensureModelLoaded() {
    if (isIn(Phase::waitingForSetup) || isIn(Phase::unavailable))
        loadModel(settings_.language.get());
}

void DictationCoordinator::applyRecorderSettings() {
    if (changeTo(recorder_->preferBuiltIn, settings_.preferBuiltInMic.get()))
        recorder_->scheduleRebuild();
    if (changeTo(recorder_->preferredUID, settings_.micDeviceUID.get()))
        recorder_->scheduleRebuild();
    // An idle microphone stays open only with the user's wish, a chosen hotkey and the permission
    // together.
    setWantsWarm(settings_.keepMicWarm.get() && settings_.hotkeyChosen.get() &&
                 platform_.permissions.microphone() == MicrophoneAccess::authorized);
}

void DictationCoordinator::setWantsWarm(bool wanted) {
    if (changeTo(recorder_->wantsWarm, wanted))
        recorder_->updateWarmCapture();
}

// Held means held back here, not pressed: while it is set, wantsHotkey is false and the monitor is
// stopped.
void DictationCoordinator::setHotkeyHeld(bool held) {
    if (changeTo(hotkeyHeld_, held))
        updateHotkeyMonitor();
}

void DictationCoordinator::updateHotkeyMonitor() {
    if (wantsHotkey()) {
        rearmHotkey();
    } else {
        // Comes before the stop, because a take under way would get no release from a stopped
        // monitor.
        cancel();
        hotkey_->stop();
    }
}

void DictationCoordinator::rearmHotkey() {
    // A restart forgets the held key, and the take would never see its release.
    if (wantsHotkey() && !isIn(Phase::recording))
        hotkey_->start();
}

bool DictationCoordinator::wantsHotkey() const {
    return settings_.hotkeyChosen.get() && !hotkeyHeld_;
}

} // namespace quillo
