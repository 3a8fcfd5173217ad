/*
 * Takes the overlay through a whole dictation, from the first second of recording to a long
 * notice. One model, one panel and one hand-driven clock serve all the pictures, so levels, text
 * and the locked state carry over from one to the next.
 */
#include "fakes/ManualScheduler.h"
#include "gallery/Gallery.h"
#include "hud/HUDHostingView.h"
#include "hud/HUDModel.h"

namespace quillo::test {
namespace {

const Album album("overlay", [](Camera& camera) {
    using Mode = HUDModel::Mode;
    ManualScheduler scheduler;
    HUDModel model;
    HUDHostingView panel(model, scheduler);
    const auto shoot = [&](const QString& name, const Mode& mode) {
        model.mode.set(mode);
        // No controller sizes the panel here, so it is fitted to its new content before each
        // picture.
        panel.resize(panel.sizeHint());
        camera.shoot(name, panel);
    };

    model.recordingStartedAt.set(scheduler.now());
    shoot("recording", {Mode::recording});

    scheduler.advance(7s);
    for (const float level :
         {0.002F, 0.01F, 0.05F, 0.2F, 0.1F, 0.02F, 0.06F, 0.3F, 0.4F, 0.15F, 0.08F, 0.25F})
        model.pushLevel(level);
    model.liveText.set("今天天气不错，我们去公园走走");
    shoot("live-text", {Mode::recording});

    // With the 7 s before, the recording is now 157 s old, which is 2:37 on its clock.
    scheduler.advance(150s);
    model.locked.set(true);
    model.liveText.set("…" + QString("这一句很长很长一直说到放不下").repeated(3));
    shoot("hands-free", {Mode::recording});

    shoot("recognising", {Mode::transcribing});
    shoot("notice", {Mode::message, "已取消"});
    shoot("long-notice",
          {Mode::message, QString("识别引擎不可用：缺少模型文件：<b>r1.pak</b>。").repeated(6)});
});

} // namespace
} // namespace quillo::test
