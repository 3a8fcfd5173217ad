#pragma once

#include "settings/FittedView.h"

#include <functional>

namespace quillo {

class AppSettings;

/// The hotword window's content: 520 wide, and as tall as it makes itself. Every edit is stored at once,
/// so `onDone` has only the window to close. The settings must outlive it.
class HotwordsView : public FittedView {
public:
    HotwordsView(AppSettings& settings, std::function<void()> onDone);
};

} // namespace quillo
