/*
 * Builds the cards, rows and labels of the settings window, and draws Notice and PermissionControl
 * values on widgets made once in the constructors. Later updates change text, color and visibility
 * and create no widgets. The caller passes the whole value again at each redraw, so the views need
 * no memory of the previous one.
 */
#include "settings/SettingsRows.h"

#include "base/Translate.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Fonts.h"

namespace quillo {

namespace {
constexpr int rowInset = 16;
constexpr int trailingGap = 12;
} // namespace

SettingsCard::SettingsCard(const QString& title, std::initializer_list<StackItem> content) {
    auto* heading = new Label(title, systemFont(12, QFont::DemiBold), Color::secondary);
    heading->setContentsMargins(4, 0, 0, 0);
    setAccessibleRole(*heading, QAccessible::Heading, title);
    setLayout(vstack(8, {heading, new Card(vstack(0, content))}));
}

SettingsDivider::SettingsDivider() : Divider(rowInset) {}

// The detail label is created even for an empty detail and then hidden, so setWarningDetail can
// fill it later without touching the layout.
SettingsRow::SettingsRow(const QString& title, const QString& detail, QWidget* trailing, QWidget* below)
    : detail_(new Label(detail, systemFont(12), Color::secondary)) {
    auto* texts = vstack(3, {new Label(title, systemFont(15, QFont::DemiBold)), detail_});
    auto* column = vstack(8, {hstack(12, {texts, Spacer{trailingGap}, trailing})});
    if (below)
        append(*column, below);
    setLayout(padded(column, rowInset, 12));
    detail_->setHidden(detail.isEmpty());
    setAccessibleRole(*this, QAccessible::Grouping, title);
}

void SettingsRow::setWarningDetail(const QString& detail) {
    detail_->setText(detail);
    detail_->setColor(Color::orange);
    // An empty message hides the label again, so its place in the column closes up.
    detail_->setHidden(detail.isEmpty());
}

HintText::HintText() : Label({}, systemFont(12), Color::accent) {}

WarningText::WarningText() : Label(Symbol::exclamationmarkTriangleFill, {}, systemFont(12), Color::red) {}

GrantedLabel::GrantedLabel()
    : Label(Symbol::checkmarkCircleFill, quillo::tr("已开启"), systemFont(14, QFont::Medium), Color::green) {
    keepWidth();
}

NoticeView::NoticeView(Action relaunch, Action openKeyboardSettings)
    : hint_(new HintText),
      warning_(new WarningText),
      advice_(new Label({}, systemFont(12), Color::secondary)),
      keyboardSettingsLink_(new LinkButton(quillo::tr("打开键盘设置"), std::move(openKeyboardSettings))),
      relaunchLink_(
          new LinkButton(quillo::tr("已在系统设置打开仍显示未开启？重新打开应用"), std::move(relaunch))) {
    setLayout(
        vstack(8, {hstack(6, {hint_, warning_, advice_, keyboardSettingsLink_, Spacer{}}), relaunchLink_}));
    hide();
}

// The label that matches the kind gets the text and the other two get nullopt, which hides them. A
// warning with relaunchLink thus shows warning_ and relaunchLink_ and hides the other three parts.
void NoticeView::setNotice(const std::optional<Notice>& notice) {
    if (notice) {
        const auto show = [&](Label* label, Notice::Kind kind) {
            label->setTextOrHide(notice->kind == kind ? std::optional(notice->text) : std::nullopt);
        };
        show(hint_, Notice::hint);
        show(warning_, Notice::warning);
        show(advice_, Notice::advice);
        keyboardSettingsLink_->setVisible(notice->link == Notice::keyboardSettingsLink);
        relaunchLink_->setVisible(notice->link == Notice::relaunchLink);
    }
    // Without a notice the parts keep their last contents and disappear together with the view.
    setVisible(notice.has_value());
}

PermissionControlView::PermissionControlView(PillButtonStyle style, Action request)
    : granted_(new GrantedLabel), button_(new PillButton({}, style, std::move(request))) {
    setLayout(hstack(0, {granted_, button_}));
    // Fixed in both directions, so the layout holds the view at its size hint and gives spare room
    // to the texts beside it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// For the kind nothing, both parts end up hidden.
void PermissionControlView::setControl(const PermissionControl& control) {
    granted_->setVisible(control.kind == PermissionControl::granted);
    button_->setText(control.buttonTitle);
    button_->setVisible(control.kind == PermissionControl::button);
}

} // namespace quillo
