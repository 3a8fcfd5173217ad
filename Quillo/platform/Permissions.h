#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace quillo {

enum class MicrophoneAccess { notDetermined, restricted, denied, authorized };

/// What the system lets Quillo do. Main thread unless said otherwise.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual MicrophoneAccess microphone() = 0;

    /// Accessibility: Quillo may swallow keys and post its own.
    virtual bool isTrustedForAccessibility() = 0;
    virtual bool canPostEvents() = 0;

    /// Input monitoring: Quillo may see the keys.
    virtual bool canListenToEvents() = 0;

    /// May show the system's prompt. `onAnswer` runs once, on any thread.
    virtual void requestMicrophone(std::function<void()> onAnswer) = 0;

    /// May show the system's prompt; returns at once.
    virtual void requestPostEventAccess() = 0;

    /// May show the system's prompt and block until it is answered. Any thread.
    virtual void requestListenEventAccess() = 0;

    /// Why no permission can make the hotkey work on this desktop, in words for the user; usually none.
    virtual std::optional<QString> unsupportedDesktopNotice() = 0;
};

} // namespace quillo
