/*
 * An application-wide event filter spots each dialog named "alert" as it is shown and queues a
 * reply to it. The reply records the texts and buttons, runs the test's hook, then clicks the
 * matching button or rejects the dialog.
 */
#include "support/AlertResponder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace quillo::test {

AlertResponder::AlertResponder(QString answer) : answer(std::move(answer)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool AlertResponder::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && !event->spontaneous() && dialog->objectName() == "alert") {
        // Queued, so that the dialog has finished showing before it is answered. As the dialog is
        // the context, the call is dropped if it is destroyed first.
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { respond(*dialog); }, Qt::QueuedConnection);
    }
    return false;
}

void AlertResponder::respond(QDialog& alert) {
    seen.push_back({alert.accessibleName(), alert.accessibleDescription(), {}});
    QPushButton* chosen = nullptr;
    for (auto* button : alert.findChildren<QPushButton*>()) {
        // Prepending reverses the order in which the children are found.
        seen.back().buttons.prepend(button->text());
        if (button->text() == answer)
            chosen = button;
    }
    if (whileOpen)
        whileOpen(alert);
    if (!answers)
        return;
    if (chosen)
        chosen->click();
    else
        alert.reject();
}

} // namespace quillo::test
