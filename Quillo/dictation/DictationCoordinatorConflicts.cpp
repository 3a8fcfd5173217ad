/*
 * Stores what is known of other uses of the hotkey and tells the user about a new clash. Both
 * result handlers drop answers for a hotkey that is no longer chosen, write the rest to the
 * settings and start announceKeyConflict when a clash is new. That method polls by rescheduling
 * itself, with its counters passed along as arguments.
 */
#include "dictation/DictationCoordinator.h"

#include "base/Translate.h"
#include "dictation/hotkey/FnConflictDetector.h"
#include "hud/HUDController.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

// The notice waits for a quiet moment, and gives up when none comes.
constexpr auto tickInterval = 500ms;
// Counted in ticks: 5 × 500 ms asks for 2.5 s of quiet, and 60 × 500 ms gives up after 30 s.
constexpr int quietTicks = 5;
constexpr int lastTick = 60;

} // namespace

void DictationCoordinator::handleFnConflictResult(std::optional<FnConflict> seen) {
    if (settings_.hotkey.get() != HotkeyChoice::fn)
        return;
    // Read before the write below, which would hide that the clash is new.
    const auto stored = settings_.fnConflict.get();
    const auto found = isFnUsageKnown() ? std::nullopt : seen;
    settings_.fnConflict.setIfChanged(found);
    if (found && !stored)
        announceKeyConflict(0, 0);
}

void DictationCoordinator::handleKeyConflictResult(HotkeyChoice choice, ConflictingProcesses processes) {
    if (choice != settings_.hotkey.get())
        return;
    if (isFnUsageKnown())
        processes.clear();
    // Asked before the new list is stored and before it is moved from, or new could not be told
    // from old.
    const bool isNew = !processes.empty() && !settings_.liveKeyConflicts(choice);

    KeyConflicts conflicts = settings_.keyConflicts.get();
    if (processes.empty())
        conflicts.erase(rawValue(choice));
    else
        conflicts[rawValue(choice)] = std::move(processes);
    if (conflicts == settings_.keyConflicts.get())
        return;
    settings_.keyConflicts.set(std::move(conflicts));
    if (isNew)
        announceKeyConflict(0, 0);
}

/// The hotkey is Fn and the system says what it does with it, which beats anything inferred from watching.
bool DictationCoordinator::isFnUsageKnown() const {
    return settings_.hotkey.get() == HotkeyChoice::fn &&
           FnConflictDetector::systemFnUsage(platform_.keyboard).has_value();
}

bool DictationCoordinator::hasKeyConflict() const {
    if (isFnUsageKnown())
        return false;
    const HotkeyChoice choice = settings_.hotkey.get();
    return (choice == HotkeyChoice::fn && settings_.fnConflict.get()) || settings_.liveKeyConflicts(choice);
}

void DictationCoordinator::announceKeyConflict(int idleTicks, int tick) {
    if (tick >= lastTick || !hasKeyConflict())
        return;
    if (idleTicks >= quietTicks) {
        hud_->showNotice(tr("快捷键冲突，请到菜单栏图标 → 设置换一个快捷键"), 3s);
        return;
    }
    const auto nextTick = [this, idleTicks, tick] {
        // One busy tick starts the count again: idle, idle, busy leaves 0, not 2.
        announceKeyConflict(isIn(Phase::idle) ? idleTicks + 1 : 0, tick + 1);
    };
    platform_.scheduler.after(tickInterval, lifetime_.guard(nextTick)).detach();
}

} // namespace quillo
