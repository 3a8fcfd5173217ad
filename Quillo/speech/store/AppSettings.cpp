/*
 * Loads each setting from the user's defaults, with a fallback for what is absent or unreadable,
 * and writes it back whenever it is assigned. Each `Published` member gets a callback that stores
 * the value under its key and then sends `changed`. The constructor first decides whether this is
 * a fresh install, because several fallbacks depend on that, and only then writes anything.
 * Recorded hotkey conflicts are checked against the running processes, both at launch and when
 * they are asked for.
 */
#include "speech/store/AppSettings.h"

#include "platform/AudioSystem.h"
#include "platform/Bundle.h"
#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"
#include "speech/store/SettingsJson.h"

#include <algorithm>

namespace quillo {
namespace {

// Removed from the defaults at every launch; a new setting must not reuse one of these names.
constexpr std::array obsoleteKeys{"doubleTapLock", "removeFillers", "spokenPunctuation", "cjkLatinSpacing",
                                  "livePreview"};

/// Versions from before "hotkeyChosen" left at least one of these.
constexpr std::array earlierInstallKeys{"hotkey", "language", "punctuationEnabled", "restoreClipboard"};

/// A stored 0 or 1 counts as a Boolean; anything else counts as absent.
std::optional<bool> storedFlag(const UserDefaults& defaults, const char* key) {
    // An absent number equals neither 0.0 nor 1.0, so it falls through to the Boolean read, as
    // does a number such as 2.
    const auto number = defaults.get<double>(key);
    if (number == 0.0 || number == 1.0)
        return number == 1.0;
    return defaults.get<bool>(key);
}

/// Takes any other number, and the usual words, for true as well.
bool looseFlag(const UserDefaults& defaults, const char* key) {
    const QString text = defaults.get<QString>(key).value_or("").toLower();
    return defaults.get<bool>(key).value_or(false) || defaults.get<double>(key).value_or(0) != 0 ||
           text == "true" || text == "yes" || text.toInt() != 0;
}

template <typename Enum, std::size_t Count>
std::optional<Enum> storedCase(const UserDefaults& defaults, const char* key,
                               const std::array<Enum, Count>& cases) {
    // An absent value equals no raw value, so it gives nothing, just like a string that no case
    // has.
    const auto raw = defaults.get<QString>(key);
    const auto found = std::ranges::find_if(cases, [&](Enum value) { return rawValue(value) == raw; });
    return found != cases.end() ? std::optional(*found) : std::nullopt;
}

QByteArray storedData(const UserDefaults& defaults, const char* key) {
    return defaults.get<QByteArray>(key).value_or(QByteArray());
}

// Picks the stored form by type: enums as their raw value, types with a `toJson` overload as JSON
// bytes, and the rest as they are. A new record type needs a `toJson` visible here, or it falls to
// the last branch.
template <typename T>
void store(UserDefaults& defaults, const char* key, const T& value) {
    if constexpr (std::is_enum_v<T>)
        defaults.set(key, rawValue(value));
    else if constexpr (requires { toJson(value); })
        defaults.set(key, toJson(value));
    else
        defaults.set(key, value);
}

// Overload resolution prefers this one for optionals. An empty value removes the key, so the next
// launch reads it as absent.
template <typename T>
void store(UserDefaults& defaults, const char* key, const std::optional<T>& value) {
    if (value)
        store(defaults, key, *value);
    else
        defaults.remove(key);
}

// The earlier keys count by their mere presence, even when their values can't be read. This has to
// run before the constructor stores "hotkeyChosen", which would make every launch look like a
// later one.
bool holdsNoEarlierInstall(const UserDefaults& defaults) {
    return !storedFlag(defaults, "hotkeyChosen").has_value() && !looseFlag(defaults, "onboardingDone") &&
           std::ranges::none_of(earlierInstallKeys, [&](const char* key) { return defaults.contains(key); });
}

} // namespace

// The callback keeps `this` and the bare key pointer, so the settings must stay at one address and
// the key must be a string literal or live as long. The value is stored before `changed` goes out,
// so listeners that read the defaults find it there.
template <typename T>
Published<T> AppSettings::setting(const char* key, T loaded) {
    return Published<T>(std::move(loaded), [this, key](const T& value) {
        store(platform_.defaults, key, value);
        changed.send();
    });
}

Published<bool> AppSettings::flag(const char* key, bool fallback) {
    return setting(key, storedFlag(platform_.defaults, key).value_or(fallback));
}

// Members are initialised in the order of their declaration, not of this list. `platform_` and
// `isFreshInstall` must stay ahead of the settings that read them, and `onboardingDone` ahead of
// `microphoneVerified`, which falls back to it.
AppSettings::AppSettings(const Platform& platform)
    : platform_(platform),
      isFreshInstall(holdsNoEarlierInstall(platform.defaults)),
      onboardingDone(setting("onboardingDone", looseFlag(platform.defaults, "onboardingDone"))),
      microphoneVerified(flag("microphoneVerified", onboardingDone.get())),
      needsTryIt(flag("needsTryIt", false)),
      loginItemConsent(setting("loginItemConsent", loadLoginItemConsent())),
      hotkey(setting("hotkey",
                     storedCase(platform.defaults, "hotkey", allHotkeyChoices).value_or(HotkeyChoice::fn))),
      hotkeyChosen(flag("hotkeyChosen", !isFreshInstall)),
      fnConflict(setting("fnConflict", storedCase(platform.defaults, "fnConflict", allFnConflicts))),
      keyConflicts(setting("keyConflictProcesses",
                           keyConflictsFromJson(storedData(platform.defaults, "keyConflictProcesses"))
                               .value_or(KeyConflicts()))),
      keepMicWarm(flag("keepMicWarm", false)),
      preferBuiltInMic(flag("preferBuiltInMic", true)),
      micDeviceUID(setting("micDeviceUID", loadMicDeviceUID())),
      muteOutputWhileRecording(flag("muteOutputWhileRecording", true)),
      language(setting("language", storedLanguage(platform.defaults))),
      hotwords(setting("hotwords", platform.defaults.get<QStringList>("hotwords").value_or(QStringList()))),
      replacements(
          setting("wordReplacements", replacementsFromJson(storedData(platform.defaults, "wordReplacements"))
                                          .value_or(WordReplacements()))),
      trimTrailingPeriod(flag("trimTrailingPeriod", true)),
      commonWordCorrection(flag("commonWordCorrection", false)),
      loginItemQueue_(platform.scheduler.makeQueue("com.tarnwick.quillo.loginitem")) {
    UserDefaults& defaults = platform.defaults;
    // A fallback does not pass through the callback, so it has to be stored by hand. On a fresh
    // install this writes false: the next launch finds the flag, is no longer fresh, and still
    // knows that no hotkey was confirmed.
    if (!storedFlag(defaults, "hotkeyChosen").has_value())
        defaults.set("hotkeyChosen", hotkeyChosen.get());
    // Stored even when derived. Otherwise the next launch, no longer fresh, would take a
    // registered login item for the user's consent.
    defaults.set("loginItemConsent", loginItemConsent.get());
    for (const char* key : obsoleteKeys)
        defaults.remove(key);
    pruneKeyConflicts();
}

RecognitionLanguage AppSettings::storedLanguage(const UserDefaults& defaults) {
    return storedCase(defaults, "language", allRecognitionLanguages).value_or(RecognitionLanguage::auto_);
}

/// A Bluetooth microphone is not remembered across launches; one that is merely unplugged is.
QString AppSettings::loadMicDeviceUID() const {
    QString uid = platform_.defaults.get<QString>("micDeviceUID").value_or("");
    if (uid.isEmpty())
        return uid;
    // A uid that matches no present input is kept, as its transport can't be known. The write
    // below goes straight to the defaults because `micDeviceUID` is still being initialised from
    // this result.
    const auto device = findDevice(platform_.audio.inputs(), &AudioDevice::uid, uid);
    if (device && device->transport == AudioDevice::Transport::bluetooth) {
        uid.clear();
        platform_.defaults.set("micDeviceUID", uid);
    }
    return uid;
}

// A stored answer wins. Without one, an earlier installation consents if its login item is
// registered, and a fresh one does not.
bool AppSettings::loadLoginItemConsent() const {
    if (const auto stored = storedFlag(platform_.defaults, "loginItemConsent"))
        return *stored;
    return !isFreshInstall && isRegistered(platform_.loginItem.status());
}

ConflictingProcesses AppSettings::stillRunning(ConflictingProcesses processes) const {
    std::erase_if(processes, [this](const ConflictingProcess& process) {
        // Pids are reused: if pid 412 was stored with one command and now belongs to a process of
        // another name, the entry is dropped. Without a command there is nothing to compare, so
        // that entry goes too.
        return process.command.isEmpty() || platform_.workspace.processName(process.pid) != process.command;
    });
    return processes;
}

std::optional<ConflictingProcesses> AppSettings::liveKeyConflicts(HotkeyChoice choice) const {
    const auto entry = keyConflicts.get().find(rawValue(choice));
    if (entry == keyConflicts.get().end())
        return std::nullopt;
    // Filters a copy; the stored conflicts stay until `pruneKeyConflicts` runs.
    auto live = stillRunning(entry->second);
    return live.empty() ? std::nullopt : std::optional(std::move(live));
}

void AppSettings::pruneKeyConflicts() {
    KeyConflicts pruned;
    for (const auto& [key, processes] : keyConflicts.get()) {
        // A hotkey whose processes have all ended loses its entry instead of keeping an empty
        // list.
        if (auto live = stillRunning(processes); !live.empty())
            pruned[key] = std::move(live);
    }
    keyConflicts.setIfChanged(std::move(pruned));
}

QString AppSettings::fullVersionString() const {
    // Each part is replaced on its own, so a missing build number gives "1.2 (?)".
    const auto orUnknown = [](const QString& version) { return version.isEmpty() ? QString("?") : version; };
    return orUnknown(platform_.bundle.shortVersion) + " (" + orUnknown(platform_.bundle.buildVersion) + ")";
}

QUrl AppSettings::privacyPageURL() const {
    // The path brings its own leading slash, here and below, so the site address is expected
    // without a trailing one.
    return {platform_.bundle.siteAddress + "/privacy/"};
}

QUrl AppSettings::supportPageURL() const {
    return {platform_.bundle.siteAddress + "/support/"};
}

QUrl AppSettings::feedbackPageURL() const {
    return {platform_.bundle.siteAddress + "/feedback/"};
}

} // namespace quillo
