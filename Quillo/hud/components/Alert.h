#pragma once

#include <QStringList>

#include <optional>

class QWidget;

namespace quillo {

class WindowSystem;

/// All plain text.
struct Alert {
    QString message;
    QString informativeText;
    QStringList buttons; ///< The first is the default; Esc and closing the alert choose the last.

    bool operator==(const Alert&) const = default;
};

/// Brings the alert to the front, over `parent` if there is one, and waits for the user while the event
/// loop runs. Returns the index of the chosen button; none when the application is ending, which takes the
/// alert down unanswered.
std::optional<int> runAlert(WindowSystem& windowSystem, const Alert& alert, QWidget* parent = nullptr);

} // namespace quillo
