/*
 * Tests the shared components by what a user would meet: painted pixels, sizes, clicks, keys and
 * accessibility data. Widgets are presented in real windows and settled before they are measured,
 * as layout and focus may change after a call returns. Several expected numbers follow from sizes
 * or colours set in the same test, so they have to change together.
 */
#include "fakes/FakeWindowSystem.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Alert.h"
#include "hud/components/AppIconView.h"
#include "hud/components/Buttons.h"
#include "hud/components/Card.h"
#include "hud/components/Fonts.h"
#include "hud/components/HotkeyLabels.h"
#include "hud/components/Label.h"
#include "hud/components/Picker.h"
#include "hud/components/Stacks.h"
#include "support/AlertResponder.h"
#include "support/Testing.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWheelEvent>

namespace quillo::test {
namespace {

using testing::ElementsAre;

/// The share of the image that is painted on.
double coverage(const QImage& image) {
    // Averages the alpha of the pixels: half of them opaque gives 0.5. An empty image gives 0 / 0,
    // which is NaN and fails either comparison, so a missing icon is noticed.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).alphaF();
    }
    return sum / (image.width() * image.height());
}

QPalette paletteOf(QColor window, QColor label) {
    // Built from one colour, a palette uses it for both buttons and windows and derives the rest;
    // the text colour is then set on its own.
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, label);
    return palette;
}

TEST(Symbols, AreAllEmbeddedAndAllDifferent) {
    QList<QImage> seen;
    for (int index = 0; index < symbolCount; ++index) {
        const QImage image = symbolIcon(static_cast<Symbol>(index)).pixmap(32).toImage();
        EXPECT_GT(coverage(image), 0.05) << index;
        // A symbol has to leave much of its square clear, so a solid block fails. The application
        // icon below has to fill most of its own.
        EXPECT_LT(coverage(image), 0.8) << index;
        EXPECT_FALSE(seen.contains(image)) << index;
        seen.append(image);
    }
    EXPECT_GT(coverage(applicationIcon().pixmap(32).toImage()), 0.8);
}

TEST(Label, WrapsInsideARowUpToItsLineLimitAndTakesNoMarkup) {
    const QFont font = systemFont(12);
    auto* label = new Label(QString("字").repeated(25), font);
    QWidget row;
    row.setLayout(hstack(10, {vstack(0, {label}), Spacer{}, new SymbolView(Symbol::mic, 10)}));
    // Of the 140, the gap and the symbol take 10 each, which leaves 120. At 12 a character that is
    // ten to a line, so 25 characters need three lines.
    EXPECT_EQ(row.heightForWidth(140), 3 * lineHeight(font));
    row.setFixedSize(140, 100);
    present(row);
    EXPECT_EQ(label->size(), QSize(120, 3 * lineHeight(font)));

    label->setLineSpacing(3)->setLineLimit(2);
    settle();
    // Two lines have a single gap between them, so the spacing of 3 counts once.
    EXPECT_EQ(label->height(), 2 * lineHeight(font) + 3);

    // Read as markup, the text would be as wide as a lone "a"; taken literally it has eight
    // characters.
    EXPECT_GT(Label("<b>a</b>", font).sizeHint().width(), 4 * Label("a", font).sizeHint().width());
}

TEST(PillButton, AnswersWithinItsCapsuleOnly) {
    int clicks = 0;
    PillButton button("好", PillButtonStyle::primary, [&] { ++clicks; });
    present(button);
    EXPECT_EQ(button.size(), QSize(14 + 36, 32));
    // The ends are half circles of radius 16. The point (1, 1) lies about 21 from the centre at
    // (16, 16) and so outside, while (1, 16) lies 15 from it and inside.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {1, 16});
    EXPECT_EQ(clicks, 1);
}

TEST(Components, FollowThePaletteAndShowTheFocusOnceTheKeyboardMovesIt) {
    auto* button = new PillButton("好", PillButtonStyle::primary, nullptr);
    QWidget window;
    window.setLayout(vstack(0, {cardBackground(vstack(0, {button}))}));
    present(window);
    // Reads the grey value along a row through the button: x = 8 falls on the card beside it, x =
    // 24 on the pill before its text.
    const auto pixel = [&](int x) { return qGray(window.grab().toImage().pixel(x, 32)); };
    const int card = 8;
    const int pill = 24;

    window.setPalette(paletteOf(Qt::white, Qt::black));
    // The card matches 4% of the label colour over the window: 255 - 10.2 on white, and 10.2 on
    // black further down.
    EXPECT_NEAR(pixel(card), 245, 1);
    EXPECT_EQ(pixel(pill), 0);
    window.setPalette(paletteOf(Qt::black, Qt::white));
    EXPECT_NEAR(pixel(card), 10, 1);
    EXPECT_EQ(pixel(pill), 255);
    button->setDown(true);
    // A pressed pill lets a quarter of the card show through: 0.75 × 255 + 0.25 × 10 is about 194.
    EXPECT_NEAR(pixel(pill), 0.75 * 255 + 0.25 * 10, 2);
    // Released before the next comparison, so that the focus alone can make the difference.
    button->setDown(false);

    const QImage before = window.grab().toImage();
    pressKey(Qt::Key_Tab);
    EXPECT_NE(window.grab().toImage(), before);
}

TEST(Accessibility, AHeadingHasItsRoleAndTheIconIsSkipped) {
    Label heading("基本", systemFont(12));
    setAccessibleRole(heading, QAccessible::Heading, "基本");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&heading)->role(), QAccessible::Heading);

    AppIconView icon(44);
    present(icon);
    // Marked invisible to assistive technology, though it is on the screen.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&icon)->state().invisible);
}

TEST(Picker, LeavesTheWheelToTheWindow) {
    // The callback fails the test if it is called at all, so neither filling the list nor the
    // wheel may report a choice.
    Picker picker("语言", [](int) { ADD_FAILURE(); });
    picker.setEntries({"甲", "乙"}, 0);
    // One notch downwards, which would move a plain combo box on to its second entry.
    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picker, &wheel);
    EXPECT_EQ(picker.currentIndex(), 0);
}

TEST(HotkeyLabels, OnlyFnHasTheGlobeAndTakesTheSuffix) {
    const Text sentence = "按 " + hotkeyLabelWithKeySuffix(HotkeyChoice::fn) + " 或 " + globeText();
    // The globe is drawn as a symbol but has to be read out as a word.
    EXPECT_EQ(sentence.spoken(), "按 地球 fn 键 或 地球");
    EXPECT_EQ(hotkeyLabelShort(HotkeyChoice::rightCommand), Text("右 Command ⌘"));
    EXPECT_EQ(hotkeyGlyphText(HotkeyChoice::rightControl), Text("右 ⌃"));
}

TEST(Alert, ReturnChoosesTheFocusedButtonAndEscapeTheLast) {
    // Keys to press and the button index that runAlert() must return. Return takes button 0, which
    // has the focus at first, and Backtab moves from there to button 1.
    const std::vector<std::pair<std::vector<Qt::Key>, int>> cases{
        {{Qt::Key_Return}, 0}, {{Qt::Key_Backtab, Qt::Key_Return}, 1}, {{Qt::Key_Escape}, 2}};
    for (const auto& [keys, chosen] : cases) {
        FakeWindowSystem windowSystem;
        AlertResponder responder;
        responder.whileOpen = [keys = keys](QDialog&) {
            // The alert needs the focus before it can receive keys. The last key closes it, which
            // lets runAlert() return.
            settle();
            std::ranges::for_each(keys, pressKey);
        };
        EXPECT_EQ(runAlert(windowSystem, {"退出？", "", {"退出", "稍后", "取消"}}), chosen);
        EXPECT_THAT(responder.seen.at(0).buttons, ElementsAre("退出", "稍后", "取消"));
        EXPECT_EQ(windowSystem.activations, 1);
    }
}

} // namespace
} // namespace quillo::test
