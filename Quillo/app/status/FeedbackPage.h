#pragma once

#include "platform/Platform.h"

#include <QString>

#include <utility>
#include <vector>

namespace quillo {

class AppSettings;

using FeedbackItems = std::vector<std::pair<QString, QString>>;

/// The machine, the hotkey, the microphone in use and the recognition language.
FeedbackItems diagnosticItems(const Platform& platform, const AppSettings& settings);

/// "feedback" and the versions and the diagnostic items, each as "&name=value": the fragment of the feedback
/// page, which a browser does not send to the server.
QString feedbackFragment(const Platform& platform, const AppSettings& settings);

} // namespace quillo
