/*
 * Decides which rows the status menu and its microphone submenu hold, as plain data without any
 * widgets. makeStatusMenu opens with a section that depends on the dictation phase and follows it
 * with the commands; makeMicrophoneMenu lists the devices and ticks the one that applies. Both
 * depend on nothing but the state passed in, so each call builds a complete new list. A row acts
 * through its command, and a microphone row also carries the UID to select.
 */
#include "app/status/StatusMenu.h"

#include "base/Translate.h"
#include "hud/components/HotkeyLabels.h"

#include <algorithm>
#include <iterator>

namespace quillo {
namespace {

using Kind = MenuEntry::Kind;
using Phase = DictationCoordinator::Phase;

MenuEntry separator() {
    return {};
}

/// A line that only informs.
MenuEntry makeMenuItem(const char* title, std::optional<Symbol> symbol = std::nullopt) {
    return {.kind = Kind::item, .title = tr(title), .symbol = symbol};
}

MenuEntry makeActionItem(const char* title, Symbol symbol, MenuCommand command,
                         const QKeySequence& shortcut = {}) {
    return {
        .kind = Kind::item, .title = tr(title), .symbol = symbol, .command = command, .shortcut = shortcut};
}

// Has no command, so it only informs. The title repeats the widget's message for places that show
// text instead.
MenuEntry makeHotkeyLineItem(HotkeyChoice hotkey) {
    return {.kind = Kind::hotkeyLine,
            .title = tr("按住 %1 说话").arg(hotkeyMenuName(hotkey)),
            .symbol = Symbol::mic,
            .hotkey = hotkey};
}

MenuEntry makeDeviceItem(const QString& title, const QString& uid) {
    return {.kind = Kind::item, .title = title, .command = MenuCommand::selectMicrophone, .deviceUID = uid};
}

// Names one obstacle at a time, and missing permissions come before a missing hotkey. Only when
// neither stands in the way does the row say which key to hold.
MenuEntry readinessItem(const StatusMenuState& state) {
    if (!state.hasPermissions)
        return makeActionItem("权限未开启，点此设置…", Symbol::exclamationmarkTriangleFill,
                              MenuCommand::openSettings);
    if (!state.hotkey)
        return makeActionItem("还没选快捷键，点此设置…", Symbol::keyboard, MenuCommand::openSettings);
    return makeHotkeyLineItem(*state.hotkey);
}

MenuEntries engineFailureItems(const QString& message) {
    MenuEntry status = makeMenuItem("识别引擎不可用", Symbol::exclamationmarkTriangle);
    // The row keeps a short fixed title, and the engine's own message goes into the tooltip.
    status.toolTip = message;
    return {status, makeActionItem("重新加载识别引擎", Symbol::arrowClockwise, MenuCommand::retryLoad)};
}

// Loading, recording, transcribing and failure each replace the readiness row. Only the idle and
// setup phases reach it, so a missing permission is not mentioned while a model loads.
void addStatusSection(MenuEntries& entries, const StatusMenuState& state) {
    switch (state.phase.kind) {
    case Phase::loadingModel: entries.push_back(makeMenuItem("正在加载识别模型…", Symbol::hourglass)); return;
    case Phase::recording: entries.push_back(makeMenuItem("录音中…", Symbol::recordCircle)); return;
    case Phase::transcribing: entries.push_back(makeMenuItem("识别中…", Symbol::waveform)); return;
    case Phase::unavailable:
        std::ranges::move(engineFailureItems(state.phase.message), std::back_inserter(entries));
        return;
    case Phase::idle:
    case Phase::waitingForSetup: break;
    }
    entries.push_back(readinessItem(state));
}

} // namespace

MenuEntries makeStatusMenu(const StatusMenuState& state) {
    MenuEntries entries;
    addStatusSection(entries, state);
    entries.push_back(separator());
    entries.push_back(makeActionItem("热词…", Symbol::characterBookClosed, MenuCommand::openHotwords));
    entries.push_back({.kind = Kind::microphoneMenu, .title = tr("选择麦克风"), .symbol = Symbol::mic});
    // The title changes with the setup state, but the command is the same one that the readiness
    // rows use.
    entries.push_back(makeActionItem(state.isSetupIncomplete ? "继续完成设置…" : "设置…", Symbol::gearshape,
                                     MenuCommand::openSettings, Qt::CTRL | Qt::Key_Comma));
    entries.push_back(
        makeActionItem("意见反馈…", Symbol::bubbleLeftAndTextBubbleRight, MenuCommand::openFeedback));
    if (state.canCheckForUpdates)
        entries.push_back(makeActionItem("检查更新…", Symbol::arrowDownCircle, MenuCommand::checkForUpdates));
    entries.push_back(separator());
    entries.push_back(
        makeActionItem("退出Quillo官网版", Symbol::power, MenuCommand::quit, Qt::CTRL | Qt::Key_Q));
    return entries;
}

MenuEntries makeMicrophoneMenu(const MicrophoneMenuState& state) {
    // The automatic pick is compared by device ID and the user's choice by UID. Without an
    // automatic pick, no device matches here.
    const auto isAutomatic = [&](const InputDevice& device) { return device.id == state.automaticPick; };
    const auto isSelected = [&](const InputDevice& device) { return device.uid == state.selectedUID; };
    // An empty UID stands for the automatic choice.
    const bool hasSelection = !state.selectedUID.isEmpty();
    const bool isSelectionListed = hasSelection && std::ranges::any_of(state.devices, isSelected);

    MenuEntries entries;
    // The choice is kept although its device is absent, so the notice explains why another row is
    // ticked below.
    if (hasSelection && !isSelectionListed)
        entries = {makeMenuItem("选定的麦克风暂时不可用，暂用自动"), separator()};
    if (state.devices.empty())
        entries.push_back(makeMenuItem("没有找到麦克风"));
    for (const InputDevice& device : state.devices) {
        // The automatic pick carries an empty UID, so choosing it selects automatic mode and not
        // that device. With A and B listed, A the pick and B selected, the rows are "A（自动）" with
        // no UID and B with its own, ticked.
        entries.push_back(isAutomatic(device) ? makeDeviceItem(device.name + tr("（自动）"), "")
                                              : makeDeviceItem(device.name, device.uid));
        // If the selected device is not listed, the tick falls back to the automatic pick, in line
        // with the notice above.
        entries.back().isChecked = isSelectionListed ? isSelected(device) : isAutomatic(device);
    }
    // With no listed device marked automatic, this row is the way back from a fixed choice.
    // Without a selection the automatic mode is already in force, so the row is not needed.
    if (hasSelection && std::ranges::none_of(state.devices, isAutomatic))
        entries.push_back(makeDeviceItem(tr("自动"), ""));
    if (!state.includesVirtual)
        entries.insert(entries.end(), {separator(), makeMenuItem("按住 Option 再打开菜单，可选虚拟麦克风")});
    return entries;
}

} // namespace quillo
