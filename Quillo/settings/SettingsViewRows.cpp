/*
 * Builds the single rows of the settings window and connects each to its source. A row makes its
 * widgets, gives the control an action that writes a setting or calls a service, and registers a
 * drawer that reads the current state back. Drawers capture widget pointers by value, since they
 * run long after the builder has returned. Nothing is filled in here: the texts and states that
 * vary appear with the first redraw, after all rows are built.
 */
#include "settings/SettingsView.h"

#include "base/Translate.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/hotkey/HotkeyActivity.h"
#include "hud/components/HotkeyLabels.h"
#include "hud/components/Picker.h"
#include "hud/components/Switch.h"
#include "permissions/PermissionCenter.h"
#include "platform/Desktop.h"
#include "settings/SettingsRows.h"
#include "speech/store/AppSettings.h"

namespace quillo {

namespace {

// A value that is not among the cases gives their count, one past the last valid index.
template <typename Cases>
int indexIn(const Cases& cases, typename Cases::value_type wanted) {
    return static_cast<int>(std::ranges::find(cases, wanted) - cases.begin());
}

} // namespace

QWidget* SettingsView::microphoneRow() {
    auto* control =
        new PermissionControlView(PillButtonStyle::primary, [this] { permissions_.requestMicrophone(); });
    auto* notice = noticeView();
    onRedraw([=, this] {
        control->setControl(microphoneControl(permissions_));
        notice->setNotice(microphoneNotice(permissions_));
    });
    return new SettingsRow(quillo::tr("麦克风"),
                           quillo::tr("只在按住快捷键时听你说话，声音在内存中处理，不保存、不上传。"),
                           control, notice);
}

QWidget* SettingsView::accessibilityRow() {
    auto* control =
        new PermissionControlView(PillButtonStyle::primary, [this] { permissions_.requestAccessibility(); });
    auto* help = noticeView();
    onRedraw([=, this] {
        control->setControl(accessibilityControl(permissions_));
        help->setNotice(accessibilityHelp(permissions_));
    });
    return new SettingsRow(
        quillo::tr("辅助功能"),
        quillo::tr("在其他 App 前台时识别快捷键，并把识别结果粘贴到光标处。不记录你按了什么键；"
                   "文字经剪贴板粘贴，粘贴后留在剪贴板里，不上传。"),
        control, help);
}

QWidget* SettingsView::inputMonitoringRow() {
    auto* control =
        new PermissionControlView(PillButtonStyle::secondary, [this] { inputMonitoringAction(); });
    auto* help = noticeView();
    onRedraw([=, this] {
        control->setControl(inputMonitoringControl(permissions_));
        help->setNotice(inputMonitoringHelp(permissions_));
    });
    return new SettingsRow(
        quillo::tr("输入监控"),
        quillo::tr("可选。与辅助功能任一开启即可听键；正式公证包若能登记进列表可再开。不记录你按了什么键。"),
        control, help);
}

// Opens the settings pane when access has been asked for but the prompt was not shown, as another
// request could then leave the user with nothing to see. In the other cases, including the first
// click, it makes the request.
void SettingsView::inputMonitoringAction() {
    if (permissions_.inputMonitoringAsked.get() && !permissions_.inputMonitoringPromptShown.get())
        permissions_.openInputMonitoringSettings();
    else
        permissions_.requestInputMonitoring();
}

QWidget* SettingsView::hotkeyRow() {
    auto* notice = noticeView();
    onRedraw([=, this] { notice->setNotice(hotkeyNotice(permissions_, settings_)); });
    return new SettingsRow(quillo::tr("说话快捷键"),
                           quillo::tr("按住说话，松开后自动粘贴（需辅助功能）；否则复制到剪贴板再按 ⌘V。"),
                           hotkeyPicker(), notice);
}

QWidget* SettingsView::hotkeyPicker() {
    auto* picker = new Picker(quillo::tr("说话快捷键"), [this](int index) {
        // Until a key has been chosen, the first entry stands for none.
        const int choice = settings_.hotkeyChosen.get() ? index : index - 1;
        // With no key chosen, the placeholder is entry 0, so picking it gives -1 and changes
        // nothing, while entry 3 gives choice 2. Once a key is chosen the placeholder is gone and
        // entry 2 is choice 2.
        if (choice < 0)
            return;
        // The key is stored before the flag, so whoever reacts to hotkeyChosen already finds the
        // new key. The index was worked out earlier because setting the flag changes how entries
        // are counted.
        settings_.hotkey.set(allHotkeyChoices[choice]);
        settings_.hotkeyChosen.set(true);
    });
    onRedraw([=, this] {
        const bool isChosen = settings_.hotkeyChosen.get();
        // The list is rebuilt at each redraw because the placeholder drops out with the first
        // choice, which moves every key up by one.
        std::vector<Text> entries;
        if (!isChosen)
            entries.emplace_back(quillo::tr("请选择"));
        std::ranges::transform(allHotkeyChoices, std::back_inserter(entries), hotkeyLabelWithKeySuffix);
        picker->setEntries(entries, isChosen ? indexIn(allHotkeyChoices, settings_.hotkey.get()) : 0);
        // The picker turns green while the chosen key is held down, so the user can try the key
        // right here.
        picker->setTint(isChosen && hotkeyActivity_.isDown.get() ? Color::green.opacity(0.35) : Color::clear);
    });
    return picker;
}

QWidget* SettingsView::engineUnavailableRow() {
    // The language is read at the click, so a reload uses the current choice and not the one from
    // when the row was built.
    auto* reload = new PillButton(quillo::tr("重新加载"), PillButtonStyle::primary,
                                  [this] { coordinator_.loadModel(settings_.language.get()); });
    auto* row = new SettingsRow(quillo::tr("识别引擎不可用"), {}, reload);
    // Grouped so that one visibility switch covers both; otherwise a stray divider would stay at
    // the top of the card.
    QWidget* rowAndDivider = group(vstack(0, {row, new SettingsDivider}));
    onRedraw([=, this] {
        const DictationCoordinator::Phase& phase = coordinator_.phase().get();
        // Set in every phase, which does no harm: the whole group is hidden unless the phase is
        // unavailable.
        row->setWarningDetail(phase.message);
        rowAndDivider->setVisible(phase == DictationCoordinator::Phase::unavailable);
    });
    return rowAndDivider;
}

QWidget* SettingsView::languagePicker() {
    auto* picker = new Picker(quillo::tr("识别语言"), [this](int index) {
        // Picking the current language again sets nothing. The index is valid for this array
        // because the drawer below lists the entries in the same order.
        settings_.language.setIfChanged(allRecognitionLanguages[index]);
    });
    onRedraw([=, this] {
        std::vector<Text> entries;
        std::ranges::transform(allRecognitionLanguages, std::back_inserter(entries), displayName);
        picker->setEntries(entries, indexIn(allRecognitionLanguages, settings_.language.get()));
    });
    return picker;
}

// Both lambdas refer to the setting itself, not to a copy, so it must live as long as the row. The
// switch writes to it and the drawer reads it back, which also shows changes made elsewhere.
QWidget* SettingsView::toggleRow(const QString& title, const QString& detail, Published<bool>& setting) {
    auto* toggle = new Switch(title, [&setting](bool isOn) { setting.set(isOn); });
    onRedraw([toggle, &setting] { toggle->setChecked(setting.get()); });
    return new SettingsRow(title, detail, toggle);
}

// Each call makes a separate view for one row, with the same two link actions; the notice drawn
// decides which link is visible.
NoticeView* SettingsView::noticeView() {
    return new NoticeView([this] { permissions_.relaunchApp(); },
                          [this] { platform_.desktop.openSettings(SettingsPane::keyboard); });
}

} // namespace quillo
