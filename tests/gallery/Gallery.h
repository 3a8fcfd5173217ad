#pragma once

#include <QDir>

#include <functional>
#include <map>

class QWidget;

namespace quillo::test {

class Camera {
public:
    explicit Camera(const QDir& folder) : folder_(folder) {}

    /// Shows the widget if need be and saves it at scale 2 as `<name>.png`, light on the left and dark on
    /// the right. What it leaves transparent shows the window's colour.
    void shoot(const QString& name, QWidget& widget);

private:
    QDir folder_;
};

/// Adds a folder of pictures to the gallery. Each file of scenes has one, at namespace scope:
/// `const Album album("settings", [](Camera& camera) { ... });`
struct Album {
    using Scenes = std::function<void(Camera&)>;

    Album(const char* name, Scenes scenes) { all()[name] = std::move(scenes); }

    static std::map<QString, Scenes>& all();
};

} // namespace quillo::test
