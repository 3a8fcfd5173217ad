#pragma once

#include "base/Lifetime.h"
#include "base/Scheduler.h"
#include "platform/Platform.h"
#include "platform/ProcessID.h"
#include "speech/store/FnConflict.h"

#include <functional>
#include <optional>

namespace quillo {

/// Finds out what the system itself does on Fn: from its setting, or else by watching one press for side
/// effects. Main thread.
class FnConflictDetector {
public:
    /// Only the final check can conclude that nothing happened.
    enum class Check { early, final };

    /// None when the system's setting cannot be read.
    static std::optional<SystemFnUsage> systemFnUsage(Keyboard& keyboard);

    explicit FnConflictDetector(const Platform& platform);

    /// For when Fn goes down. Starts a new generation; watches only if the setting cannot be read.
    void beginWatch();

    /// Looks for side effects after the delay, if the watch of that generation is still open then.
    void scheduleCheck(int generation, Check check, Duration delay);

    bool watching() const { return watching_; }
    int generation() const { return generation_; }

    /// At most once for a watch. None means that no side effect was seen.
    std::function<void(std::optional<FnConflict>)> onResult;

private:
    bool hasInputSourceChanged() const;
    void judgePalette(bool isOnScreen, Check check);
    void conclude(std::optional<FnConflict> conflict);
    void scanForPalette(std::function<void(bool)> onScanned);
    bool isCharacterPaletteOnScreen();

    const Platform platform_;
    int generation_ = 0;
    bool watching_ = false;
    bool sourceChanged_ = false;
    std::optional<QString> sourceAtPress_;
    std::optional<bool> paletteAtPress_;      ///< None until the scan made at the press has reported.
    std::optional<ProcessID> paletteProcess_; ///< Scan queue only.
    Cancellable observer_;
    Lifetime lifetime_;
    std::unique_ptr<SerialQueue> scanQueue_;
};

} // namespace quillo
