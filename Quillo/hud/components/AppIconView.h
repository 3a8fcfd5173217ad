#pragma once

#include <QWidget>

namespace quillo {

QIcon applicationIcon();

/// The application's icon, `size` points square. Decoration only.
class AppIconView : public QWidget {
public:
    explicit AppIconView(int size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillo
