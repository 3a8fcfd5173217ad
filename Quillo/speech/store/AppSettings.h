#pragma once

#include "base/Lifetime.h"
#include "base/Published.h"
#include "base/Scheduler.h"
#include "platform/LoginItem.h"
#include "platform/Platform.h"
#include "speech/store/ConflictingProcess.h"
#include "speech/store/FnConflict.h"
#include "speech/store/HotkeyChoice.h"
#include "speech/store/RecognitionLanguage.h"
#include "speech/store/WordReplacement.h"

#include <QStringList>
#include <QUrl>

namespace quillo {

/// The one settings store. Every assignment is published and then written to the user's defaults, also
/// when the value is unchanged. Main thread only.
class AppSettings {
    // First, because the settings below are read through it.
    const Platform platform_;

public:
    /// Where the login item stands after a request.
    struct LoginItemReport {
        bool isEnabled = false;
        bool requiresApproval = false;
        std::optional<QString> error;
    };
    using LoginItemCompletion = std::function<void(const LoginItemReport&)>;

    /// Loads the settings and tidies what is stored, after which the next launch is no fresh install.
    explicit AppSettings(const Platform& platform);

    /// The language alone, leaving no trace of a launch.
    static RecognitionLanguage storedLanguage(const UserDefaults& defaults);

    /// Nothing of an earlier installation was found at this launch.
    const bool isFreshInstall;

    Published<bool> onboardingDone;
    Published<bool> microphoneVerified; ///< The wizard has heard a voice.
    Published<bool> needsTryIt;         ///< The wizard's practice dictation is still owed.
    Published<bool> loginItemConsent;   ///< The user's wish; the login item itself may disagree.

    Published<HotkeyChoice> hotkey;
    Published<bool> hotkeyChosen; ///< Dictation is off until the user has confirmed a hotkey.
    Published<std::optional<FnConflict>> fnConflict;
    Published<KeyConflicts> keyConflicts;

    Published<bool> keepMicWarm;
    Published<bool> preferBuiltInMic;
    Published<QString> micDeviceUID; ///< Empty for the automatic choice.
    Published<bool> muteOutputWhileRecording;

    Published<RecognitionLanguage> language;
    Published<QStringList> hotwords;
    Published<WordReplacements> replacements;
    Published<bool> trimTrailingPeriod;
    Published<bool> commonWordCorrection;

    /// Any of the settings has been assigned.
    Signal<> changed;

    /// The conflicts stored for the hotkey that still run; none rather than an empty list.
    std::optional<ConflictingProcesses> liveKeyConflicts(HotkeyChoice choice) const;

    /// Forgets the conflicts that no longer run.
    void pruneKeyConflicts();

    QString fullVersionString() const;
    QUrl privacyPageURL() const;
    QUrl supportPageURL() const;
    QUrl feedbackPageURL() const;

    // Launch at login, in AppSettingsLoginItem.cpp. All return at once and leave `loginItemConsent` alone.

    /// The two start-up corrections. Each sends `loginItemDidChange` if it had anything to do.
    void registerLoginItem();
    void unregisterLoginItem();

    /// The completion is dropped when a later call of this overtakes it.
    void setLaunchAtLogin(bool enabled, LoginItemCompletion completion);

    /// The completion is dropped when a later call of this or of `setLaunchAtLogin` overtakes it.
    void refreshLaunchAtLoginStatus(LoginItemCompletion completion);

    static QString loginItemApprovalMessage();

    Signal<> loginItemDidChange;

private:
    template <typename T>
    Published<T> setting(const char* key, T loaded);
    Published<bool> flag(const char* key, bool fallback);

    QString loadMicDeviceUID() const;
    bool loadLoginItemConsent() const;
    ConflictingProcesses stillRunning(ConflictingProcesses processes) const;

    void announceLoginItemChange();
    void reportLoginItem(LoginItem::Status status, std::optional<QString> error, const std::int64_t& counter,
                         std::int64_t request, LoginItemCompletion completion);

    std::int64_t loginStatusGeneration_ = 0;
    std::int64_t loginToggleGeneration_ = 0;
    Lifetime lifetime_;
    const std::unique_ptr<SerialQueue> loginItemQueue_;
};

} // namespace quillo
