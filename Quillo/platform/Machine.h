#pragma once

#include "base/Signal.h"
#include "platform/ProcessID.h"

#include <QString>

#include <optional>

namespace quillo {

/// Why the user is away from Quillo.
enum class SuspendReason {
    sleep,
    display, ///< The screens are asleep.
    session, ///< Another user has the screen.
    lock,
};

/// The system is guarding what is typed.
struct SecureInput {
    bool isScreenLocked = false;
    std::optional<bool> isPasswordFieldFocused; ///< None when that cannot be told.
    std::optional<ProcessID> owner;             ///< Who asked for it, when known.
};

/// The computer and its user's presence. What cannot be told counts as awake, unlocked and open. No call
/// waits for another process. Main thread.
class Machine {
public:
    virtual ~Machine() = default;

    virtual bool isLidOpen() = 0;

    /// None while input is not guarded.
    virtual std::optional<SecureInput> secureInput() = 0;

    /// Keeps the machine from going to sleep for idleness while the result is held.
    virtual Cancellable keepAwake(const QString& reason) = 0;

    /// Both are empty when unknown.
    virtual QString hardwareModel() = 0;
    virtual QString systemVersion() = 0;

    Signal<SuspendReason> suspended;
    Signal<SuspendReason> resumed;
};

} // namespace quillo
