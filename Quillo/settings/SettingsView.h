#pragma once

#include "base/Lifetime.h"
#include "base/Published.h"
#include "platform/Platform.h"
#include "settings/FittedView.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace quillo {

class AboutSheet;
class AppSettings;
class DictationCoordinator;
class HotkeyActivity;
class NoticeView;
class PermissionCenter;

/// The settings window's content: 560 wide, and as tall as it makes itself. Every control writes the
/// settings at once. What it is given must outlive it.
class SettingsView : public FittedView {
public:
    /// `onLayoutReady` is posted to the main queue after each change of the content's height, and a first
    /// time by the constructor, so the window need not be shown for it.
    SettingsView(const Platform& platform, PermissionCenter& permissions, AppSettings& settings,
                 DictationCoordinator& coordinator, HotkeyActivity& hotkeyActivity,
                 std::function<void()> onLayoutReady);

protected:
    void contentHeightChanged() override;
    void showEvent(QShowEvent* event) override;

private:
    QLayout* header();
    QWidget* basicSection();
    QWidget* recognitionSection();
    QWidget* recordingSection();
    void showAbout();

    /// `draw` brings one row up to date; it is run after every change of anything the window shows.
    void onRedraw(std::function<void()> draw);
    void redraw();
    void observe();

    // The rows, in SettingsViewRows.cpp.
    QWidget* microphoneRow();
    QWidget* accessibilityRow();
    QWidget* inputMonitoringRow();
    void inputMonitoringAction();
    QWidget* hotkeyRow();
    QWidget* hotkeyPicker();
    QWidget* engineUnavailableRow();
    QWidget* languagePicker();
    QWidget* toggleRow(const QString& title, const QString& detail, Published<bool>& setting);
    NoticeView* noticeView();

    // Launch at login, in SettingsViewLoginItem.cpp.
    QWidget* launchAtLoginRow();
    void setLaunchAtLogin(bool isWanted);
    void refreshLoginItem();

    const Platform platform_;
    PermissionCenter& permissions_;
    AppSettings& settings_;
    DictationCoordinator& coordinator_;
    HotkeyActivity& hotkeyActivity_;
    const std::function<void()> onLayoutReady_;

    bool launchAtLogin_; ///< What the switch shows: the user's wish until the system has been asked.
    std::optional<QString> launchError_;
    QPointer<AboutSheet> about_;

    std::vector<std::function<void()>> drawers_;
    std::vector<Cancellable> subscriptions_;
    Cancellable pruneTimer_;
    Lifetime lifetime_;
};

} // namespace quillo
