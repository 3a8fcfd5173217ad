/*
 * Answers permission checks from fields and counts the requests, none of which grants anything by
 * itself. A microphone request stays open until the test answers it; for the others the test
 * changes the fields.
 */
#pragma once

#include "platform/Permissions.h"

#include <utility>

namespace quillo::test {

/// Starts with everything granted.
class FakePermissions final : public Permissions {
public:
    MicrophoneAccess microphone() override { return microphoneAccess; }
    bool isTrustedForAccessibility() override { return accessibility; }
    // Clearing postEvents is not enough to deny posting: accessibility, which is on at the start,
    // allows it too.
    bool canPostEvents() override { return accessibility || postEvents; }
    bool canListenToEvents() override { return inputMonitoring; }
    std::optional<QString> unsupportedDesktopNotice() override { return desktopNotice; }

    void requestMicrophone(std::function<void()> onAnswer) override {
        ++microphoneRequests;
        // Only one request is open at a time; a second one replaces the first callback, which then
        // never runs.
        onMicrophoneAnswer_ = std::move(onAnswer);
    }
    void requestPostEventAccess() override { ++postEventRequests; }
    void requestListenEventAccess() override { ++listenEventRequests; }

    /// The user answers the open request.
    void answerMicrophone(MicrophoneAccess answer) {
        // Set before the callback runs, so that it reads the new answer.
        microphoneAccess = answer;
        // There must be an open request, as calling an empty std::function throws. The member is
        // emptied before the call, so the callback may itself make a new request without losing
        // it.
        std::exchange(onMicrophoneAnswer_, nullptr)();
    }

    MicrophoneAccess microphoneAccess = MicrophoneAccess::authorized;
    bool accessibility = true;
    bool postEvents = false; ///< Granted apart from accessibility.
    bool inputMonitoring = true;
    std::optional<QString> desktopNotice;

    int microphoneRequests = 0;
    int postEventRequests = 0;
    int listenEventRequests = 0;

private:
    std::function<void()> onMicrophoneAnswer_;
};

} // namespace quillo::test
