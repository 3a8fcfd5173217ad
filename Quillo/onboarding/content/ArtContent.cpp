#include "onboarding/content/ArtContent.h"

#include <cmath>

namespace quillo {
namespace {

StepPicture microphonePicture(const OnboardingState& state) {
    if (state.microphoneRestricted)
        return StepPicture::restricted;
    if (state.microphoneGranted)
        return StepPicture::levelBars;
    return state.microphoneDenied ? StepPicture::microphonePrivacyList : StepPicture::microphonePrompt;
}

StepPicture permissionsPicture(const OnboardingState& state) {
    if (state.hotkeyAccessGranted)
        return StepPicture::chat;
    if (!state.accessibilityAsked || state.systemPromptShown)
        return StepPicture::eventAccessPrompt;
    return StepPicture::accessibilityPrivacyList;
}

} // namespace

StepPicture stepPicture(const OnboardingState& state) {
    switch (state.step) {
    case OnboardingStep::mic: return microphonePicture(state);
    case OnboardingStep::permissions: return permissionsPicture(state);
    case OnboardingStep::launch: break;
    }
    return StepPicture::menuBar;
}

int litBarCount(float level, int count) {
    return static_cast<int>(std::ceil(static_cast<float>(count) * level));
}

} // namespace quillo
