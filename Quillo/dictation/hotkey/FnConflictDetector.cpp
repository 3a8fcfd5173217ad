/*
 * Tells what the system does on Fn, from its setting if that can be read, and otherwise by
 * comparing the state at a press with the state some time later. beginWatch() records the input
 * source and starts a scan for the character palette; scheduled checks then look for a change in
 * either. The generation number ties checks and scan results to their press, so those of an
 * earlier one are dropped. A watch ends with a result, or silently when the palette's first state
 * rules out a verdict.
 */
#include "dictation/hotkey/FnConflictDetector.h"

#include "platform/Keyboard.h"
#include "platform/Workspace.h"

#include <algorithm>

namespace quillo {

std::optional<SystemFnUsage> FnConflictDetector::systemFnUsage(Keyboard& keyboard) {
    const auto action = keyboard.fnAction();
    if (!action)
        return std::nullopt;
    switch (*action) {
    case Keyboard::FnAction::nothing: return SystemFnUsage::free();
    case Keyboard::FnAction::switchInputSource: return SystemFnUsage::taken(FnConflict::inputSource);
    case Keyboard::FnAction::showEmoji: return SystemFnUsage::taken(FnConflict::emoji);
    case Keyboard::FnAction::startDictation: return SystemFnUsage::taken(FnConflict::dictation);
    }
    // A value that matches no case counts as unreadable, so beginWatch() starts a watch for it.
    return std::nullopt;
}

// The observer stays connected for good, but a change of input source is noted only during a
// watch.
FnConflictDetector::FnConflictDetector(const Platform& platform)
    : platform_(platform),
      observer_(platform.keyboard.inputSourceChanged.connect([this] { sourceChanged_ |= watching_; })),
      scanQueue_(platform.scheduler.makeQueue("com.tarnwick.quillo.fnconflict")) {}

void FnConflictDetector::beginWatch() {
    // Raised even when no watch follows, so that checks left over from an earlier press find a
    // different number and stop.
    ++generation_;
    watching_ = !systemFnUsage(platform_.keyboard);
    if (!watching_)
        return;
    sourceChanged_ = false;
    sourceAtPress_ = platform_.keyboard.inputSourceID();
    paletteAtPress_.reset();
    scanForPalette([this](bool isOnScreen) { paletteAtPress_ = isOnScreen; });
}

void FnConflictDetector::scheduleCheck(int generation, Check check, Duration delay) {
    const auto run = [this, generation, check] {
        if (generation != generation_ || !watching_)
            return;
        if (hasInputSourceChanged())
            conclude(FnConflict::inputSource);
        else
            scanForPalette([this, check](bool isOnScreen) { judgePalette(isOnScreen, check); });
    };
    platform_.scheduler.after(delay, lifetime_.guard(run)).detach();
}

bool FnConflictDetector::hasInputSourceChanged() const {
    if (sourceChanged_)
        return true;
    const auto source = platform_.keyboard.inputSourceID();
    // An input source that could not be read, at the press or now, is not taken for a change.
    return sourceAtPress_ && source && source != sourceAtPress_;
}

void FnConflictDetector::judgePalette(bool isOnScreen, Check check) {
    // A palette that was open already, or may have been, says nothing about Fn.
    const bool wasAbsent = paletteAtPress_ && !*paletteAtPress_;
    // A newly opened palette settles the matter at either check. An early check that sees none
    // leaves the watch open, and a final one without a usable first scan closes it without calling
    // onResult.
    if (wasAbsent && isOnScreen)
        conclude(FnConflict::emoji);
    else if (wasAbsent && check == Check::final)
        conclude(std::nullopt);
    else if (check == Check::final)
        watching_ = false;
}

void FnConflictDetector::conclude(std::optional<FnConflict> conflict) {
    watching_ = false;
    if (onResult)
        onResult(conflict);
}

/// The answer is dropped unless the present watch is still open when it arrives.
void FnConflictDetector::scanForPalette(std::function<void(bool)> onScanned) {
    scanQueue_->async([this, generation = generation_, onScanned = std::move(onScanned)] {
        const bool isOnScreen = isCharacterPaletteOnScreen();
        platform_.scheduler.post(lifetime_.guard([this, generation, onScanned, isOnScreen] {
            if (generation == generation_ && watching_)
                onScanned(isOnScreen);
        }));
    });
}

bool FnConflictDetector::isCharacterPaletteOnScreen() {
    const auto isPalette = [this](ProcessID pid) {
        return platform_.workspace.processName(pid) == QStringLiteral("CharacterPalette");
    };
    const auto owners = platform_.workspace.windowOwners();
    // The remembered process is checked by name again, since the system can give its number to
    // another program. If it still is the palette, only its windows matter and the other owners'
    // names need no lookup.
    if (paletteProcess_ && isPalette(*paletteProcess_))
        return std::ranges::find(owners, *paletteProcess_) != owners.end();
    const auto palette = std::ranges::find_if(owners, isPalette);
    paletteProcess_ = palette == owners.end() ? std::nullopt : std::optional(*palette);
    return paletteProcess_.has_value();
}

} // namespace quillo
