/*
 * Brings a recognition result to the user as text. handleTranscript becomes idle, reports a failed
 * or empty result, and passes the corrected text to deliver, which inserts it when the take's
 * target is still the front application and otherwise puts it on the pasteboard. Both ways report
 * through handleCopyOutcome, though a successful paste says nothing.
 */
#include "dictation/DictationCoordinator.h"

#include "base/Translate.h"
#include "dictation/delivery/TextInjector.h"
#include "hud/HUDController.h"
#include "platform/Workspace.h"
#include "speech/TextPostProcessor.h"
#include "speech/store/AppSettings.h"
#include "speech/text/TextPipeline.h"

namespace quillo {

void DictationCoordinator::handleTranscript(const SpeechResult<QString>& result) {
    // Copied first, so that the rest uses this take's target whatever becoming idle does to the
    // member.
    const std::optional<ProcessID> target = targetPID_;
    becomeIdle();
    if (!result) {
        hud_->showNotice(tr("识别失败：") + result.error().description(), 2500ms);
        return;
    }
    const QString text = postProcess(*result, target);
    if (!TextPostProcessor::hasContentRegex().isFoundIn(text)) {
        hud_->showNotice(tr("没听清，请再说一次"), 1200ms);
        return;
    }
    // The notice that the take was cut off hides itself, once there has been time to read it.
    if (hud_->model().mode.get() != HUDModel::Mode::message)
        hud_->hide();
    // Comes after the hide above, because deliver can show a notice at once and the hide would
    // remove it.
    deliver(text, target);
}

QString DictationCoordinator::postProcess(const QString& transcript, std::optional<ProcessID> target) const {
    const auto application = target ? platform_.workspace.application(*target) : std::nullopt;
    // An application that is not found or has no identifier counts as none, not as one with an
    // empty name.
    const bool hasBundle = application && !application->identifier.isEmpty();
    return TextPipeline::postProcess(transcript,
                                     hasBundle ? std::optional(application->identifier) : std::nullopt,
                                     {.hotwords = settings_.hotwords.get(),
                                      .replacements = settings_.replacements.get(),
                                      .commonWordCorrection = settings_.commonWordCorrection.get(),
                                      .trimTrailingPeriod = settings_.trimTrailingPeriod.get()});
}

void DictationCoordinator::deliver(const QString& text, std::optional<ProcessID> target) {
    const auto front = platform_.workspace.frontApplication();
    // A take without a target never matches here, since an empty optional equals no pid, so its
    // text goes to the pasteboard.
    if (front && front->pid == target) {
        injector_->insert(text, lifetime_.guard([this](const auto& outcome) { injectionFinished(outcome); }));
    } else if (injector_->copyToPasteboard(text)) {
        handleCopyOutcome(InjectionOutcome::copied(tr("已切换应用，文字已复制，请按 ⌘V 粘贴")));
    } else {
        handleCopyOutcome(InjectionOutcome::failed(tr("写入剪贴板失败，请再说一次")));
    }
}

void DictationCoordinator::injectionFinished(const InjectionOutcome& outcome) {
    if (outcome.kind != InjectionOutcome::Kind::pasted)
        handleCopyOutcome(outcome);
}

void DictationCoordinator::handleCopyOutcome(const InjectionOutcome& outcome) {
    // A paste is judged a second later, when the overlay may belong to the next take.
    if (isIn(Phase::idle))
        hud_->showNotice(outcome.message, 2500ms);
}

} // namespace quillo
