// A Qt text field in a process of its own. It prints its text, ended by a zero byte, at every change.

#include <QApplication>
#include <QPlainTextEdit>

#include <iostream>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QPlainTextEdit field;
    QObject::connect(&field, &QPlainTextEdit::textChanged, &field,
                     [&field] { std::cout << field.toPlainText().toStdString() << '\0' << std::flush; });
    field.show();
    return QApplication::exec();
}
