#pragma once

#include <QWidget>

namespace quillo {

class WindowSystem;

/// A borderless window above all others that takes neither the keyboard nor clicks.
class CueWindow : public QWidget {
protected:
    explicit CueWindow(WindowSystem& windowSystem);

    /// When not, whatever should not show has to be cut away with a mask.
    bool isTranslucent() const { return testAttribute(Qt::WA_TranslucentBackground); }
};

} // namespace quillo
