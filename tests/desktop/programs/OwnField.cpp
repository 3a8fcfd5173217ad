// A Qt text field in one process with Quillo's keyboard and clipboard, as Quillo's own windows are. It takes
// right Control and copies "copied". It prints a line whenever its text changes or it turns active or
// inactive.

#include "base/EventLoopScheduler.h"
#include "linux/x11/X11Keyboard.h"
#include "linux/x11/X11Pasteboard.h"

#include <QApplication>
#include <QLineEdit>

#include <iostream>

int main(int argc, char** argv) {
    using namespace quillo;
    const QApplication application(argc, argv);
    EventLoopScheduler scheduler;
    X11Keyboard keyboard(scheduler);
    const auto tap = keyboard.createTap(EventTap::Mode::swallowing, {[](const KeyEvent& event) {
                                            return event.keyCode == Key::rightControl
                                                       ? EventTap::Decision::swallow
                                                       : EventTap::Decision::pass;
                                        }});
    tap->setKeys({Key::rightControl});
    tap->setEnabled(true);
    X11Pasteboard pasteboard;
    pasteboard.setText("copied");

    QLineEdit field;
    const auto print = [](const QString& text) { std::cout << text.toStdString() << '\n' << std::flush; };
    QObject::connect(&field, &QLineEdit::textChanged, &field, print);
    QObject::connect(
        &application, &QApplication::applicationStateChanged, &field,
        [&](Qt::ApplicationState state) { print(state == Qt::ApplicationActive ? "active" : "inactive"); });
    field.show();
    return QApplication::exec();
}
