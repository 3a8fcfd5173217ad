#pragma once

#include "hud/components/Buttons.h"
#include "hud/components/Card.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "settings/SettingsNotices.h"

namespace quillo {

/// Rows and dividers on a card, under a heading.
class SettingsCard : public QWidget {
public:
    SettingsCard(const QString& title, std::initializer_list<StackItem> content);
};

class SettingsDivider : public Divider {
public:
    SettingsDivider();
};

/// A title and its detail, a control at the end, and room for a notice under both.
class SettingsRow : public QWidget {
public:
    /// An empty detail takes no room.
    SettingsRow(const QString& title, const QString& detail, QWidget* trailing, QWidget* below = nullptr);

    void setWarningDetail(const QString& detail);

private:
    Label* const detail_;
};

class HintText : public Label {
public:
    HintText();
};

class WarningText : public Label {
public:
    WarningText();
};

class GrantedLabel : public Label {
public:
    GrantedLabel();
};

/// Draws a `Notice`, and is hidden while there is none. It keeps its parts, and so the focus and tab order.
class NoticeView : public QWidget {
public:
    NoticeView(Action relaunch, Action openKeyboardSettings);

    void setNotice(const std::optional<Notice>& notice);

private:
    Label* const hint_;
    Label* const warning_;
    Label* const advice_;
    LinkButton* const keyboardSettingsLink_;
    LinkButton* const relaunchLink_;
};

/// Draws a `PermissionControl`.
class PermissionControlView : public QWidget {
public:
    PermissionControlView(PillButtonStyle style, Action request);

    void setControl(const PermissionControl& control);

private:
    Label* const granted_;
    PillButton* const button_;
};

} // namespace quillo
