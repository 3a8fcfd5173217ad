/*
 * Wraps a drawing function in an icon engine, so that QIcon calls it whenever it needs a picture.
 * Painting goes straight to the given painter; a request for a pixmap runs the same function on a
 * new one of the size asked for.
 */
#include "hud/components/DrawnIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace quillo {

namespace {

class DrawingEngine : public QIconEngine {
public:
    explicit DrawingEngine(IconDrawing drawing) : drawing_(std::move(drawing)) {}

    QIconEngine* clone() const override { return new DrawingEngine(drawing_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        drawing_(*painter, rect, mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap has undefined content, which would show wherever the drawing leaves gaps.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    /// The sizes that a window manager is sent.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {128, 128}};
    }

private:
    IconDrawing drawing_;
};

} // namespace

QIcon drawnIcon(IconDrawing drawing) {
    // The icon takes ownership of the engine.
    return QIcon(new DrawingEngine(std::move(drawing)));
}

} // namespace quillo
