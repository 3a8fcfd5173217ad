#pragma once

#include "desktop/TestDisplay.h"

#include <QTemporaryFile>

namespace quillo::test {

/// Another program with one window, which is on screen and has the keyboard once it is constructed.
class TestApplication {
public:
    int pid() const { return process_->pid(); }
    void focus() const { display_.focus(window_); }
    ChildProcess& process() { return *process_; }

protected:
    explicit TestApplication(const TestDisplay& display);

    /// The arguments must give the window `title()`.
    void launch(const QString& program, const QStringList& arguments);
    const QString& title() const { return title_; }

private:
    const TestDisplay& display_;
    const QString title_;
    std::optional<ChildProcess> process_;
    QString window_;
};

/// A terminal whose program keeps every byte as it arrives.
class Terminal : public TestApplication {
public:
    enum class Program { lxterminal, xterm };

    explicit Terminal(const TestDisplay& display, Program program = Program::lxterminal);

    /// Everything typed and pasted so far. A pasted line break arrives as "\r".
    QString text() const;

private:
    QTemporaryFile received_;
};

/// A GTK dialog with a one-line field.
class GtkField : public TestApplication {
public:
    explicit GtkField(const TestDisplay& display);

    /// Presses Enter, which ends the program, and returns what the field held.
    QString submit();
};

/// A Qt window with a text field.
class QtField : public TestApplication {
public:
    explicit QtField(const TestDisplay& display);

    QString text();
};

/// A window that takes no paste, and lists the key events it gets.
class KeyLogger : public TestApplication {
public:
    explicit KeyLogger(const TestDisplay& display);

    /// Each is "+" or "-" and the key's symbol, after "C" while Control is down: "+a", "C+c", "C-Control_R".
    QStringList events();
};

/// What a program that pastes gets from the CLIPBOARD selection as that target; empty when there is nothing.
QString clipboardText(const QString& target = "UTF8_STRING");

/// The clipboard manager of the Xfce desktop's settings daemon, on the test's display and bus. It keeps what
/// a program leaves on the clipboard only when that program hands it over.
class ClipboardManager {
public:
    ClipboardManager();

private:
    ChildProcess settingsStore_;
    ChildProcess daemon_;
};

} // namespace quillo::test
