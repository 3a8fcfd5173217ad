#pragma once

#include "platform/Platform.h"

#include <QUrl>

#include <utility>
#include <vector>

namespace quillo {

class AppSettings;

using FeedbackItems = std::vector<std::pair<QString, QString>>;

/// The machine, the hotkey, the microphone in use and the recognition language.
FeedbackItems diagnosticItems(const Platform& platform, const AppSettings& settings);

/// The feedback page with the versions and the diagnostic items in its fragment, which a browser does not
/// send to the server.
QUrl feedbackURL(const Platform& platform, const AppSettings& settings);

} // namespace quillo
