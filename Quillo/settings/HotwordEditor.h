#pragma once

#include "base/Published.h"

#include <QWidget>

class QPlainTextEdit;

namespace quillo {

class Label;

/// The card in which hotwords are typed, one to a line. The text is filled from the stored lines once and
/// never rewritten, so blank lines, the caret and an input method's composition are left alone.
class HotwordEditor : public QWidget {
public:
    explicit HotwordEditor(Published<QStringList>& hotwords);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadDraft();
    void commitDraft(const QString& text);
    void showSummary();

    Published<QStringList>& hotwords_;
    QPlainTextEdit* const draft_;
    Label* const count_;
    Label* const invalidPartsWarning_;
    Label* const limitWarning_;
    Cancellable subscription_;
};

} // namespace quillo
