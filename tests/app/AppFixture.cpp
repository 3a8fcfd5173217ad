/*
 * Drives a whole AppDelegate on the fake platform. What a test does to it, such as launching,
 * reopening or choosing a menu item, ends in settle(), so that the queued consequences are visible
 * when the call returns. The delegate exists only from launch() on, and the accessors that read
 * from it need that call first. Stored settings and permissions belong to the fixture instead and
 * outlive each delegate, which makes a second launch() a restart.
 */
#include "AppFixture.h"

#include "app/status/StatusItem.h"
#include "hud/HUDController.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/OnboardingView.h"
#include "support/ToneSpeech.h"

#include <QCoreApplication>
#include <QLayout>

namespace quillo::test {

AppFixture::AppFixture() {
    bundle.resourcesPath = toneResourcesPath();
}

void AppFixture::storeFinishedSetup() {
    for (const char* key : {"onboardingDone", "microphoneVerified", "hotkeyChosen"})
        defaults.set(key, true);
}

void AppFixture::launch(const QStringList& arguments) {
    if (app)
        app->applicationWillTerminate();
    // Assigning alone would build the new delegate while the old one still lives, and both would
    // then act on the same platform.
    app.reset();
    app = std::make_unique<AppDelegate>(platform, QStringList{"quillo"} + arguments);
    app->applicationDidFinishLaunching();
    settle();
}

void AppFixture::reopen(const QStringList& arguments) {
    desktop.reopened.send(QStringList{"quillo"} + arguments);
    settle();
}

void AppFixture::refreshPermissions() {
    app->permissions().refresh();
    settle();
}

void AppFixture::settle() {
    // Twice, since handling the toolkit's events can queue new work on the scheduler.
    scheduler.runPending();
    QCoreApplication::processEvents();
    scheduler.runPending();
}

bool AppFixture::startDictating() {
    keyboard.press(Key::fn);
    settle();
    return phase() == Phase::recording;
}

bool AppFixture::hotkeyWorks() {
    const bool hasStarted = startDictating();
    // Cancelled before the key goes up, so that the release finds no take to finish and deliver.
    coordinator().cancel();
    keyboard.release(Key::fn);
    scheduler.advance(1s);
    return hasStarted;
}

QString AppFixture::notice() {
    return coordinator().hud().model().mode.get().text;
}

QStringList AppFixture::shownWindows() {
    QStringList titles;
    for (const QWidget* window : app->permissions().windowOrder().shownWindows())
        titles.append(window->windowTitle());
    return titles;
}

std::optional<OnboardingStep> AppFixture::wizardStep() {
    return app->window(WindowKey::onboarding) ? std::optional(wizard().state().step) : std::nullopt;
}

// The wizard has to be open. Its view is the first item of the window's layout, and a view of
// another type makes the cast throw.
OnboardingModel& AppFixture::wizard() {
    QWidget* view = app->window(WindowKey::onboarding)->layout()->itemAt(0)->widget();
    return dynamic_cast<OnboardingView&>(*view).model();
}

QMenu& AppFixture::statusMenu() {
    QMenu& menu = app->statusItem()->menu();
    // Announces the menu as a real opening would, which gives it the chance to bring its rows up
    // to date.
    Q_EMIT menu.aboutToShow();
    return menu;
}

// Takes the first submenu it meets, so the microphones have to stay ahead of any other submenu.
QMenu& AppFixture::microphoneMenu() {
    for (const QAction* action : statusMenu().actions()) {
        if (QMenu* submenu = action->menu()) {
            Q_EMIT submenu->aboutToShow();
            return *submenu;
        }
    }
    throw std::runtime_error("the status menu has no submenu");
}

// The text has to match exactly. A disabled item counts as missing, and the error then lists the
// rows, where it stands in brackets.
void AppFixture::choose(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            settle();
            return;
        }
    }
    throw std::runtime_error(("cannot choose " + text + " among " + rowsOf(menu).join(", ")).toStdString());
}

QStringList rowsOf(const QMenu& menu) {
    QStringList rows;
    for (const QAction* action : menu.actions()) {
        const QString text = (action->isChecked() ? "✓" : "") + action->text();
        // A row that is both checked and disabled reads "(✓…)", with the mark inside the brackets.
        rows.append(action->isSeparator() ? "-" : action->isEnabled() ? text : '(' + text + ')');
    }
    return rows;
}

} // namespace quillo::test
