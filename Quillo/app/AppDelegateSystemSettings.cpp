/*
 * Follows which application is in front, to bring the user back after a visit to System Settings.
 * onAppActivated() notes whether the visit began from this application or a system prompt, and
 * when it was left; when System Settings quits, returnFromSystemSettings() decides from these
 * notes whether to raise a window. Workspace events are handled in posted tasks, while this
 * application's own activation is noted at once.
 */
#include "app/AppDelegate.h"
#include "app/windows/AppWindow.h"
#include "platform/Bundle.h"
#include "platform/Workspace.h"

#include <QGuiApplication>

namespace quillo {
namespace {

constexpr const char* systemSettingsIdentifier = "com.apple.systempreferences";

/// Quitting an application can put the next one in front a moment before it is gone.
constexpr auto recentDeparture = 1s;

} // namespace

void AppDelegate::subscribeToApplications() {
    const auto connection = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                                             [this](Qt::ApplicationState state) {
                                                 if (state == Qt::ApplicationActive)
                                                     onAppDidBecomeActive();
                                             });
    // The connection has no context object, so Qt would not end it when this object goes. Wrapped
    // like this, it is kept with the other subscriptions.
    cancellables_.emplace_back([connection] { QObject::disconnect(connection); });

    Workspace& workspace = platform_.workspace;
    // Seeded with the application in front now, so that the first activation has a previous one to
    // be compared with.
    frontApp_ = workspace.frontApplication().value_or(RunningApplication()).identifier;
    cancellables_.push_back(workspace.applicationActivated.connect(
        [this](const auto& application) { post([this, application] { onAppActivated(application); }); }));
    cancellables_.push_back(workspace.applicationTerminated.connect(
        [this](const auto& application) { post([this, application] { onAppTerminated(application); }); }));
}

void AppDelegate::onAppDidBecomeActive() {
    frontApp_ = platform_.bundle.identifier;
    // The user may be coming back from changing a grant.
    permissions_.refresh();
}

void AppDelegate::onAppActivated(const RunningApplication& application) {
    const QString previous = std::exchange(frontApp_, application.identifier);
    if (application.identifier == systemSettingsIdentifier) {
        // Coming from this application or the prompt gives true, coming from a browser gives
        // false. A new visit also clears the departure time of the last one.
        systemSettingsFromUs_ = previous == platform_.bundle.identifier || previous == systemPromptIdentifier;
        systemSettingsLeftAt_.reset();
        if (previous == systemPromptIdentifier)
            permissions_.noteSettingsOpenedFromPrompt();
    } else if (previous == systemSettingsIdentifier) {
        systemSettingsLeftAt_ = platform_.scheduler.now();
    }
}

void AppDelegate::onAppTerminated(const RunningApplication& application) {
    if (application.identifier == systemSettingsIdentifier)
        returnFromSystemSettings();
}

/// Takes the user back to the window that sent them there, unless they have turned to something else.
void AppDelegate::returnFromSystemSettings() {
    // Both notes are taken and cleared before any return, so one visit brings a window back at
    // most once.
    const bool wasFromUs = std::exchange(systemSettingsFromUs_, false);
    const auto leftAt = std::exchange(systemSettingsLeftAt_, std::nullopt);
    // If another application came to the front 0.3 s before this runs, that is under 1 s and
    // counts as part of quitting. After 5 s the user has moved on and is left alone.
    const bool hasJustLeft = leftAt && platform_.scheduler.now() - *leftAt < recentDeparture;
    if (!wasFromUs || (frontApp_ != systemSettingsIdentifier && !hasJustLeft))
        return;

    // The first wizard or settings window in the list is raised; others, such as the hotwords
    // window, are passed over.
    for (QWidget* shown : permissions_.windowOrder().shownWindows()) {
        if (shown == window(WindowKey::onboarding) || shown == window(WindowKey::settings)) {
            shown->raise();
            permissions_.bringAppToFront(shown);
            return;
        }
    }
}

} // namespace quillo
