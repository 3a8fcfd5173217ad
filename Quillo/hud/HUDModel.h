#pragma once

#include "base/Published.h"
#include "base/Time.h"

#include <QString>

#include <array>
#include <optional>

namespace quillo {

/// What the overlay shows. `HUDController` writes it; the overlay and the wizard observe it. Main thread
/// only.
class HUDModel {
public:
    struct Mode {
        enum Kind { message, hidden, recording, transcribing };

        bool operator==(const Mode&) const = default;
        bool operator==(Kind other) const { return kind == other; }

        Kind kind = hidden;
        QString text; ///< Of a `message`.
    };

    /// The meter's history, oldest first, each from `restingLevel` to 1.
    using Levels = std::array<double, 12>;
    static constexpr double restingLevel = 0.05;
    static Levels restingLevels();

    HUDModel();

    Published<Mode> mode;
    Published<bool> locked; ///< The recording is hands-free.
    Published<Levels> levels;
    Published<QString> liveText;
    Published<std::optional<TimePoint>> recordingStartedAt;

    /// Any of the above has been assigned.
    Signal<> changed;

    /// Adds a peak level of the microphone to the meter, in place of the oldest.
    void pushLevel(float level);

private:
    template <typename T>
    Published<T> property(T initial);
};

} // namespace quillo
