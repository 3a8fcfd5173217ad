/*
 * Reduces modifier events to single press and release reports for the chosen hotkey. Events come
 * from a HotkeyTap or, if none can be installed, from a modifier monitor; both end in
 * handleFlags(), which compares them with the held state. A timer, application launches and waking
 * from sleep trigger checks that repair the tap and drop the monitor once the tap works. start()
 * and stop() can alternate, and the tap object is kept between them.
 */
#include "dictation/hotkey/HotkeyMonitor.h"

#include "dictation/hotkey/HotkeyActivity.h"
#include "dictation/hotkey/HotkeyKeys.h"
#include "dictation/hotkey/HotkeyTap.h"
#include "platform/Machine.h"
#include "platform/Workspace.h"

namespace quillo {
namespace {

constexpr auto healthCheckInterval = 120s;

/// An application that has just launched may take a while before it disturbs the tap.
constexpr std::array retakeDelays{3s, 10s};

} // namespace

HotkeyMonitor::HotkeyMonitor(const Platform& platform, HotkeyChoice choice)
    : platform_(platform), choice_(choice) {}

HotkeyMonitor::~HotkeyMonitor() {
    stop();
}

void HotkeyMonitor::start() {
    stop();
    running_ = true;
    // A tap kept from an earlier run is reused if it can be enabled or reinstalled; otherwise a
    // new one is built, with the fallback behind it.
    if (!tap_ || !tap_->ensureInstalled())
        installTap();
    installReleaseObservers();
    installRetakeObservers();
}

void HotkeyMonitor::stop() {
    running_ = false;
    setDown(false);
    removeFallbackMonitors();
    if (tap_)
        tap_->disable();
    rivalObservers_.clear();
    retakeTimer_.cancel();
    pendingRetakes_.clear();
    stopWatchingInput();
    releaseObserver_.cancel();
}

void HotkeyMonitor::setChoice(HotkeyChoice choice) {
    if (choice == choice_)
        return;
    // Done before the switch, because later events are judged by the new choice's keys and flags.
    reportDown(false);
    choice_ = choice;
    if (tap_)
        tap_->setChoice(choice);
}

void HotkeyMonitor::setWatchesInput(bool watches) {
    if (!watches)
        stopWatchingInput();
    else if (!watchesInput())
        startWatchingInput();
}

void HotkeyMonitor::handleFlags(KeyCode keyCode, ModifierFlags flags) {
    if (!running_)
        return;
    // With right Option chosen, a Shift event that still carries the option flag changes nothing,
    // while one without it ends the hold.
    const HotkeyKeys& keys = HotkeyKeys::of(choice_);
    if (keys.contains(keyCode))
        reportDown(keys.isDown(flags));
    else if (!keys.hasGenericFlag(flags))
        reportDown(false); // The hotkey's own release may have been missed.
}

void HotkeyMonitor::handleInputEvent(const KeyEvent& event) {
    if (!event.isRepeat && !HotkeyKeys::of(choice_).contains(event.keyCode) && onOtherKey)
        onOtherKey(event.keyCode);
}

void HotkeyMonitor::reportDown(bool isDown) {
    if (isDown == isDown_)
        return;
    // The state changes before the callback runs, so a callback that calls back into the monitor
    // finds it up to date.
    setDown(isDown);
    if (const auto& report = isDown ? onPress : onRelease)
        report();
}

void HotkeyMonitor::setDown(bool isDown) {
    if (std::exchange(isDown_, isDown) != isDown)
        HotkeyActivity::shared().isDown.setIfChanged(isDown);
}

void HotkeyMonitor::cancelHeld() {
    // Uses setDown() and not reportDown(), so the owner hears onCancel instead of onRelease and
    // can tell an abandoned hold from a finished one.
    setDown(false);
    if (onCancel)
        onCancel();
}

void HotkeyMonitor::installTap() {
    tap_ = std::make_unique<HotkeyTap>(
        platform_, choice_,
        lifetime_.guard([this](KeyCode keyCode, ModifierFlags flags) { handleFlags(keyCode, flags); }));
    // The tap object stays even when this fails, so checkTap() can try again later, for instance
    // after a permission has been granted.
    if (!tap_->install())
        installFallbackMonitors();
}

void HotkeyMonitor::installFallbackMonitors() {
    fallbackMonitor_ = platform_.keyboard.watchModifiers(
        [this](const KeyEvent& event) { handleFlags(event.keyCode, event.flags); });
}

void HotkeyMonitor::removeFallbackMonitors() {
    fallbackMonitor_.cancel();
}

void HotkeyMonitor::installReleaseObservers() {
    releaseObserver_ = platform_.machine.suspended.connect([this](SuspendReason) { cancelHeld(); });
}

void HotkeyMonitor::installRetakeObservers() {
    rivalObservers_.push_back(
        platform_.workspace.applicationLaunched.connect([this](const RunningApplication&) { retakeTap(); }));
    rivalObservers_.push_back(platform_.machine.resumed.connect([this](SuspendReason reason) {
        // Other kinds of suspension end without a retake; the regular health check still covers
        // them.
        if (reason == SuspendReason::sleep)
            retakeTap();
    }));
    retakeTimer_ = platform_.scheduler.every(healthCheckInterval, [this] { checkTap(); });
}

void HotkeyMonitor::retakeTap() {
    // Starts the delays over: launches at 0 s and 2 s leave checks at 5 s and 12 s.
    pendingRetakes_.clear();
    for (const auto delay : retakeDelays)
        pendingRetakes_.push_back(platform_.scheduler.after(delay, [this] { checkTap(); }));
}

void HotkeyMonitor::checkTap() {
    // Replacing the tap under a held key would lose its release.
    if (tap_ && running_ && !isDown_ && tap_->ensureInstalled())
        removeFallbackMonitors();
}

void HotkeyMonitor::startWatchingInput() {
    inputMonitor_ = platform_.keyboard.watchInput([this](const KeyEvent& event) { handleInputEvent(event); },
                                                  [this] {
                                                      if (onMouseDown)
                                                          onMouseDown();
                                                  });
}

void HotkeyMonitor::stopWatchingInput() {
    inputMonitor_.cancel();
}

} // namespace quillo
