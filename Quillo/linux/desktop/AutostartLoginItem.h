#pragma once

#include "linux/system/LinuxBundle.h"
#include "platform/LoginItem.h"

namespace quillo {

/// An entry in the desktop's autostart folder that starts this very executable. One that starts another copy
/// of Quillo is not found; one that starts some other program is none of Quillo's.
class AutostartLoginItem final : public LoginItem {
public:
    /// autostart/quillo.desktop in the user's configuration folder.
    static QString standardPath();

    /// Where the user's desktop lets them switch the entry back on, as the words "在「…」中允许" of a
    /// sentence. `desktops` is the value of XDG_CURRENT_DESKTOP.
    static QString whereToAllow(const QString& desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP"));

    explicit AutostartLoginItem(QString executable = executablePath(), QString entryPath = standardPath());

    Status status() const override;

    /// An entry that the user has switched off in the desktop's settings stays off.
    Result<void> registerItem() override;
    Result<void> unregisterItem() override;

private:
    const QString executable_;
    const QString entryPath_;
};

} // namespace quillo
