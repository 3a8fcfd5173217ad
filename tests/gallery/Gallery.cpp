/*
 * Renders a widget in both appearances, joins the two images and writes them as one PNG, ending
 * the program if that fails. It also holds the registry of albums that the scenes fill before
 * main() starts.
 */
#include "gallery/Gallery.h"

#include "hud/components/Look.h"
#include "support/Widgets.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace quillo::test {

namespace {

constexpr int scale = 2;

QImage photograph(QWidget& widget, Appearance appearance) {
    setAppearance(appearance);
    settle();
    // Running animations jump to their end, so that the picture does not depend on how far the
    // clock has got.
    for (auto* animation : widget.findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
    }
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QApplication::palette().color(QPalette::Window));
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    // Back to 1 so that shoot() joins the images pixel for pixel: a widget 460 wide gives 920
    // pixels a side and 1840 in all.
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

void Camera::shoot(const QString& name, QWidget& widget) {
    widget.show();
    // Dark comes first so that the application is left in the light appearance afterwards.
    const QImage dark = photograph(widget, Appearance::dark);
    const QImage light = photograph(widget, Appearance::light);

    QImage both(2 * light.width(), light.height(), QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, light);
    painter.drawImage(light.width(), 0, dark);
    painter.end();

    const QString path = folder_.filePath(name + ".png");
    if (!folder_.mkpath(".") || !both.save(path))
        qFatal("Cannot write %s", qPrintable(path));
}

std::map<QString, Album::Scenes>& Album::all() {
    // Being local, the map is built on first use, whichever file's album registers first.
    static std::map<QString, Scenes> albums;
    return albums;
}

} // namespace quillo::test
