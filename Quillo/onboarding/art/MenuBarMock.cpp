#include "onboarding/art/Mocks.h"

#include "base/Translate.h"
#include "hud/HUDColors.h"
#include "hud/components/AppName.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/art/ArtParts.h"

namespace quillo {
namespace {

constexpr int mockWidth = 300;

/// Room for the notice's shadow, which shows only inside its parent.
constexpr QMargins shadowRoom{20, 36, 20, 36};

QWidget* menuBar() {
    auto* waveform = new SymbolView(Symbol::waveform, 13, QColor(Qt::white));
    auto* statusItem = new Card(padded(hstack(0, {waveform}), 5), 5, hudAccentBlue);
    auto* clock = new Label(tr("周五 9:00"), systemFont(13));
    // These two are wide and low: their squares are larger, so that they look as tall as the text.
    QBoxLayout* items = hstack(14, {Spacer{}, new SymbolView(Symbol::wifi, 17),
                                    new SymbolView(Symbol::battery75, 22), statusItem, clock->keepWidth()});
    return new Card(padded(items, 14, 8), 10, Color::windowBackground);
}

QWidget* loginItemNotice() {
    auto* title = new Label(tr("登录项已添加"), systemFont(13, QFont::DemiBold));
    auto* body =
        new Label(tr("“%1”会在你登录时自动打开。").arg(appDisplayName()), systemFont(12), Color::secondary);
    QBoxLayout* row =
        hstack(10, {new SymbolView(Symbol::gearshapeFill, 17, Color::secondary), vstack(2, {title, body})});
    return raisedCard(padded(row, 14), 14, Elevation::card);
}

} // namespace

QWidget* menuBarMock() {
    QWidget* mock = group(padded(vstack(18, {menuBar(), loginItemNotice()}), shadowRoom));
    mock->setFixedWidth(mockWidth + shadowRoom.left() + shadowRoom.right());
    return mock;
}

} // namespace quillo
