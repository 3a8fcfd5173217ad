#include "onboarding/art/PracticeField.h"

#include "base/Translate.h"
#include "hud/components/Fonts.h"

#include <QtMath>

namespace quillo {
namespace {

constexpr int fewestLines = 3;
constexpr int mostLines = 5;

} // namespace

PracticeField::PracticeField(Published<QString>& text, Published<bool>& focused)
    : focused_(focused),
      textSubscription_(text.onChange([this](const QString& value) { showText(value); })),
      focusSubscription_(focused.onSet([this](bool isFocused) {
          if (isFocused && !hasFocus())
              setFocus();
      })) {
    setAccessibleName(quillo::tr("试说输入框"));
    setFont(systemFont(14));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);

    // A plain text layout measures its height in lines.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF& size) { fitLines(qRound(size.height())); });
    fitLines(fewestLines);
    showText(text.get());
    connect(this, &QPlainTextEdit::textChanged, this, [this, &text] { text.setIfChanged(toPlainText()); });
}

void PracticeField::setKeyName(const QString& keyName) {
    setPlaceholderText(quillo::tr("按住 %1 说「你好」…").arg(keyName));
    setAccessibleDescription(quillo::tr("按住 %1 说话，文字会出现在这里").arg(keyName));
}

void PracticeField::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    focused_.setIfChanged(true);
}

void PracticeField::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    focused_.setIfChanged(false);
}

void PracticeField::showText(const QString& text) {
    if (text == toPlainText())
        return;
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void PracticeField::fitLines(int lineCount) {
    // Qt scrolls unless there is a little room to spare.
    constexpr int slack = 2;
    const int lineHeight = qCeil(QFontMetricsF(font()).lineSpacing());
    setFixedHeight(std::clamp(lineCount, fewestLines, mostLines) * lineHeight + slack);
}

} // namespace quillo
