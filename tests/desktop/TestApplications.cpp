/*
 * Starts other programs on the test display and reads back what reached them. The constructors
 * derived from `TestApplication` pass their own title to `launch`, which starts the process, looks
 * the window up by that title and gives it the keyboard, so typing can begin as soon as the object
 * exists. What arrived is read from a temporary file for the terminal, and from the program's
 * standard output for the other windows. The clipboard has its own helpers, one that reads it and
 * one that runs a manager for it.
 */
#include "desktop/TestApplications.h"

#include "desktop/TestKeyboard.h"
#include "support/WaitUntil.h"

#include "linux/x11/Connection.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

namespace quillo::test {
namespace {

// The counter lives as long as the test process, so two windows open at once never share a title
// and `waitForWindow` cannot pick the wrong one.
QString unusedTitle() {
    static int count = 0;
    return QString("application %1").arg(++count);
}

/// The settings daemon keeps its settings in this service, which the bus does not start by itself.
QString settingsStore() {
    // The folder is named after the machine's architecture, such as x86_64-linux-gnu, so the
    // matches are tried in turn.
    const auto found = QDir("/usr/lib").entryInfoList({"*-linux-gnu"}, QDir::Dirs);
    for (const QFileInfo& folder : found) {
        const QString program = folder.filePath() + "/xfce4/xfconf/xfconfd";
        if (QFileInfo(program).isExecutable())
            return program;
    }
    throw std::runtime_error("xfconfd is not installed");
}

bool hasClipboardManager() {
    const x11::Connection connection;
    // A selection with no owner is reported as XCB_NONE, and a failed request gives no reply; both
    // count as no manager yet.
    const auto reply = connection.ask(xcb_get_selection_owner, xcb_get_selection_owner_reply,
                                      connection.atom("CLIPBOARD_MANAGER"));
    return reply && reply->owner != XCB_NONE;
}

} // namespace

TestApplication::TestApplication(const TestDisplay& display) : display_(display), title_(unusedTitle()) {}

void TestApplication::launch(const QString& program, const QStringList& arguments) {
    process_.emplace(program, arguments, ChildProcess::Environment{{"NO_AT_BRIDGE", "1"}});
    window_ = display_.waitForWindow(title_);
    focus();
}

Terminal::Terminal(const TestDisplay& display, Program program) : TestApplication(display) {
    if (!received_.open())
        throw std::runtime_error("cannot make a temporary file");
    // The dot says that the terminal no longer edits lines, which would hold text back and cut it short.
    const QString script = "stty raw -echo; (printf .; exec cat) > " + received_.fileName();
    if (program == Program::xterm)
        launch("xterm", {"-title", title(), "-e", "sh", "-c", script});
    else
        launch("lxterminal", {"--no-remote", "--title=" + title(), "--command=sh -c '" + script + "'"});
    // The window can be up before the shell has run `stty`. The dot makes the file non-empty, so
    // from here on typed text arrives raw.
    if (!waitUntil([this] { return received_.size() > 0; }))
        throw std::runtime_error("the terminal did not start its program");
}

QString Terminal::text() const {
    QFile file(received_.fileName());
    // The first character is the start-up dot, not input: a file with ".abc" gives "abc".
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll().mid(1)) : QString();
}

GtkField::GtkField(const TestDisplay& display) : TestApplication(display) {
    launch("zenity", {"--entry", "--title=" + title()});
}

QString GtkField::submit() {
    TestKeyboard().tap(PhysicalKey::enter);
    if (process().waitForExit() != 0)
        throw std::runtime_error("the dialog did not take Enter");
    // zenity ends the text with a line break, which is cut off here: "abc\n" becomes "abc".
    return process().output().chopped(1);
}

QtField::QtField(const TestDisplay& display) : TestApplication(display) {
    launch(QUILLO_QT_FIELD, {"-platform", "xcb", "-qwindowtitle", title()});
}

QString QtField::text() {
    // The zero byte ends a text, so the last field is what follows the final one. After "a\0ab\0"
    // the fields are "a", "ab" and "", and the second from the end is the current text, "ab".
    return process().output().section(QChar::Null, -2, -2);
}

KeyLogger::KeyLogger(const TestDisplay& display) : TestApplication(display) {
    launch("stdbuf", {"-oL", "xev", "-name", title(), "-event", "keyboard"});
}

QStringList KeyLogger::events() {
    // xev spreads an event over several lines. A dot does not match a line break, so the pattern
    // steps from the header over one line to the one with the state and the symbol.
    static const QRegularExpression pattern(
        R"(Key(Press|Release) event.*\n.*\n *state 0x(\w+), keycode \d+ \(keysym \w+, (\w+)\))");
    QStringList events;
    for (const auto& match : pattern.globalMatch(process().output())) {
        // X reports the modifiers as they were just before the event. Pressing right Control
        // therefore gives "+Control_R", and letting it go gives "C-Control_R".
        const bool hasControl = match.captured(2).toInt(nullptr, 16) & XCB_MOD_MASK_CONTROL;
        events.append(QString(hasControl ? "C" : "") + (match.captured(1) == "Press" ? '+' : '-') +
                      match.captured(3));
    }
    return events;
}

QString clipboardText(const QString& target) {
    ChildProcess reader("xclip", {"-selection", "clipboard", "-out", "-target", target});
    reader.waitForExit();
    return reader.output();
}

ClipboardManager::ClipboardManager()
    : settingsStore_(settingsStore(), {}),
      daemon_("xfsettingsd", {"--disable-wm-check"}, {{"NO_AT_BRIDGE", "1"}}) {
    // A running daemon may not own the selection yet, and until it does a program that ends has
    // nobody to hand its clipboard to.
    if (!waitUntil(hasClipboardManager))
        throw std::runtime_error("the clipboard manager did not start: " + daemon_.errors().toStdString());
}

} // namespace quillo::test
