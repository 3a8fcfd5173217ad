#pragma once

#include "base/Published.h"

#include <QPlainTextEdit>

namespace quillo {

/// The text field that the practice dictation lands in. It shows three lines and grows to five.
class PracticeField : public QPlainTextEdit {
public:
    /// Bound to both values in both directions. They must outlive it.
    PracticeField(Published<QString>& text, Published<bool>& focused);

    void setKeyName(const QString& keyName);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showText(const QString& text);
    void fitLines(int lineCount);

    Published<bool>& focused_;
    const Cancellable textSubscription_;
    const Cancellable focusSubscription_;
};

} // namespace quillo
