#pragma once

#include "hud/components/Text.h"

#include <optional>

// What the settings window says about the permissions and the hotkey, as plain functions of the state.

namespace quillo {

class AppSettings;
class PermissionCenter;

/// What stands under a row.
struct Notice {
    enum Kind { hint, warning, advice };
    enum Link { noLink, relaunchLink, keyboardSettingsLink };

    Kind kind = hint;
    Text text;
    Link link = noLink;

    bool operator==(const Notice&) const = default;
};

/// What stands at the end of a permission's row.
struct PermissionControl {
    enum Kind { nothing, granted, button };

    Kind kind = nothing;
    QString buttonTitle;

    bool operator==(const PermissionControl&) const = default;
};

PermissionControl microphoneControl(const PermissionCenter& permissions);
PermissionControl accessibilityControl(const PermissionCenter& permissions);
PermissionControl inputMonitoringControl(const PermissionCenter& permissions);

std::optional<Notice> microphoneNotice(const PermissionCenter& permissions);
std::optional<Notice> accessibilityHelp(const PermissionCenter& permissions);
std::optional<Notice> inputMonitoringHelp(const PermissionCenter& permissions);

/// The one thing most worth knowing about the choice of hotkey.
std::optional<Notice> hotkeyNotice(const PermissionCenter& permissions, const AppSettings& settings);

} // namespace quillo
