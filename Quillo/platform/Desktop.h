#pragma once

#include "base/Published.h"
#include "base/Result.h"
#include "base/Signal.h"

#include <QStringList>

class QUrl;

namespace quillo {

enum class SettingsPane {
    microphonePrivacy,
    accessibilityPrivacy,
    inputMonitoringPrivacy,
    soundInput,
    keyboard
};

enum class Appearance { light, dark };

/// The desktop's own programs and preferences, and its requests to Quillo. Main thread.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Each tells whether something could be started for it.
    virtual bool openURL(const QUrl& url) = 0;
    virtual bool openSettings(SettingsPane pane) = 0;

    /// Shows the file in the file manager.
    virtual void revealFile(const QString& path) = 0;

    virtual bool prefersReducedMotion() = 0;

    /// Starts a new Quillo that takes over once this one has ended.
    virtual Result<void> launchSuccessor() = 0;

    /// Ends the event loop, after which Quillo shuts down and exits with 0.
    virtual void terminate() = 0;

    /// How the user wants windows to look. Only the desktop assigns it.
    Published<Appearance> appearance{Appearance::light};

    /// Turns true, for good, once a panel can show status icons. At login that is often after Quillo's start.
    Published<bool> hasStatusArea;

    /// The user has started Quillo again; these are that launch's arguments.
    Signal<const QStringList&> reopened;
};

} // namespace quillo
