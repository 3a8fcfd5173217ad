#pragma once

#include "speech/store/HotkeyChoice.h"

#include <QWidget>

namespace quillo {

/// The status menu's line that says which key to hold.
class HotkeyMenuLine final : public QWidget {
public:
    explicit HotkeyMenuLine(HotkeyChoice hotkey);
};

} // namespace quillo
