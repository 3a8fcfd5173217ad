#pragma once

#include "speech/store/HotkeyChoice.h"

#include <QWidget>

#include <functional>
#include <map>

class QAbstractButton;

namespace quillo {

/// One row for each key that can be the hotkey, with a tick at the current one.
class HotkeyList : public QWidget {
public:
    /// The tick moves with `setCurrent`, not with the click.
    explicit HotkeyList(const std::function<void(HotkeyChoice)>& onChoose);

    void setCurrent(HotkeyChoice current);

private:
    std::map<HotkeyChoice, QAbstractButton*> rows_;
};

} // namespace quillo
