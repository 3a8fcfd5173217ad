/*
 * Walks the setup wizard through its steps and pictures the states a user can meet there:
 * microphone permission and test, accessibility, practice, a conflict over the fn key, and launch.
 * Each function opens a wizard of its own, then changes its fakes or model between pictures, so a
 * picture builds on those before it in the same function. The number that starts a picture's name
 * is the step it belongs to.
 */
#include "gallery/Gallery.h"
#include "support/Widgets.h"
#include "support/Wizard.h"

#include <cmath>

namespace quillo::test {
namespace {

using Mode = HUDModel::Mode;

// A wizard with a camera. It starts with right Control as the hotkey, so that the fn conflict
// appears only where a scene chooses fn itself.
struct Scene : Wizard {
    explicit Scene(Camera& camera) : camera(camera) { settings.hotkey.set(HotkeyChoice::rightControl); }

    /// Once the footer is armed and the practice field has the keyboard.
    void shoot(const QString& name) {
        present(*view);
        // This time adds up over a scene: every picture moves the wizard's clock on by 450 ms.
        scheduler.advance(450ms);
        camera.shoot(name, *view);
    }

    Camera& camera;
};

void shootMicrophonePermission(Camera& camera) {
    Scene scene(camera);
    scene.setMicrophoneAccess(MicrophoneAccess::notDetermined);
    scene.open(OnboardingStep::mic);
    scene.shoot("1-not-asked");
    scene.setMicrophoneAccess(MicrophoneAccess::denied);
    scene.shoot("1-denied");
    scene.setMicrophoneAccess(MicrophoneAccess::restricted);
    click(*scene.view, "第 2 条：不保存录音");
    // Stops the carousel on the promise just chosen; otherwise the time that shoot() lets pass
    // could move it on.
    click(*scene.view, "暂停轮播隐私承诺");
    scene.shoot("1-restricted");
}

void shootMicrophoneTest(Camera& camera) {
    Scene scene(camera);
    scene.open(OnboardingStep::mic);
    scene.speak(0.004F);
    scene.shoot("1-listening");
    // The faint level of 0.004 has not changed since the last picture; only time passes, 3 s here
    // and 450 ms in shoot().
    scene.scheduler.advance(3s);
    scene.shoot("1-quiet");
    scene.model().chooseAnotherMicrophone();
    scene.shoot("1-help");
    scene.audio.unplug(FakeAudioSystem::microphone);
    scene.shoot("1-failed");
    scene.audio.plugIn({2, "unnamed"});
    // The new device has to be plugged in before the settings can choose it.
    scene.settings.micDeviceUID.set("unnamed");
    scene.shoot("1-unnamed-device");
    scene.speak(0.08F);
    scene.shoot("1-heard");
}

void shootAccessibility(Camera& camera) {
    Scene scene(camera);
    scene.setHotkeyAccess(false);
    scene.open(OnboardingStep::permissions);
    scene.shoot("2-not-asked");
    scene.model().requestAccessibility();
    scene.shoot("2-prompt-shown");
    scene.scheduler.advance(11s);
    scene.shoot("2-asked");
}

void shootPractice(Camera& camera) {
    Scene scene(camera);
    HUDModel& hud = scene.hud;
    scene.open(OnboardingStep::permissions);
    scene.shoot("2-ready");
    // The overlay's model is set directly, so no recording or recognition has to run for the
    // wizard to show these modes.
    hud.mode.set({Mode::recording});
    scene.shoot("2-recording");
    // Two swells of sound: squaring keeps the sine positive, so block 0 gives 0, block 3 about
    // 0.28, block 5 about 0.006 and block 8 about 0.30.
    for (int block = 0; block < 12; ++block)
        hud.pushLevel(0.3F * std::pow(std::sin(0.6F * static_cast<float>(block)), 2.0F));
    hud.liveText.set("在的，我正在试一个新的语音输入工具");
    scene.shoot("2-live-text");
    hud.mode.set({Mode::transcribing});
    scene.shoot("2-transcribing");
    hud.mode.set(
        {Mode::message, "识别引擎不可用：缺少模型文件：r1.pak。请在菜单栏重新加载，或重新安装后再试一次"});
    scene.shoot("2-notice");
    hud.mode.set({Mode::hidden});
    scene.model().practice.set("你好");
    scene.shoot("2-filled");
    scene.model().practice.set(QString("在的，我正在试一个新的语音输入工具。").repeated(7));
    scene.model().openHotkeyList();
    scene.shoot("2-long-text-and-keys");
}

void shootFnConflict(Camera& camera) {
    Scene scene(camera);
    scene.settings.hotkey.set(HotkeyChoice::fn);
    // Set before the wizard opens, together with the hotkey, so that the conflict exists from the
    // start.
    scene.keyboard.systemFnAction = Keyboard::FnAction::showEmoji;
    scene.open(OnboardingStep::permissions);
    scene.shoot("2-fn-conflict");
    scene.model().openHotkeyList();
    scene.shoot("2-fn-conflict-and-keys");
}

void shootLaunch(Camera& camera) {
    Scene scene(camera);
    scene.open(OnboardingStep::launch);
    scene.shoot("3-launch");
}

const Album album("onboarding", [](Camera& camera) {
    shootMicrophonePermission(camera);
    shootMicrophoneTest(camera);
    shootAccessibility(camera);
    shootPractice(camera);
    shootFnConflict(camera);
    shootLaunch(camera);
});

} // namespace
} // namespace quillo::test
