#pragma once

#include "linux/desktop/Bus.h"
#include "linux/desktop/StatusAreaWatch.h"
#include "platform/Desktop.h"

namespace quillo {

class LinuxDesktop final : public Desktop {
public:
    explicit LinuxDesktop(const QDBusConnection& userBus);

    bool openURL(const QUrl& url) override;
    bool openSettings(SettingsPane pane) override;
    void revealFile(const QString& path) override;
    bool prefersReducedMotion() override;
    Result<void> launchSuccessor() override;
    void terminate() override;

private:
    /// Calls the handler with the value of one of the portal's settings, and again when it changes.
    void watchSetting(const QString& group, const QString& key,
                      const std::function<void(const QVariant&)>& handler);

    const QDBusConnection userBus_;
    bool portalAllowsAnimation_ = true;
    StatusAreaWatch statusArea_;
    QObject context_;
};

} // namespace quillo
