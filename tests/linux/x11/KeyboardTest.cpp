/*
 * Checks what an X server, an application's window and the hotkey monitor make of the same key
 * strokes. Keys go in through the fixture's user; takeEvents then gives what the window logged and
 * takeReports what the monitor told, and the two are held against each other. In the window's log
 * + is a press, - a release, and a C in front means that Control was already down. Further
 * connections play the desktop, a menu or a rival program. After a direct change to the monitor
 * the tests call catchUp before they send the next key.
 */
#include "KeyboardFixture.h"

#include <QDir>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <xcb/xinput.h>

#include <barrier>
#include <csignal>
#include <random>

namespace quillo::test {
namespace {

using enum PhysicalKey;
using testing::IsEmpty;

struct X11KeyboardTest : KeyboardFixture {
    /// The tap thread answers nothing meanwhile, as on a machine that is short of memory.
    void whileStalled(const Task& act) {
        // Shared, because the tap thread may still be on its way out of the second wait when this
        // function returns; the copy in the task keeps the barrier alive until then.
        const auto stall = std::make_shared<std::barrier<>>(2);
        keyboard.performOnTapThread([stall] {
            stall->arrive_and_wait();
            stall->arrive_and_wait();
        });
        // The first meeting proves that the tap thread is inside the task before act begins. The
        // second lets it go, so act must not wait for anything that this thread has to answer.
        stall->arrive_and_wait();
        act();
        stall->arrive_and_wait();
    }

    KeyLogger window{display};
};

/// How often the tap thread has gone to sleep.
int tapThreadSleeps() {
    for (const QFileInfo& task : QDir("/proc/self/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(task.filePath() + "/status");
        // A thread may end between the listing and this line. Its file then cannot be read, and
        // the empty status matches no name.
        const QString status = file.open(QFile::ReadOnly) ? file.readAll() : "";
        // The kernel counts a voluntary switch whenever a thread blocks. The line break before the
        // searched word keeps it from matching inside nonvoluntary_ctxt_switches.
        if (status.startsWith("Name:\thotkey-tap"))
            return status.section("\nvoluntary_ctxt_switches:", 1).section('\n', 0, 0).toInt();
    }
    // A zero here would let a comparison of two counts succeed without any thread having been
    // measured.
    throw std::runtime_error("there is no tap thread");
}

// The grab matches exactly these modifiers, so one for Control alone does not fire while a lock is
// on. The server refuses it if another client already holds the same combination, hence the
// checked request.
bool grabKey(const x11::Connection& program, PhysicalKey key, std::uint16_t modifiers) {
    return program.succeeded(xcb_grab_key_checked(program.get(), false, program.root(), modifiers,
                                                  static_cast<xcb_keycode_t>(key), XCB_GRAB_MODE_ASYNC,
                                                  XCB_GRAB_MODE_ASYNC));
}

// Polls one event at a time and drops those of other types on the way, so a later call cannot find
// what this one has passed over.
bool receives(const x11::Connection& program, std::uint8_t type) {
    return waitUntil([&] {
        const x11::Owned<xcb_generic_event_t> event(xcb_poll_for_event(program.get()));
        return event && x11::typeOf(*event) == type;
    });
}

TEST_F(X11KeyboardTest, AHotkeyAloneIsReportedAndKeptFromTheApplication) {
    for (const auto& [choice, key] : allHotkeys) {
        choose(choice);
        // The second tap shows that the first left nothing behind, neither a grabbed keyboard nor
        // a hold that counts as still open.
        user.tap(key);
        user.tap(key);
        EXPECT_EQ(takeEvents(window), "") << rawValue(choice);
        EXPECT_EQ(takeReports(), "press release press release") << rawValue(choice);
    }
}

TEST_F(X11KeyboardTest, WorksWithTheLocksOnAndAfterTheKeyHasMoved) {
    user.tap(capsLock);
    user.tap(numLock);
    user.tap(rightControl);
    // Both locks stay on for the hotkey's tap. They are part of the modifier state in X, so a grab
    // for the bare key alone would miss it here.
    EXPECT_EQ(takeEvents(window), "+Caps_Lock -Caps_Lock +Num_Lock -Num_Lock");
    EXPECT_EQ(takeReports(), "press release");

    // The option swaps the right Super and right Control keys. The hotkey goes with the meaning:
    // the key in the Super position is now reported, and the one in the Control position reaches
    // the window as Super_R.
    setLayout("fr -option ctrl:swap_rwin_rctl");
    user.tap(rightSuper);
    user.tap(rightControl);
    EXPECT_EQ(takeEvents(window), "+Super_R -Super_R");
    EXPECT_EQ(takeReports(), "press release");
}

TEST_F(X11KeyboardTest, ShortcutsReachTheApplicationAndAreReportedEvenIfQuilloWasBusy) {
    user.tap({rightControl, c});
    user.tap({rightControl, leftShift, c});
    // The hotkey's press is withheld, but c arrives with Control in its state, and so does the
    // release of Control_R, since X notes the state from before each event. With Shift the same
    // key logs as a capital C.
    EXPECT_EQ(takeEvents(window), "C+c C-c C-Control_R C+Shift_L C+C C-C C-Shift_L C-Control_R");
    EXPECT_EQ(takeReports(), "press key release press key release");

    setLayout("de");
    choose(HotkeyChoice::rightOption);
    user.tap({rightAlt, q});
    // On the German layout right Alt and q give @. The window must get that character and not a
    // plain q, although the press of the right Alt key itself was withheld.
    EXPECT_EQ(takeEvents(window), "+at -at -ISO_Level3_Shift");
    EXPECT_EQ(takeReports(), "press key release");
}

TEST_F(X11KeyboardTest, TheDesktopsShortcutsStillWork) {
    const x11::Connection coreDesktop;
    ASSERT_TRUE(grabKey(coreDesktop, q, XCB_MOD_MASK_CONTROL));
    const x11::Connection xinputDesktop;
    const std::uint32_t control = XCB_MOD_MASK_CONTROL;
    const std::uint32_t presses = XCB_INPUT_XI_EVENT_MASK_KEY_PRESS;
    // A client has to announce its version of the input extension before it may use the version 2
    // requests, such as the grab below.
    xinputDesktop.ask(xcb_input_xi_query_version, xcb_input_xi_query_version_reply, 2, 1);
    xinputDesktop.ask(xcb_input_xi_passive_grab_device, xcb_input_xi_passive_grab_device_reply,
                      XCB_CURRENT_TIME, xinputDesktop.root(), XCB_NONE, static_cast<xcb_keycode_t>(a),
                      XCB_INPUT_DEVICE_ALL_MASTER, 1, 1, XCB_INPUT_GRAB_TYPE_KEYCODE, XCB_GRAB_MODE_ASYNC,
                      XCB_GRAB_MODE_ASYNC, false, &presses, &control);

    for (const PhysicalKey key : {q, a}) {
        user.press(rightControl);
        user.tap(key);
        // The key q is grabbed in the core protocol and arrives as a plain key press; a is grabbed
        // through the input extension, whose events come wrapped as generic ones.
        EXPECT_TRUE(key == q ? receives(coreDesktop, XCB_KEY_PRESS)
                             : receives(xinputDesktop, XCB_GE_GENERIC));
        user.release(rightControl);
        EXPECT_EQ(takeReports(), "press key release");
    }
    // Releases of modifiers may reach the window, but no press may: both shortcuts belong to the
    // desktop.
    EXPECT_THAT(takeEvents(window).toStdString(), testing::Not(testing::HasSubstr("+")));
    EXPECT_THAT(user.keysDown(), IsEmpty());
}

TEST_F(X11KeyboardTest, ADesktopShortcutThatIsOverBeforeQuilloAnswersIsNotTypedAsALetter) {
    const x11::Connection desktop;
    ASSERT_TRUE(grabKey(desktop, q, XCB_MOD_MASK_CONTROL));
    // The whole chord is over before the tap thread can react, so a key passed on at that point
    // would come without the Control that made it a shortcut.
    whileStalled([this] { user.tap({rightControl, q}); });
    EXPECT_TRUE(receives(desktop, XCB_KEY_PRESS));
    EXPECT_EQ(takeReports(), "press key release");
    // The text +q is also found in C+q, so the letter is ruled out with and without Control.
    EXPECT_THAT(takeEvents(window).toStdString(), testing::Not(testing::HasSubstr("+q")));
    EXPECT_THAT(user.keysDown(), IsEmpty());
}

/// Menus and the dragging of windows give up when they cannot have the keyboard.
TEST_F(X11KeyboardTest, AClickDuringTheHoldFreesTheKeyboardAndLosesNoKey) {
    const x11::Connection menu;
    user.press(rightControl);
    ASSERT_EQ(takeReports("press"), "press");
    user.click(1);
    ASSERT_EQ(takeReports("click"), "click");
    // The server answers with another status while some other client has the keyboard grabbed.
    // Success therefore shows that the click made the tap let go, although the hotkey is still
    // down.
    EXPECT_EQ(menu.ask(xcb_grab_keyboard, xcb_grab_keyboard_reply, false, menu.root(), XCB_CURRENT_TIME,
                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)
                  ->status,
              XCB_GRAB_STATUS_SUCCESS);
    user.release(rightControl);
    EXPECT_EQ(takeReports(), "release");
    // The menu has to give the keyboard back, or the second half would start with the keys going
    // to it.
    ASSERT_TRUE(menu.succeeded(xcb_ungrab_keyboard_checked(menu.get(), XCB_CURRENT_TIME)));

    user.press(rightControl);
    ASSERT_EQ(takeReports("press"), "press");
    // Now the click, the letter and the release all queue up behind a tap thread that has not yet
    // let go. The letter must still reach the window, and the reports must keep the order.
    whileStalled([this] {
        user.click(1);
        user.tap(c);
        user.release(rightControl);
    });
    EXPECT_EQ(takeEvents(window), "C+c C-c C-Control_R");
    EXPECT_EQ(takeReports(), "click key release");
}

TEST_F(X11KeyboardTest, AKeyLetGoDuringTheHoldIsNotLeftDownInTheApplication) {
    user.press(leftShift);
    user.press(rightControl);
    user.release(leftShift);
    user.release(rightControl);
    // The window saw Shift go down before the hold began, so it has to see it come up as well,
    // even though that happens while the hotkey is held. A release is not reported as a key.
    EXPECT_EQ(takeEvents(window), "+Shift_L C-Shift_L C-Control_R");
    EXPECT_EQ(takeReports(), "press release");
}

TEST_F(X11KeyboardTest, MashedKeysAllArriveInOrderAndEveryHoldIsReported) {
    // The hotkey stands here twice, so about half of the draws fall on it and holds often overlap
    // with letters.
    const std::vector<std::pair<PhysicalKey, QString>> keys{
        {rightControl, ""}, {rightControl, ""}, {a, "a"}, {c, "c"}};
    const x11::Connection settings;
    // A letter that stays down would otherwise repeat, and the window would log presses that the
    // list of typed keys does not have.
    const std::uint32_t off = XCB_AUTO_REPEAT_MODE_OFF;
    ASSERT_TRUE(settings.succeeded(
        xcb_change_keyboard_control_checked(settings.get(), XCB_KB_AUTO_REPEAT_MODE, &off)));
    // The fixed seed gives the same sequence of keys in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::set<PhysicalKey> down;
    QStringList typed;
    int holds = 0;
    // Past 2000 strokes the loop runs on until nothing is down, so that the last hold has its
    // release too.
    for (int count = 0; count < 2000 || !down.empty(); ++count) {
        const auto& [key, name] = keys[random() % keys.size()];
        // A key that was down is erased and this is its release. If nothing was erased the key was
        // up, so it is inserted and this is a press.
        const bool isPress = down.erase(key) == 0 && down.insert(key).second;
        isPress ? user.press(key) : user.release(key);
        if (key != rightControl)
            typed.append((isPress ? '+' : '-') + name);
        holds += isPress && key == rightControl;
    }
    // Whether a letter falls into a hold is left to chance, so the Control marks are dropped: C+c
    // becomes +c. The hotkey's own releases must go first, as removing C alone would leave
    // -ontrol_R behind.
    const QStringList arrived =
        takeEvents(window).remove("C-Control_R").remove('C').split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(arrived, typed);
    // Keys within a hold are taken out for the same reason. What remains must be one press and one
    // release for each hold counted.
    EXPECT_EQ(takeReports().remove(" key"), QString("press release ").repeated(holds).trimmed());
}

TEST_F(X11KeyboardTest, TheHoldEndsWithTheLastControlKey) {
    user.press(leftControl);
    user.tap(rightControl);
    // The right key is up again here, yet only the press is reported, because the left one keeps
    // Control down.
    EXPECT_EQ(takeReports("press"), "press");
    user.release(leftControl);
    EXPECT_EQ(takeReports(), "release");
}

TEST_F(X11KeyboardTest, AHeldFnThatRepeatsIsOnePress) {
    choose(HotkeyChoice::fn);
    std::atomic<int> repeats = 0;
    const auto counter = keyboard.createTap(EventTap::Mode::listenOnly, {[&](const KeyEvent& event) {
                                                repeats += event.isRepeat;
                                                return EventTap::Decision::pass;
                                            }});
    counter->setEnabled(true);
    user.press(fn);
    // Three repeats prove that the key really did repeat before the single press is checked.
    ASSERT_TRUE(waitUntil([&] { return repeats >= 3; }));
    user.release(fn);
    EXPECT_EQ(takeEvents(window), "");
    EXPECT_EQ(takeReports(), "press release");
}

TEST_F(X11KeyboardTest, StoppingOrChangingTheHotkeyWhileItIsDownFreesTheKeyboard) {
    // A stop in mid-hold reports nothing more, while a new choice ends the hold with a release.
    // The change to fn comes last, since the choice is not set back for a further round.
    for (const auto& [change, reported] : std::vector<std::pair<Task, QString>>{
             {[this] { monitor.stop(); }, ""},
             {[this] { monitor.setChoice(HotkeyChoice::fn); }, "release"}}) {
        monitor.start();
        catchUp();
        user.press(rightControl);
        ASSERT_EQ(takeReports("press"), "press");
        change();
        catchUp();
        user.tap(c);
        user.release(rightControl);
        user.tap(rightControl);
        // Right Control is still physically down after the change, so c arrives with Control. The
        // next tap is an ordinary key to the window, press included.
        EXPECT_EQ(takeEvents(window), "C+c C-c C-Control_R +Control_R C-Control_R");
        EXPECT_EQ(std::exchange(reports, {}).join(' '), reported);
    }
}

TEST_F(X11KeyboardTest, KillingQuilloWhileTheKeyboardWaitsForItLosesNoKey) {
    monitor.stop();
    catchUp();
    const pid_t quillo = fork();
    if (quillo == 0) {
        // Should the test itself die, the kernel kills the child, which would otherwise stay
        // stopped with the key grabbed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        X11Keyboard own(fakes.scheduler);
        const auto tap = own.createTap(EventTap::Mode::swallowing, {});
        tap->setKeys({Key::rightControl});
        tap->setEnabled(true);
        own.currentModifiers();
        // The child freezes here with its tap enabled and is ended by SIGKILL, so it does not
        // return from this block into the rest of the test run.
        raise(SIGSTOP);
    }
    // WUNTRACED makes this return when the child has stopped, not only when it has ended. From
    // then on nobody answers for the grabbed key.
    waitpid(quillo, nullptr, WUNTRACED);
    user.tap(rightControl);
    user.tap(a);
    // SIGKILL also ends a stopped process. The server then closes its connection and drops its
    // grabs, which sets the waiting keys free.
    kill(quillo, SIGKILL);
    waitpid(quillo, nullptr, 0);

    EXPECT_EQ(takeEvents(window), "C-Control_R +a -a");
    EXPECT_THAT(user.keysDown(), IsEmpty());
}

TEST_F(X11KeyboardTest, ListensWhileAnotherProgramHoldsTheKeyAndTakesItOverAfterwards) {
    monitor.stop();
    catchUp();
    std::optional<x11::Connection> rival(std::in_place);
    // The rival has to come before the monitor starts, because the first to grab a key keeps it.
    ASSERT_TRUE(grabKey(*rival, rightControl, 0));
    monitor.start();
    catchUp();
    user.tap(rightControl);
    EXPECT_TRUE(receives(*rival, XCB_KEY_PRESS));
    EXPECT_EQ(takeReports(), "press release");

    ASSERT_TRUE(rival->succeeded(
        xcb_ungrab_key_checked(rival->get(), XCB_GRAB_ANY, rival->root(), XCB_MOD_MASK_ANY)));
    // The window gets nothing either time: the first tap went to the rival, and the second is
    // swallowed by the tap that has taken over.
    EXPECT_EQ(takeEvents(window), "");
    user.tap(rightControl);
    EXPECT_EQ(takeEvents(window), "");
    EXPECT_EQ(takeReports(), "press release");
}

TEST_F(X11KeyboardTest, AListeningTapLeavesTheHotkeyToTheApplication) {
    fakes.permissions.accessibility = false;
    monitor.start();
    catchUp();
    user.tap(rightControl);
    // Without the permission the press is passed on as well. It carries no C because Control was
    // not yet down before it.
    EXPECT_EQ(takeEvents(window), "+Control_R C-Control_R");
    EXPECT_EQ(takeReports(), "press release");
}

TEST_F(X11KeyboardTest, WatchedInputIsKeysAndButtonsButNotModifiersOrTheWheel) {
    monitor.setWatchesInput(true);
    catchUp();
    user.tap(leftShift);
    user.tap(a);
    user.click(4);
    user.click(1);
    user.tap(escape);
    // Shift and button 4, which is the wheel turned up, leave no trace. The letter gives key,
    // button 1 gives click, and Escape has a word of its own.
    EXPECT_EQ(takeReports("escape"), "key click escape");
}

TEST_F(X11KeyboardTest, AnIdleQuilloIsNotWokenByTyping) {
    user.tap({rightControl, c});
    ASSERT_EQ(takeReports(), "press key release");
    const int sleeps = tapThreadSleeps();
    for (int count = 0; count < 50; ++count) {
        user.tap({leftShift, a});
        // The pause gives a woken thread time to fall asleep again. If typing did wake it, the 50
        // rounds would add about 50 sleeps, far above the two allowed.
        letTimePass(5ms);
    }
    EXPECT_LE(tapThreadSleeps() - sleeps, 2); // It may not have been asleep yet.
}

TEST_F(X11KeyboardTest, TellsWhenTheLayoutIsSwitched) {
    setLayout("us,ru -option grp:caps_toggle");
    int changes = 0;
    const auto observer = keyboard.inputSourceChanged.connect([&] { ++changes; });
    const auto source = keyboard.inputSourceID();
    // Shift changes the modifier state but not the layout group, so it must not count as a switch.
    // Caps Lock, which toggles the group here, must count once.
    user.tap({leftShift, a});
    catchUp();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(keyboard.inputSourceID(), source);

    user.tap(capsLock);
    catchUp();
    EXPECT_EQ(changes, 1);
    EXPECT_NE(keyboard.inputSourceID(), source);
}

TEST(X11Keyboard, DoesNothingWithoutAServerOrOnceItHasGone) {
    ManualScheduler scheduler;
    // Made before the test display exists, this keyboard has no server to connect to. It has to
    // answer with null and false instead of failing.
    X11Keyboard unconnected(scheduler);
    EXPECT_EQ(unconnected.createTap(EventTap::Mode::swallowing, {}), nullptr);
    EXPECT_FALSE(unconnected.postPasteKeystroke(55));
    EXPECT_FALSE(X11Pasteboard().setText("text"));

    TestDisplay display;
    X11Keyboard keyboard(scheduler);
    X11Pasteboard pasteboard;
    const auto tap = keyboard.createTap(EventTap::Mode::swallowing, {});
    ASSERT_TRUE(tap->isValid());
    display.server().sendSignal(SIGTERM);
    // The loss of the server is noticed with some delay, so the tap's validity is polled before
    // the calls that must now fail.
    EXPECT_TRUE(waitUntil([&] { return !tap->isValid(); }));
    EXPECT_FALSE(keyboard.postPasteKeystroke(55));
    EXPECT_FALSE(pasteboard.setText("text"));
}

} // namespace
} // namespace quillo::test
