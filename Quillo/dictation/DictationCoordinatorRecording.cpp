/*
 * Begins takes and tears them down. startRecording acts on the phase: idle begins a take if
 * mayRecord agrees, recording matters only in the tail, and most other phases explain the refusal.
 * What beginTake sets going, namely the timers, the muted output and the keep-awake activity, is
 * undone by stopTimers, which finish, discardRecording and handleRecorderInterruption all call.
 */
#include "dictation/DictationCoordinator.h"

#include "base/Translate.h"
#include "dictation/audio/AudioRecorder.h"
#include "dictation/audio/OutputMuter.h"
#include "hud/HUDController.h"
#include "hud/components/AppName.h"
#include "platform/Machine.h"
#include "platform/Permissions.h"
#include "platform/Workspace.h"
#include "speech/LongDictation.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

// maxLengthReached tells the user this limit as three minutes, so the two must change together.
constexpr auto longestTake = 180s;
constexpr auto previewInterval = 800ms;
constexpr auto microphoneNoticeTime = 2500ms;

QString microphoneUnavailable(const RecorderError& error) {
    return tr("麦克风不可用：") + error.description();
}

} // namespace

void DictationCoordinator::startRecording() {
    switch (phase_.get().kind) {
    case Phase::idle:
        if (mayRecord())
            beginTake();
        break;
    case Phase::recording:
        // In the tail the recorder is still running, so the take just goes on.
        if (pendingFinish_)
            resumeTake();
        break;
    case Phase::transcribing: break;
    case Phase::waitingForSetup: hud_->showNotice(tr("请先完成设置"), 1800ms); break;
    case Phase::loadingModel: hud_->showNotice(tr("模型加载中，请稍候"), 1800ms); break;
    case Phase::unavailable: hud_->showNotice(tr("识别引擎不可用：") + phase_.get().message, 3s); break;
    }
}

/// Tells the user why not.
bool DictationCoordinator::mayRecord() {
    // The engine can still be busy in the idle phase, for instance after a recognition timeout.
    if (engine_->pendingJobs() != 0) {
        hud_->showNotice(tr("上一句还在识别，请稍候"), 1800ms);
        return false;
    }
    const MicrophoneAccess access = platform_.permissions.microphone();
    if (access == MicrophoneAccess::notDetermined) {
        // The answer is not waited for: this press records nothing, and the user has to press
        // again.
        platform_.permissions.requestMicrophone([] {});
        hud_->showNotice(tr("请先允许麦克风权限"), 1800ms);
    } else if (access != MicrophoneAccess::authorized) {
        hud_->showNotice(tr("麦克风权限未开启，请在系统设置中允许「") + appDisplayName() + tr("」"), 3s);
    }
    return access == MicrophoneAccess::authorized;
}

void DictationCoordinator::beginTake() {
    // Comes first, so that a refused microphone leaves no phase, timer or muted output to undo.
    if (const auto started = recorder_->start(); !started) {
        hud_->showNotice(microphoneUnavailable(started.error()), microphoneNoticeTime);
        return;
    }
    // Taken after the microphone has opened, so the opening time is not part of the hold that
    // classifyRelease measures.
    pressedAt_ = now();
    if (const auto front = platform_.workspace.frontApplication())
        targetPID_ = front->pid;
    phase_.set({Phase::recording});
    hud_->showRecording(false);

    if (settings_.muteOutputWhileRecording.get())
        outputMuter_->muteIfNeeded();
    activity_ = platform_.machine.keepAwake(tr("语音输入"));
    maxTimer_ = platform_.scheduler.after(longestTake, [this] { maxLengthReached(); });

    // Previews asked for by an earlier take no longer match and are dropped.
    ++recordingSerial_;
    longDictation_->reset();
    engine_->nextPreviewAt = {};
    progressTimer_ = platform_.scheduler.every(previewInterval, [this] { previewTick(); });
}

void DictationCoordinator::resumeTake() {
    pendingFinish_.cancel();
    pressedAt_ = now();
    resumedInTail_ = true;
}

void DictationCoordinator::handleLevel(float level) {
    // A last level can arrive after the stop, when another display is up.
    if (hud_->model().mode.get() == HUDModel::Mode::recording)
        hud_->model().pushLevel(level);
}

void DictationCoordinator::handleRecorderInterruption(const std::optional<RecorderError>& refusal) {
    if (!isIn(Phase::recording))
        return;
    // The recorder has ended the take by itself.
    endGesture();
    stopTimers();
    longDictation_->reset();
    becomeIdle();
    // A microphone that the system refused only after the take had begun is told as at its beginning.
    if (refusal)
        hud_->showNotice(microphoneUnavailable(*refusal), microphoneNoticeTime);
    else
        hud_->showNotice(tr("麦克风反复切换，本次未识别，请再说一次"), 2s);
}

void DictationCoordinator::discardRecording() {
    endGesture();
    recorder_->stop();
    stopTimers();
    longDictation_->reset();
    becomeIdle();
    hud_->hide();
}

void DictationCoordinator::stopTimers() {
    maxTimer_.cancel();
    progressTimer_.cancel();
    outputMuter_->restore();
    activity_.cancel();
}

} // namespace quillo
