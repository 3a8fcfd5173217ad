/*
 * Draws the shared interface components and hands them to a camera: symbols and icons, then
 * controls and texts, then an alert. Static initialisation merely registers the album; the scenes
 * run when its stored function is called. The sheets live on the stack and take over the widgets
 * made with new through setLayout. The controls sheet is used again after its first picture, for
 * the focus and the open list, so the order of steps there matters.
 */
#include "fakes/FakeWindowSystem.h"
#include "gallery/Gallery.h"
#include "hud/components/Alert.h"
#include "hud/components/AppIconView.h"
#include "hud/components/Buttons.h"
#include "hud/components/Card.h"
#include "hud/components/Fonts.h"
#include "hud/components/HotkeyLabels.h"
#include "hud/components/Label.h"
#include "hud/components/Picker.h"
#include "hud/components/Stacks.h"
#include "hud/components/Switch.h"
#include "support/AlertResponder.h"

#include <QAbstractItemView>
#include <QDialog>

namespace quillo::test {

namespace {

void shootSymbols(Camera& camera) {
    constexpr int columns = 10;
    auto* grid = new QGridLayout;
    grid->setSpacing(14);
    // Fills the grid row by row: index 23 lands in row 2, column 3.
    for (int index = 0; index < symbolCount; ++index)
        grid->addWidget(new SymbolView(static_cast<Symbol>(index), 28), index / columns, index % columns);
    auto* icons = hstack(
        16, {new AppIconView(128), new AppIconView(64), new AppIconView(32), new AppIconView(16), Spacer{}});
    QWidget sheet;
    sheet.setLayout(padded(vstack(20, {icons, grid}), 24));
    camera.shoot("symbols", sheet);
}

QBoxLayout* pills(PillButtonStyle style) {
    auto* disabled = new PillButton("不可用", style, nullptr);
    disabled->setEnabled(false);
    auto* pressed = new PillButton("按下", style, nullptr);
    pressed->setDown(true);
    return hstack(10, {new PillButton("下一步", style, nullptr), disabled, pressed, Spacer{}});
}

void shootControls(Camera& camera) {
    auto* on = new Switch("开", [](bool) {});
    on->setChecked(true);
    auto* picker = new Picker("快捷键", [](int) {});
    picker->setEntries(
        {hotkeyLabelWithKeySuffix(HotkeyChoice::fn), hotkeyLabelWithKeySuffix(HotkeyChoice::rightCommand)},
        0);
    auto* controls =
        hstack(12, {on, new Switch("关", [](bool) {}), picker, new LinkButton("隐私政策", nullptr),
                    new SymbolButton(Symbol::minusCircleFill, 15, "删除", nullptr), Spacer{}});

    // Long enough to need wrapping or eliding. The tags have to appear as plain characters, since
    // Label takes no markup.
    const QString sentence = QString("声音只在本机转成文字，<b>不上传</b>、不保存录音。").repeated(3);
    auto* texts =
        vstack(8, {new Label(Symbol::infoCircle, sentence, systemFont(12), Color::orange),
                   new Label("按 " + globeText() + " 说话。" + sentence, systemFont(14)), new Divider,
                   (new Label(sentence, systemFont(13)))->setLineLimit(2)->setCentered(),
                   (new Label(sentence, systemFont(13)))->setLineLimit(1, Qt::ElideLeft)});
    auto* raised = new Card(padded(texts, 16), 16, Color::windowBackground);
    raised->setShadow(Shadow::black(0.12, 10, 4));

    QWidget sheet;
    auto* buttons =
        vstack(10, {pills(PillButtonStyle::primary), pills(PillButtonStyle::secondary), controls});
    sheet.setLayout(padded(vstack(18, {cardBackground(buttons), raised}), 28));
    // Wrapped text makes the height depend on the width, so the height is asked for at the very
    // width that is then fixed.
    sheet.setFixedSize(460, sheet.heightForWidth(460));
    camera.shoot("controls", sheet);

    // Qt sets this attribute when a key moves the focus. setFocus() alone does not, so it is set
    // by hand to make the focus show.
    sheet.setAttribute(Qt::WA_KeyboardFocusChange);
    // Items 0 to 4 are the two switches, the picker, the link and the symbol button. Item 5 is the
    // spacer, which has no focus to show.
    for (int index : {0, 1, 2, 3, 4}) {
        controls->itemAt(index)->widget()->setFocus();
        camera.shoot(QString("focus-%1").arg(index), *controls->parentWidget());
    }
    picker->showPopup();
    // The open list is a window of its own, which a picture of the sheet would not include.
    camera.shoot("picker-open", *picker->view()->window());
    picker->hidePopup();
}

void shootAlert(Camera& camera) {
    FakeWindowSystem windowSystem;
    AlertResponder responder;
    responder.whileOpen = [&](QDialog& alert) { camera.shoot("alert", alert); };
    runAlert(windowSystem, {"退出Quillo官网版？",
                            "正在录音或识别，退出会丢弃这一句。\n\n关闭设置向导将退出应用。之后可从启动台或「"
                            "应用程序」再次打开。",
                            {"退出", "取消"}});
}

const Album album("components", [](Camera& camera) {
    shootSymbols(camera);
    shootControls(camera);
    shootAlert(camera);
});

} // namespace

} // namespace quillo::test
