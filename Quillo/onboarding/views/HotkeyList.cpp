/*
 * Lists the possible hotkeys as custom-painted rows that behave like radio buttons. A click
 * reports the choice through the callback and changes nothing in the list; the owner passes the
 * accepted choice back through setCurrent, which moves the tick.
 */
#include "onboarding/views/HotkeyList.h"

#include "base/Translate.h"
#include "hud/components/Buttons.h"
#include "hud/components/FocusRing.h"
#include "hud/components/Fonts.h"
#include "hud/components/HotkeyLabels.h"
#include "hud/components/Shapes.h"
#include "hud/components/Stacks.h"
#include "hud/components/TextBlock.h"

#include <QPainter>

namespace quillo {
namespace {

class HotkeyRow : public Button {
public:
    // The base class is initialised before label_, so spoken() reads the label before it is moved
    // away.
    HotkeyRow(Text label, Action action)
        : Button(label.spoken(), std::move(action)), label_(std::move(label)) {
        setFont(systemFont(14));
        setCheckable(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        // The reverse of the layout in paintEvent. A text of 100 by 17 gains the indent of 23 and
        // then the padding, which makes 139 by 27.
        return (TextBlock(label_, {font()}).size() + QSize(textIndent, 0)).grownBy(padding);
    }

protected:
    // A checkable button would toggle itself on a click. Doing nothing here leaves the tick to
    // setChecked.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked() || isDown())
            painter.fillPath(continuousRect(rect(), cornerRadius), Color::accent.opacity(0.08).in(palette()));

        const QRect content = rect() - padding;
        const QRect mark(content.topLeft(), QSize(symbolSize, content.height()));
        if (isChecked())
            drawSymbol(painter, Symbol::checkmarkCircleFill, mark, Color::accent.in(palette()));
        else
            drawSymbol(painter, Symbol::circle, mark, Color::primary.opacity(0.35).in(palette()));
        TextBlock(label_, {font()})
            .draw(painter, content.adjusted(textIndent, 0, 0, 0), Color::primary.in(palette()));
        drawFocusRing(painter, *this, cornerRadius);
    }

private:
    static constexpr QMargins padding{8, 5, 8, 5};
    static constexpr int cornerRadius = 6;
    static constexpr int symbolSize = 15;
    static constexpr int textIndent = symbolSize + 8;

    const Text label_;
};

} // namespace

HotkeyList::HotkeyList(const std::function<void(HotkeyChoice)>& onChoose) {
    setAccessibleName(quillo::tr("快捷键"));
    setLayout(vstack(4, {}));
    for (const HotkeyChoice choice : allHotkeyChoices) {
        rows_[choice] =
            new HotkeyRow(hotkeyLabelWithKeySuffix(choice), [onChoose, choice] { onChoose(choice); });
        layout()->addWidget(rows_[choice]);
    }
}

void HotkeyList::setCurrent(HotkeyChoice current) {
    // Unticks the previous row as well, as no button group does that here.
    for (const auto& [choice, row] : rows_)
        row->setChecked(choice == current);
}

} // namespace quillo
