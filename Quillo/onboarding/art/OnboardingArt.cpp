/*
 * Fills the wizard's art column with a picture that suits the state, over a pale gradient, and
 * with a privacy line below it for some pictures. setState() reduces the state to a kind of
 * picture and does nothing more while that kind stays the same. On a change the old picture is
 * deleted and a new one built, whereas the ticker is kept for as long as successive pictures want
 * it.
 */
#include "onboarding/art/OnboardingArt.h"

#include "base/Translate.h"
#include "hud/HUDColors.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Stacks.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/art/ChatMock.h"
#include "onboarding/art/LevelBars.h"
#include "onboarding/art/Mocks.h"
#include "onboarding/art/PrivacyTicker.h"
#include "speech/store/AppSettings.h"

#include <QPainter>

namespace quillo {
namespace {

constexpr int tickerWidth = 300;
constexpr int tickerMargin = 16;

/// A row that keeps one widget, put at index 1, in its middle.
QBoxLayout* centeringRow() {
    return hstack(0, {Spacer{}, Spacer{}});
}

} // namespace

OnboardingArt::OnboardingArt(const Platform& platform, const AppSettings& settings, OnboardingModel& model,
                             const HUDModel& hud, Motion motion)
    : platform_(platform),
      settings_(settings),
      model_(model),
      hud_(hud),
      motion_(motion),
      stage_(centeringRow()),
      tickerRow_(centeringRow()) {
    // The spacers above and below the stage keep the picture in the middle of the height that the
    // ticker leaves.
    setLayout(vstack(0, {Spacer{}, stage_, Spacer{}, tickerRow_}));
}

void OnboardingArt::setState(const OnboardingState& state) {
    const StepPicture kind = stepPicture(state);
    // Many changes of state keep the kind. Rebuilding then would restart the animations and take
    // the focus from the practice field.
    if (std::exchange(kind_, kind) == kind)
        return;
    setPicture(kind);
    updateTicker(kind);
}

void OnboardingArt::paintEvent(QPaintEvent*) {
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, Color(hudAccentBlue).opacity(0.08).in(palette()));
    gradient.setColorAt(1, Color(hudAccentTeal).opacity(0.08).in(palette()));
    QPainter(this).fillRect(rect(), gradient);
}

QWidget* OnboardingArt::makePicture(StepPicture kind) {
    switch (kind) {
    case StepPicture::restricted: return restrictedMock();
    case StepPicture::levelBars: return levelBars(model_.mic().level(), MicLevelMonitor::barCount, motion_);
    // Qualified, because inside a member of a QWidget a plain tr() would find QObject::tr() first.
    case StepPicture::microphonePrivacyList: return privacyListMock({quillo::tr("麦克风"), motion_});
    case StepPicture::microphonePrompt: return systemAlertMock(microphonePrompt(platform_.bundle));
    case StepPicture::chat: return new ChatMock(model_, settings_.hotkey, hud_, motion_);
    case StepPicture::eventAccessPrompt: return eventAccessPromptMock(eventAccessPrompt());
    case StepPicture::accessibilityPrivacyList: return privacyListMock({quillo::tr("辅助功能"), motion_});
    case StepPicture::menuBar: break;
    }
    return menuBarMock();
}

void OnboardingArt::setPicture(StepPicture kind) {
    // Deleting the old picture also takes it out of the stage's layout. The pointer is cleared
    // first, so it never refers to a deleted widget.
    delete std::exchange(picture_, nullptr);
    picture_ = makePicture(kind);
    // Only the chat has real controls. Other pictures are imitations, so clicks pass through them
    // and screen readers skip them.
    if (kind != StepPicture::chat) {
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        hideFromAccessibility(*picture_);
    }
    // Index 1 lies between the two spacers, now that the old picture has left the row.
    stage_->insertWidget(1, picture_);
    // A child added to a parent that is already visible does not appear at once without this.
    picture_->show();
}

void OnboardingArt::updateTicker(StepPicture kind) {
    if (!showsPrivacyLine(kind)) {
        delete std::exchange(ticker_, nullptr);
    } else if (!ticker_) {
        ticker_ =
            new PrivacyTicker(platform_.scheduler, platform_.desktop, settings_.privacyPageURL(), motion_);
        ticker_->setFixedWidth(tickerWidth);
        tickerRow_->insertWidget(1, ticker_);
        ticker_->show();
    }
    // The margin goes with the ticker; otherwise the empty row would still take 16 and push the
    // picture up.
    tickerRow_->setContentsMargins(0, 0, 0, ticker_ ? tickerMargin : 0);
    // Over the picture's shadow.
    if (ticker_)
        ticker_->raise();
}

} // namespace quillo
