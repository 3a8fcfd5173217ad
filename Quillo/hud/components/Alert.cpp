#include "hud/components/Alert.h"

#include "hud/components/AppIconView.h"
#include "hud/components/AppName.h"
#include "hud/components/Buttons.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "platform/WindowSystem.h"

#include <QDialog>
#include <QPointer>

namespace quillo {

namespace {

constexpr int alertWidth = 440;

QBoxLayout* textColumn(const Alert& alert) {
    auto* column = vstack(6, {new Label(alert.message, systemFont(15, QFont::DemiBold))});
    if (!alert.informativeText.isEmpty())
        append(*column,
               (new Label(alert.informativeText, systemFont(13), Color::secondary))->setLineSpacing(2));
    return column;
}

/// The default button stands at the far right.
QBoxLayout* buttonRow(const QStringList& titles, const std::function<void(int index)>& choose) {
    auto* row = hstack(10, {Spacer{}});
    for (int index = static_cast<int>(titles.size()) - 1; index >= 0; --index) {
        const auto style = index == 0 ? PillButtonStyle::primary : PillButtonStyle::secondary;
        auto* button = new PillButton(titles[index], style, [choose, index] { choose(index); });
        button->setAutoDefault(true);
        append(*row, button);
    }
    return row;
}

} // namespace

std::optional<int> runAlert(WindowSystem& windowSystem, const Alert& alert, QWidget* parent) {
    // Not on the stack: the parent may be destroyed, and take the dialog along, while it is shown.
    const QPointer dialog = new QDialog(parent);
    dialog->setObjectName("alert");
    dialog->setWindowTitle(appDisplayName());
    dialog->setAccessibleName(alert.message);
    dialog->setAccessibleDescription(alert.informativeText);
    dialog->setWindowModality(Qt::ApplicationModal);

    int chosen = static_cast<int>(alert.buttons.size()) - 1;
    auto* buttons = buttonRow(alert.buttons, [&](int index) {
        chosen = index;
        dialog->accept();
    });
    auto* content = hstack(16, {new AppIconView(52), textColumn(alert), Spacer{}}, Qt::AlignTop);
    dialog->setLayout(padded(vstack(20, {content, buttons}), 24));
    dialog->setFixedSize(alertWidth, dialog->heightForWidth(alertWidth));
    if (const auto all = dialog->findChildren<QPushButton*>(); !all.isEmpty())
        all.last()->setFocus();

    dialog->show();
    windowSystem.activate(*dialog->windowHandle());
    dialog->exec();
    // A quit request ends every event loop, this one too, and leaves the alert up: nobody chose anything.
    const bool isEnding = dialog && dialog->isVisible();
    delete dialog;
    return isEnding ? std::nullopt : std::optional(chosen);
}

} // namespace quillo
