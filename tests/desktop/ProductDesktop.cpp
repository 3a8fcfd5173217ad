/*
 * Drives the real Quillo executable as a user would: it writes the settings file, starts the
 * program, presses keys, plays sound and watches the overlay. Settings must be written before
 * `launch`, and `waitUntilReady` must follow it before any dictation; `launchReady` does all three
 * in order. Failed waits throw with what Quillo wrote to its error output.
 */
#include "desktop/ProductDesktop.h"

#include "desktop/TestApplications.h"

#include "support/Files.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"
#include "support/WaitUntil.h"

#include <QJsonDocument>

#include <csignal>
#include <stdexcept>

namespace quillo::test {
namespace {

/// No layout gives it a meaning, so applications ignore it; to Quillo it is another key like any.
constexpr auto deadKey = static_cast<PhysicalKey>(248);

} // namespace

QJsonObject ProductDesktop::finishedSetup(const QJsonObject& changes) {
    QJsonObject defaults{{"onboardingDone", true},
                         {"microphoneVerified", true},
                         {"hotkeyChosen", true},
                         {"hotkey", "rightControl"},
                         {"loginItemConsent", false}};
    // Given values replace the defaults of the same name, and other keys are added.
    for (const QString& key : changes.keys())
        defaults[key] = changes[key];
    return defaults;
}

// A Quillo still running must exit with code 0 when asked to terminate, so each test that leaves
// it running also checks a clean shutdown. One that a test has already ended is not judged here.
ProductDesktop::~ProductDesktop() {
    if (!quillo || !quillo->isRunning())
        return;
    quillo->sendSignal(SIGTERM);
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
}

void ProductDesktop::writeDefaults(const QJsonObject& defaults) const {
    writeFile(configPath("quillo/defaults.json"), QJsonDocument(defaults).toJson());
}

QJsonObject ProductDesktop::readDefaults() const {
    const QString path = configPath("quillo/defaults.json");
    return QFile::exists(path) ? QJsonDocument::fromJson(readFile(path)).object() : QJsonObject();
}

void ProductDesktop::launch(const QStringList& arguments, const ChildProcess::Environment& environment) {
    // A previous instance is ended first, because `emplace` destroys the old process object.
    quillo.emplace(tree.executable(), arguments, environment);
}

void ProductDesktop::waitUntilReady() {
    // Tried again and again, since presses before Quillo listens have no effect. Each try waits
    // half a second for the red dot.
    const auto pressStartsRecording = [this] {
        keyboard.press(hotkey);
        const bool records =
            waitUntil([this] { return overlay.display() == Overlay::Display::recording; }, 500ms);
        // Tapped while the hotkey is down, so the trial is a key combination and not a plain hold
        // as in `dictate`.
        keyboard.tap(deadKey);
        keyboard.release(hotkey);
        // A Quillo that has exited ends the wait early instead of using up the 90 seconds; the
        // check below then reports it.
        return records || !quillo->isRunning();
    };
    if (!waitUntil(pressStartsRecording, 90s) || !quillo->isRunning())
        giveUp("the hotkey starts no recording");
    // The last trial's overlay must be gone, or the next `hold` could take it for its own.
    waitForOverlay(Overlay::Display::hidden);
}

void ProductDesktop::launchReady(const QJsonObject& changes) {
    writeDefaults(finishedSetup(changes));
    launch();
    waitUntilReady();
}

void ProductDesktop::hold() {
    keyboard.press(hotkey);
    // Waits for the recording to show before returning, so that words said next are not lost.
    waitForOverlay(Overlay::Display::recording);
}

void ProductDesktop::goHandsFree() {
    keyboard.tap(hotkey);
    keyboard.tap(hotkey);
    waitForOverlay(Overlay::Display::handsFree);
}

void ProductDesktop::say(const QString& words) {
    sound.play(toneSpeech(words));
}

void ProductDesktop::dictate(const QString& words) {
    hold();
    say(words);
    keyboard.release(hotkey);
}

void ProductDesktop::dictateThenSwitchTo(const TestApplication& other, const QString& words) {
    hold();
    say(words);
    // The focus moves while the hotkey is still held, so the dictation begins in one application
    // and ends in another.
    other.focus();
    keyboard.release(hotkey);
}

void ProductDesktop::waitForOverlay(Overlay::Display wanted) {
    if (!waitUntil([&] { return overlay.display() == wanted; }))
        giveUp(QString("the overlay shows %1, not %2").arg(int(overlay.display())).arg(int(wanted)));
}

void ProductDesktop::giveUp(const QString& reason) {
    throw std::runtime_error((reason + "; Quillo wrote: " + quillo->errors()).toStdString());
}

} // namespace quillo::test
