#pragma once

#include "hud/components/Symbol.h"
#include "onboarding/views/Motion.h"

// Imitations of what the system is about to show. Their buttons and switches are only drawn.

namespace quillo {

struct Bundle;

// In PromptMocks.cpp.

struct SystemAlertMock {
    Symbol symbol;
    QString title;
    QString message;
    std::pair<QString, QString> buttons; ///< The pointer rests on the second.
};

SystemAlertMock microphonePrompt(const Bundle& bundle);
QWidget* systemAlertMock(const SystemAlertMock& alert);

/// The system's request for accessibility.
struct EventAccessPromptMock {
    QString windowTitle;
    Symbol badge; ///< On the padlock.
    QString title;
};

EventAccessPromptMock eventAccessPrompt();
QWidget* eventAccessPromptMock(const EventAccessPromptMock& prompt);

// In PrivacyMocks.cpp.

/// A pane of the privacy settings, in which Quillo's switch slides a few times and comes to rest on.
struct PrivacyListMock {
    QString pane;
    Motion motion; ///< Reduced, the switch is on from the start.
};

QWidget* privacyListMock(const PrivacyListMock& list);

/// A microphone that an administrator has locked.
QWidget* restrictedMock();

// In MenuBarMock.cpp.

/// Where Quillo lives once it is set up, and the system's notice of a new login item.
QWidget* menuBarMock();

} // namespace quillo
