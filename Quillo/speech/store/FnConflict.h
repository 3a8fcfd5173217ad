#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillo {

/// What the system itself does when Fn is pressed.
enum class FnConflict { inputSource, emoji, dictation };

inline constexpr std::array allFnConflicts{FnConflict::inputSource, FnConflict::emoji, FnConflict::dictation};

/// The stored form.
QString rawValue(FnConflict conflict);

/// The system's own Fn setting, where it can be read.
struct SystemFnUsage {
    static SystemFnUsage free() { return {}; }
    static SystemFnUsage taken(FnConflict conflict) { return {conflict}; }

    bool operator==(const SystemFnUsage&) const = default;

    std::optional<FnConflict> conflict; ///< None when Fn is free.
};

} // namespace quillo
