/*
 * Gathers facts about the machine and the settings as name and value pairs and writes them into a
 * URL fragment. diagnosticItems makes the pairs, and feedbackFragment puts the edition and the
 * versions in front of them and encodes the whole. Nothing is kept between calls.
 */
#include "app/status/FeedbackPage.h"

#include "base/Translate.h"
#include "dictation/audio/InputDevices.h"
#include "hud/components/HotkeyLabels.h"
#include "platform/Machine.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

QString orUnknown(const QString& value) {
    return value.isEmpty() ? tr("未知") : value;
}

QString microphoneName(const Platform& platform, const AppSettings& settings) {
    auto device = inputDeviceID(platform.audio, settings.micDeviceUID.get());
    // When the chosen UID yields no device, the automatic pick is named instead. With neither, the
    // empty name becomes "未知" in diagnosticItems.
    if (!device)
        device = autoInputDeviceID(platform.audio, platform.machine, settings.preferBuiltInMic.get());
    return device ? audioDeviceName(platform.audio, *device).value_or("") : "";
}

/// Leaves what a query may hold, but not what separates its items, nor "+", which would be read as a space.
QByteArray percentEncoded(const QString& text) {
    // For example, "A&B +" becomes "A%26B%20%2B".
    return QUrl::toPercentEncoding(text, "!$'()*,/:;?@");
}

} // namespace

FeedbackItems diagnosticItems(const Platform& platform, const AppSettings& settings) {
    return {{"机型", orUnknown(platform.machine.hardwareModel())},
            {"快捷键", settings.hotkeyChosen.get() ? hotkeyMenuName(settings.hotkey.get()) : tr("未选")},
            {"麦克风", orUnknown(microphoneName(platform, settings))},
            {"识别语言", displayName(settings.language.get())}};
}

QString feedbackFragment(const Platform& platform, const AppSettings& settings) {
    FeedbackItems items{
        {"edition", "direct"}, {"v", settings.fullVersionString()}, {"os", platform.machine.systemVersion()}};
    std::ranges::move(diagnosticItems(platform, settings), std::back_inserter(items));

    QByteArray fragment = "feedback";
    for (const auto& [name, value] : items) {
        // An empty version is dropped together with its name, while an unknown model or microphone
        // already reads "未知" and stays.
        if (!value.isEmpty())
            fragment += '&' + percentEncoded(name) + '=' + percentEncoded(value);
    }
    return QString::fromLatin1(fragment);
}

} // namespace quillo
