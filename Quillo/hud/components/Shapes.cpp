/*
 * Builds the outlines of rounded rectangles and paints strokes and soft shadows from them.
 * continuousRect is the common base: it joins four corners made by addCorner, and the capsule,
 * stroke and shadow mask all start from its path. drawShadow looks for a finished picture in the
 * pixmap cache and has renderShadow blur a new one only when there is none. The picture and
 * shadowBounds both take their margin from blurReach, which is what puts the picture in the right
 * place.
 */
#include "hud/components/Shapes.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

#include <numeric>
#include <vector>

namespace quillo {

namespace {

/// How much further than a circular corner a fully eased one reaches along each side.
constexpr qreal fullSmoothing = 0.6;

/// Adds the corner at the origin of `place`, coming along the negative x axis and leaving along y: an
/// easing curve, a shortened arc and the mirrored easing curve.
void addCorner(QPainterPath& path, const QTransform& place, qreal radius, qreal smoothing) {
    // Smoothing takes an equal angle from both ends of the quarter circle and spends it on the
    // easing curves. For radius 10 and smoothing 0.6 the corner begins 16 before the tip, each
    // easing turns 27 degrees and the arc keeps 36. With smoothing 0 the easing curves shrink to
    // points and a plain quarter circle remains.
    const qreal reach = radius * (1 + smoothing);
    const qreal easedAngle = M_PI_4 * smoothing;
    const QPointF arcStart(-radius * (1 - std::sin(easedAngle)), radius * (1 - std::cos(easedAngle)));
    const QPointF tangentFoot(-radius * (1 - std::tan(easedAngle / 2)), 0);
    // Two thirds of the way from the start to the foot. Start, lead and foot lie on the side, so
    // the curve leaves it with no curvature and no visible kink.
    const QPointF lead((2 * tangentFoot.x() - reach) / 3, 0);
    // The usual handle length for drawing a circular arc as one cubic curve, here for the angle
    // that the easing leaves over.
    const qreal handle = radius * 4 / 3 * std::tan((M_PI_2 - 2 * easedAngle) / 4);
    const QPointF arcControl = arcStart + QPointF(std::cos(easedAngle), std::sin(easedAngle)) * handle;

    const auto near = [&](QPointF point) { return place.map(point); };
    // Mirrors a point across the diagonal of the corner, so the second half is the first one run
    // backwards.
    const auto far = [&](QPointF point) { return place.map(QPointF(-point.y(), -point.x())); };
    const QPointF start(-reach, 0);
    // The first corner opens the path; for later ones the line to their start draws the side
    // between.
    if (path.elementCount() == 0)
        path.moveTo(near(start));
    else
        path.lineTo(near(start));
    path.cubicTo(near(lead), near(tangentFoot), near(arcStart));
    path.cubicTo(near(arcControl), far(arcControl), far(arcStart));
    path.cubicTo(far(tangentFoot), far(lead), far(start));
}

// Three deviations, beyond which a Gaussian is practically nothing. A radius of 2.5 reaches 8
// pixels.
int blurReach(qreal radius) {
    return qCeil(3 * radius);
}

// The deviation must be above zero, as it is divided by. The weights add up to 1, so the middle of
// a large shape keeps its full opacity.
std::vector<qreal> gaussian(qreal deviation) {
    std::vector<qreal> weights;
    for (int offset = -blurReach(deviation); offset <= blurReach(deviation); ++offset)
        weights.push_back(std::exp(-offset * offset / (2 * deviation * deviation)));
    const qreal total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (qreal& weight : weights)
        weight /= total;
    return weights;
}

/// Blurs the rows of an alpha mask and returns them as columns, so twice blurs both ways.
QImage blurredAndTransposed(const QImage& mask, const std::vector<qreal>& weights) {
    QImage result(mask.size().transposed(), QImage::Format_Alpha8);
    const int width = mask.width();
    const int reach = static_cast<int>(weights.size() / 2);
    const qreal* centre = weights.data() + reach;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // The window is cut at the ends of the row, which counts what lies outside as empty.
            const int end = std::min(width, x + reach + 1);
            qreal sum = 0;
            for (int from = std::max(0, x - reach); from < end; ++from)
                sum += row[from] * centre[from - x];
            result.scanLine(x)[y] = static_cast<uchar>(qRound(sum));
        }
    }
    return result;
}

/// One pixel to the point is enough at any scale: a blur has no detail to lose.
QPixmap renderShadow(QSizeF size, qreal cornerRadius, const Shadow& shadow) {
    const int reach = blurReach(shadow.radius);
    QImage mask(qCeil(size.width()) + 2 * reach, qCeil(size.height()) + 2 * reach, QImage::Format_Alpha8);
    // A new QImage has undefined contents, and leftovers would be blurred into the shadow.
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRect({QPointF(reach, reach), size}, cornerRadius), Qt::black);
    }
    const auto weights = gaussian(shadow.radius);
    QImage image = blurredAndTransposed(blurredAndTransposed(mask, weights), weights)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        // Keeps the blurred alpha as coverage and replaces the black with the shadow's colour,
        // whose own opacity multiplies in.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), shadow.color);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPainterPath continuousRect(const QRectF& rect, qreal cornerRadius) {
    QPainterPath path;
    const qreal room = std::min(rect.width(), rect.height()) / 2;
    const qreal radius = std::min(cornerRadius, room);
    // Also takes the negative radius that strokeInside can pass, and protects the division below.
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    // A corner reaches radius * (1 + smoothing) along a side and may use half of the shorter one.
    // With 14 of room, radius 6 gets the full 0.6, radius 12 about 0.17 and radius 14 none.
    const qreal smoothing = std::min(fullSmoothing, room / radius - 1);
    qreal angle = 0;
    for (const QPointF corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()}) {
        addCorner(path, QTransform::fromTranslate(corner.x(), corner.y()).rotate(angle), radius, smoothing);
        angle += 90;
    }
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect) {
    // A radius of the full height is more than fits, so it is cut to half the shorter side, which
    // leaves no room for smoothing and gives circular ends.
    return continuousRect(rect, rect.height());
}

void strokeInside(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QBrush& brush,
                  qreal lineWidth) {
    // A pen straddles its path, so the path moves in by half the line and the radius shrinks with
    // it: width 1 and radius 6 give an inset of 0.5 and a radius of 5.5.
    const qreal half = lineWidth / 2;
    painter.strokePath(continuousRect(rect.adjusted(half, half, -half, -half), cornerRadius - half),
                       QPen(brush, lineWidth));
}

Shadow Shadow::black(qreal opacity, qreal radius, qreal offsetDown) {
    return {QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)), radius, {0, offsetDown}};
}

void drawShadow(QPainter& painter, const QRectF& rect, qreal cornerRadius, const Shadow& shadow) {
    if (shadow.radius <= 0)
        return painter.fillPath(continuousRect(rect.translated(shadow.offset), cornerRadius), shadow.color);

    // Holds what the picture depends on. Position and offset are left out, so a shape that moves
    // reuses its shadow.
    const QString key = QString::asprintf("shadow %g %g %g %g %x", rect.width(), rect.height(), cornerRadius,
                                          shadow.radius, shadow.color.rgba());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderShadow(rect.size(), cornerRadius, shadow);
        QPixmapCache::insert(key, pixmap);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(shadowBounds(rect, shadow).topLeft(), pixmap);
    painter.restore();
}

QRectF shadowBounds(const QRectF& rect, const Shadow& shadow) {
    const int reach = blurReach(shadow.radius);
    return rect.translated(shadow.offset).adjusted(-reach, -reach, reach, reach);
}

} // namespace quillo
