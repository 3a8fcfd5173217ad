/*
 * Lays out the overlay's content as nested figures, with one layout for each mode. The constructor
 * builds them from the model and a given time, so a view is a snapshot and a later state needs a
 * new one. The content's size determines the rest: inner margins around it make the card, and a
 * further outer margin makes the window.
 */
#include "hud/HUDView.h"

#include "base/Translate.h"
#include "hud/HUDColors.h"
#include "hud/HUDIndicators.h"
#include "hud/HUDPlacement.h"
#include "hud/components/Fonts.h"
#include "hud/components/TextBlock.h"

#include <QPainter>

namespace quillo {
namespace {

using Mode = HUDModel::Mode;

constexpr int textSize = 13;
constexpr qreal rowSpacing = 10;
constexpr QMarginsF innerMargins(16, 10, 16, 10);

constexpr int noticeWidth = 320;
constexpr int noticeLines = 4;
constexpr int recordingWidth = 336;
constexpr int handsFreeWidth = 368;

constexpr double hintOpacity = 0.7;

Figure text(const QString& string, const TextStyle& style, int width, double opacity,
            Qt::Alignment alignment = Qt::AlignLeft) {
    // Shared, so that copies of the drawing function use one text block, which also supplied the
    // size.
    const auto block = std::make_shared<TextBlock>(string, style, width);
    return {block->size(), [=](QPainter& painter, const QRectF& rect) {
                block->draw(painter, rect, withOpacity(Qt::white, opacity), alignment | Qt::AlignVCenter);
            }};
}

Figure line(const QString& string, double opacity, int width = TextBlock::unbounded,
            QFont::Weight weight = QFont::Medium) {
    return text(string, {.font = systemFont(textSize, weight), .lineLimit = 1}, width, opacity);
}

Figure divider() {
    return {{0.5, 14}, [](QPainter& painter, const QRectF& rect) {
                painter.fillRect(rect, withOpacity(Qt::white, 0.15));
            }};
}

Figure padlock() {
    return {{textSize, textSize}, [](QPainter& painter, const QRectF& rect) {
                drawSymbol(painter, Symbol::lockFill, rect, withOpacity(Qt::white, hintOpacity));
            }};
}

Figure elapsedText(Duration elapsed) {
    return line(elapsedString(elapsed), 0.8);
}

Figure recordingBar(const HUDModel& model, TimePoint now, int width) {
    std::vector items{recordingDot(), mirroredWave(model.levels.get())};
    if (const auto& startedAt = model.recordingStartedAt.get())
        items.push_back(elapsedText(now - *startedAt));
    items.push_back(divider());
    if (model.locked.get())
        items.push_back(padlock());
    // The hint gets what the other items leave, less the gap before it. Without a time or padlock
    // they take 8 + 10 + 117.5 + 10 + 0.5 = 146, so 336 leaves 180. Rounding down keeps the row
    // within its width.
    const int roomLeft = int(width - row(rowSpacing, items).size.width() - rowSpacing);
    items.push_back(
        line(model.locked.get() ? tr("再按一下结束 · Esc 取消") : tr("松开结束"), hintOpacity, roomLeft));
    return row(rowSpacing, std::move(items));
}

Figure recordingStack(const HUDModel& model, TimePoint now) {
    const int width = model.locked.get() ? handsFreeWidth : recordingWidth;
    std::vector items{recordingBar(model, now, width)};
    // An empty text adds no line, so the stack is lower by that line and its gap.
    if (!model.liveText.get().isEmpty())
        items.push_back(line(model.liveText.get(), 0.95, width, QFont::Normal));
    Figure stack = column(6, std::move(items));
    // A fixed width keeps the window from changing size with each new word or digit.
    stack.size.setWidth(width);
    return stack;
}

Figure transcribingRow() {
    return row(rowSpacing, {scanningWave(14), line(tr("识别中…"), 0.85)});
}

Figure notice(const QString& message) {
    // The text wraps within 320 points and takes at most four lines.
    return text(message, {.font = systemFont(textSize, QFont::Medium), .lineLimit = noticeLines}, noticeWidth,
                1, Qt::AlignHCenter);
}

Figure statusContent(const HUDModel& model, TimePoint now) {
    switch (model.mode.get().kind) {
    case Mode::message: return notice(model.mode.get().text);
    case Mode::recording: return recordingStack(model, now);
    case Mode::transcribing: return transcribingRow();
    case Mode::hidden: break;
    }
    // A drawing function that does nothing, because calling an empty std::function would throw.
    return {{0, 0}, [](QPainter&, const QRectF&) {}};
}

} // namespace

QString elapsedString(Duration interval) {
    // Part seconds are dropped and a negative interval counts as zero. 75.9 s reads 1:15, and an
    // hour reads 60:00, as minutes are not split further.
    const int seconds = std::max(0, static_cast<int>(interval / 1s));
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

QString accessibilityText(const HUDModel& model) {
    switch (model.mode.get().kind) {
    case Mode::message: return model.mode.get().text;
    case Mode::recording:
        return model.locked.get() ? tr("正在录音，再按一下快捷键结束，按 Esc 取消")
                                  : tr("正在录音，松开结束");
    case Mode::transcribing: return tr("正在识别");
    case Mode::hidden: break;
    }
    // Hidden has no text, which clears the window's accessible name.
    return {};
}

HUDView::HUDView(const HUDModel& model, TimePoint now)
    : content_(statusContent(model, now)),
      isAtWork_(model.mode.get() == Mode::recording || model.mode.get() == Mode::transcribing) {}

QSizeF HUDView::fittingSize() const {
    // Both margins apply on each side: a recording 336 wide needs a window of 336 + 32 + 44 = 412.
    return content_.size.grownBy(innerMargins + hudMargin);
}

HUDBackground HUDView::background(const QRectF& bounds) const {
    // On whole points, where its edges are sharp.
    const QSize size = content_.size.grownBy(innerMargins).toSize();
    // Centred in the bounds rather than set at the outer margin, so the card stays in the middle
    // when the window is not exactly the fitting size.
    const QPointF corner = bounds.center() - QPointF(size.width(), size.height()) / 2;
    return {QRect(corner.toPoint(), size), isAtWork_};
}

void HUDView::drawContent(QPainter& painter, const QRectF& bounds) const {
    // Starts from the card's rounded rectangle, so content and card shift together. It must get
    // the same bounds as the background.
    content_.draw(painter, background(bounds).rect - innerMargins);
}

} // namespace quillo
