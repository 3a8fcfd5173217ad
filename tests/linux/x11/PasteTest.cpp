/*
 * Pastes text into real applications on a test display and checks both what arrives and how the
 * injector judges it. An insert puts the text on the clipboard and, where it can, sends the paste
 * shortcut; the verdict of pasted or copied falls due when the fake clock is moved on. The order
 * therefore matters: a test first waits for the text to arrive in real time and only then calls
 * judge.
 */
#include "KeyboardFixture.h"
#include "dictation/delivery/TextInjector.h"
#include "linux/desktop/KeyNameTranslator.h"
#include "linux/x11/Keymap.h"

#include <QCoreApplication>

#include <csignal>

namespace quillo::test {
namespace {

using enum PhysicalKey;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Asks as a separate process, so the answer is what another application would get for that target.
QString clipboard(const QString& target = "UTF8_STRING") {
    return run("xclip", {"-selection", "clipboard", "-out", "-target", target});
}

struct X11PasteTest : KeyboardFixture {
    void insert(const QString& text) {
        // Forgets the last outcome, so that judge cannot mistake an earlier paste's verdict for
        // this one's.
        outcome.reset();
        injector.insert(text, [this](const InjectionOutcome& result) { outcome = result; });
    }

    InjectionOutcome::Kind judge() {
        // The second passes on the fake clock alone. If no outcome has come by then, value()
        // throws and the test fails.
        fakes.scheduler.advance(1s);
        return outcome.value().kind;
    }

    /// Pastes, and expects the text at the end of what the application holds.
    template <typename Application>
    void expectPaste(Application& application, const QString& text) {
        const QString expected = application.text() + text;
        insert(text);
        // The result may be ignored, as the comparison below fails on a timeout too and prints
        // both texts.
        std::ignore = waitUntil([&] { return application.text() == expected; });
        EXPECT_EQ(application.text(), expected);
        EXPECT_EQ(judge(), InjectionOutcome::Kind::pasted) << text;
    }

    /// The dialog shows its text only as it ends, and takes Enter also while it waits for the clipboard.
    void expectGtkPaste(GtkField& field, const QString& text) {
        insert(text);
        const auto hasArrived = [] {
            // The field then owns the primary selection, and the reader ends with 0. While the
            // field is still empty there is nothing to select, so the wait goes on and Enter is
            // not pressed too early.
            TestKeyboard().tap({leftControl, a}); // Selecting publishes the field's text.
            ChildProcess selection("xclip", {"-selection", "primary", "-out"});
            return selection.waitForExit() == 0;
        };
        EXPECT_TRUE(waitUntil(hasArrived));
        EXPECT_EQ(judge(), InjectionOutcome::Kind::pasted);
        EXPECT_EQ(field.submit(), text);
    }

    TextInjector injector{platform};
    std::optional<InjectionOutcome> outcome;
};

TEST_F(X11PasteTest, LongTextArrivesWholeInEveryKindOfApplication) {
    // One round is 39 bytes in UTF-8, so 500 make 19,500. It mixes Chinese, a curly apostrophe and
    // an emoji that takes two UTF-16 units, to show up text cut within a character.
    const QString text = QString("今天天气很好，let’s go 😀。").repeated(500);
    Terminal terminal(display);
    expectPaste(terminal, text);
    QtField qtField(display);
    expectPaste(qtField, text + "\n第二行");
    GtkField gtkField(display);
    expectGtkPaste(gtkField, text);
    EXPECT_EQ(clipboard(), text);
}

TEST_F(X11PasteTest, XtermGetsThePrimarySelectionWhichIsLeftAloneElsewhere) {
    // With -quiet the program stays in the foreground and goes on owning the selection for as long
    // as the child lives.
    ChildProcess selector("xclip", {"-selection", "primary", "-quiet"});
    selector.finishInput("selected");
    const auto primary = [] {
        ChildProcess reader("xclip", {"-selection", "primary", "-out"});
        reader.waitForExit();
        return reader.output();
    };
    ASSERT_TRUE(waitUntil([&] { return primary() == "selected"; }));
    Terminal terminal(display);
    expectPaste(terminal, "你好");
    EXPECT_EQ(primary(), "selected");

    Terminal xterm(display, Terminal::Program::xterm);
    expectPaste(xterm, "今天，let’s go");
    user.press(rightControl);
    ASSERT_EQ(takeReports("press"), "press");
    expectPaste(xterm, QString("天气很好。").repeated(1000));
    // For xterm the same text is offered as clipboard and as primary selection; the terminal
    // before it left the primary one as it was.
    EXPECT_EQ(clipboard(), primary());
}

TEST_F(X11PasteTest, AHintToPasteByHandNamesTheKeysThatPasteInFront) {
    KeyNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    fakes.permissions.accessibility = false;
    const auto expectHint = [this](const QString& text, const char* keys) {
        insert(text);
        // The outcome is there without any move of the clock: with no permission no shortcut is
        // sent, so there is no paste to wait for.
        EXPECT_EQ(outcome,
                  InjectionOutcome::copied(QString("未开启辅助功能权限，已复制，请按 %1 粘贴").arg(keys)));
    };
    Terminal terminal(display);
    expectHint("终端", "Ctrl+Shift+V");
    GtkField field(display);
    expectHint("GTK", "Ctrl+V");

    Terminal xterm(display, Terminal::Program::xterm);
    expectHint("今天，let’s go", "Shift+Insert");
    // Follows the hint by hand, which shows that the named keys do paste here.
    user.tap({leftShift, PhysicalKey::insert});
    EXPECT_TRUE(waitUntil([&] { return xterm.text() == "今天，let’s go"; })) << xterm.text();
}

TEST_F(X11PasteTest, DoesNotSwitchALayoutThatControlAndShiftSwitch) {
    // A terminal takes Ctrl+Shift+V, and this option makes Ctrl and Shift together switch the
    // layout. Had the paste switched it to Russian, the letter typed afterwards would not come out
    // as a.
    setLayout("us,ru -option grp:ctrl_shift_toggle");
    Terminal terminal(display);
    expectPaste(terminal, "pasted ");
    user.tap(a);
    EXPECT_TRUE(waitUntil([&] { return terminal.text() == "pasted a"; })) << terminal.text();
}

TEST_F(X11PasteTest, FindsTheKeyForVInEachLayoutAndMindsNoLocks) {
    Terminal terminal(display);
    QtField field(display);
    const auto pasteIntoBoth = [&](const QString& text) {
        terminal.focus();
        expectPaste(terminal, text);
        field.focus();
        expectPaste(field, text);
    };
    user.tap(capsLock);
    user.tap(numLock);
    pasteIntoBoth("locks ");
    user.tap(capsLock);

    setLayout("us -variant dvorak");
    pasteIntoBoth("Dvorak ");

    // Caps Lock moves on one group after each round. The Russian group has no v of its own, yet
    // the paste works, as other groups of the same keymap have one.
    setLayout("us,us,ru -variant ,dvorak, -option grp:caps_toggle");
    for (const char* group : {"first ", "second ", "Cyrillic "}) {
        pasteIntoBoth(group);
        user.tap(capsLock);
    }

    setLayout("us");
    const auto hardware = x11::findInputDevice(x11::Connection(), "Xvfb keyboard").value();
    // Only this one device gets Dvorak, while the others keep the plain layout set before. The tap
    // on Shift that follows makes it the device used last, whose keymap then counts.
    setLayout(QString("-device %1 us -variant dvorak").arg(hardware));
    user.tap(leftShift);
    pasteIntoBoth("one device's own layout");

    // With Russian as the sole group there is no key for v at all, so the text is just copied and
    // the outcome says so at once.
    setLayout("ru");
    insert("no v");
    EXPECT_EQ(outcome, InjectionOutcome::copied("当前键盘布局无法自动粘贴，已复制，请按 ⌘V"));
    EXPECT_EQ(clipboard(), "no v");
}

TEST_F(X11PasteTest, WorksWhileTheHotkeyIsHeldAndIsNotTakenForTheUsersKeys) {
    Terminal terminal(display);
    QtField field(display);
    const auto pasteWhileHeld = [&](auto& application, const TestKeyboard& hands, const Hotkey& hotkey) {
        application.focus();
        choose(hotkey.choice);
        hands.press(hotkey.key);
        ASSERT_EQ(takeReports("press"), "press");
        expectPaste(application, rawValue(hotkey.choice));
        catchUp();
        // The paste's own keys must not appear as key reports, and the hold must not end while the
        // hotkey is down.
        EXPECT_THAT(reports, IsEmpty());
        hands.release(hotkey.key);
        EXPECT_EQ(takeReports(), "release");
        // The paste may have to lift the held key for a moment, so this checks that none is left
        // down once the hand lets go.
        EXPECT_THAT(hands.keysDown(), IsEmpty());
    };
    const TestKeyboard remoteUser(TestKeyboard::Device::xtest);
    for (const char* layout : {"us", "de"}) { // Right Alt is AltGr in the second.
        setLayout(layout);
        for (const Hotkey& hotkey : allHotkeys) {
            pasteWhileHeld(terminal, user, hotkey);
            pasteWhileHeld(field, user, hotkey);
            pasteWhileHeld(field, remoteUser, hotkey);
        }
    }

    GtkField gtkField(display);
    choose(HotkeyChoice::rightOption);
    user.press(rightAlt);
    ASSERT_EQ(takeReports("press"), "press");
    expectGtkPaste(gtkField, "AltGr");
}

TEST_F(X11PasteTest, OtherHeldModifiersDoNotChangeTheShortcut) {
    KeyLogger window(display);
    user.press(leftShift);
    user.press(rightSuper);
    insert("text");
    catchUp();
    user.release(rightSuper);
    user.release(leftShift);
    // Shift and Super go up before Control comes down, so the window sees a plain Ctrl+V. These
    // releases belong to the paste: the user let go later and in the opposite order, and that adds
    // nothing to the log.
    EXPECT_EQ(takeEvents(window), "+Shift_L +Super_R -Shift_L -Super_R +Control_L C+v C-v C-Control_L");
}

TEST_F(X11PasteTest, WhereNothingTakesThePasteTheTextStaysAsAnOrdinaryCopy) {
    const KeyLogger window(display);
    insert("没人要");
    // Until the verdict the clipboard carries a mark that asks clipboard managers not to keep the
    // text. Once it counts as copied the mark is gone and the text remains.
    EXPECT_THAT(clipboard("TARGETS").split('\n'), Contains("x-kde-passwordManagerHint"));
    EXPECT_EQ(clipboard("x-kde-passwordManagerHint"), "secret");
    EXPECT_EQ(judge(), InjectionOutcome::Kind::copied);

    EXPECT_THAT(clipboard("TARGETS").split('\n'), Not(Contains("x-kde-passwordManagerHint")));
    EXPECT_EQ(clipboard(), "没人要");
}

TEST_F(X11PasteTest, AnApplicationThatAsksLateStillGetsTheText) {
    Terminal terminal(display);
    // A stopped terminal cannot ask for the clipboard, so the verdict is copied. The text must
    // stay on offer, because the terminal does ask when it goes on.
    terminal.process().sendSignal(SIGSTOP);
    insert("late");
    EXPECT_EQ(judge(), InjectionOutcome::Kind::copied);
    terminal.process().sendSignal(SIGCONT);
    EXPECT_TRUE(waitUntil([&] { return terminal.text() == "late"; }));
}

TEST_F(X11PasteTest, WhatIsCopiedMeanwhileIsLeftAlone) {
    insert("dictated");
    const auto count = pasteboard.changeCount();
    ChildProcess copier("xclip", {"-selection", "clipboard", "-quiet"});
    copier.finishInput("copied");
    // Waits until the pasteboard has noticed the new owner. The verdict that follows must not put
    // the dictated text back over it.
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() != count; }));
    judge();
    EXPECT_EQ(clipboard(), "copied");
}

TEST_F(X11PasteTest, TheClipboardAnswersWhileTheMainThreadIsBlocked) {
    ASSERT_TRUE(pasteboard.setText("café"));
    QProcess reader;
    reader.start("xclip", {"-selection", "clipboard", "-out", "-target", "STRING"});
    // This blocks the main thread without running its event loop, so the reader can be served only
    // from another thread.
    ASSERT_TRUE(reader.waitForFinished());
    // The STRING target is Latin-1, where é is the single byte E9; in UTF-8 it would be two.
    EXPECT_EQ(reader.readAll(), "caf\xE9");
}

} // namespace
} // namespace quillo::test
