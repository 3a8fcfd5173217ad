#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class QDialog;

namespace quillo::test {

/// While it lives, it answers every alert as a user would, and keeps what the alerts said.
class AlertResponder : public QObject {
public:
    struct SeenAlert {
        QString message;
        QString informativeText;
        QStringList buttons; ///< The default one first.
    };

    explicit AlertResponder(QString answer = {});

    /// The title of the button to press. With no such button the alert is closed, as by Esc.
    QString answer;

    /// Runs while the alert is open, before it is answered.
    std::function<void(QDialog&)> whileOpen;

    /// False leaves the alerts open, for `whileOpen` to end some other way.
    bool answers = true;

    std::vector<SeenAlert> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void respond(QDialog& alert);
};

} // namespace quillo::test
