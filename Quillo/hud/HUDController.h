#pragma once

#include "base/Lifetime.h"
#include "base/Scheduler.h"
#include "hud/HUDModel.h"

#include <memory>

namespace quillo {

class HUDHostingView;
class WindowSystem;

/// Owns, places, shows and hides the overlay near the bottom of the screen. Main thread only.
class HUDController {
public:
    HUDController(Scheduler& scheduler, WindowSystem& windowSystem);
    ~HUDController();

    HUDModel& model() { return model_; }
    const HUDModel& model() const { return model_; }

    /// Loads the fonts and makes the window, unseen, so that the first `show` is as quick as any other.
    void warmUp();

    /// Both call off a scheduled hide.
    void show(const HUDModel::Mode& mode);
    void hide();

    /// Hides whatever is shown by then.
    void scheduleHide(Duration delay);

    void showNotice(const QString& text, Duration duration);

    /// Starts the recording display afresh, unless a running one is turning hands-free.
    void showRecording(bool locked);

    /// Shows the end of the text under the recording display; ignored in any other mode.
    void setLiveText(const QString& text);

private:
    HUDHostingView& panel();
    void position();
    void repositionIfModeUnchanged(const HUDModel::Mode& mode);
    void repositionIfRecording();
    void hideTimerFired();

    Scheduler& scheduler_;
    WindowSystem& windowSystem_;
    HUDModel model_;
    std::unique_ptr<HUDHostingView> panel_;
    Cancellable hideWork_;
    Lifetime lifetime_;
};

} // namespace quillo
