#include "onboarding/art/PrivacyTicker.h"

#include "base/Translate.h"
#include "hud/HUDColors.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Buttons.h"
#include "hud/components/FocusRing.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/art/ArtParts.h"
#include "platform/Desktop.h"

#include <QEvent>
#include <QPainter>
#include <QUrl>

#include <array>

namespace quillo {
namespace {

constexpr Duration rotationInterval = 7s;
constexpr auto fadeTime = 250ms;

struct PrivacyPromise {
    Symbol symbol;
    const char* title;
    const char* detail;
};

constexpr auto promises = std::to_array<PrivacyPromise>({
    {Symbol::lockShield, "全部在本机识别", "声音在这台 Mac 上转成文字，不上传任何服务器。"},
    {Symbol::waveformSlash, "不保存录音", "松开快捷键、识别完成后，录音立即丢弃。"},
});
constexpr int promiseCount = promises.size();

/// A screen reader hears every promise at once, and nothing of the rotation.
QString spokenPromises() {
    QStringList sentences;
    for (const PrivacyPromise& promise : promises)
        sentences.append(tr(promise.title) + "，" + tr(promise.detail));
    return tr("隐私承诺：") + sentences.join(u' ');
}

QString pauseTitle(bool userPaused) {
    return userPaused ? tr("继续轮播隐私承诺") : tr("暂停轮播隐私承诺");
}

class PageDot : public Button {
public:
    PageDot(int index, Action action) : Button({}, std::move(action)) {
        setAccessibleName(quillo::tr("第 %1 条：").arg(index + 1) + quillo::tr(promises[index].title));
        setCheckable(true);
    }

    QSize sizeHint() const override { return {16, 18}; }

protected:
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override {
        const Color color = isChecked() ? hudAccentBlue : Color::primary.opacity(0.18);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsule(centeredSquare(rect(), 6)), color.in(palette()));
        drawFocusRing(painter, *this, height());
    }
};

} // namespace

PrivacyTicker::PrivacyTicker(Scheduler& scheduler, Desktop& desktop, const QUrl& privacyPage, Motion motion)
    : Card(padded(hstack(10, {}), 14, 12), 12, Color::windowBackground.opacity(0.7)),
      scheduler_(scheduler),
      motion_(motion),
      symbol_(new SymbolView(promises[0].symbol, 16, hudAccentBlue)),
      title_(new Label({}, systemFont(15, QFont::DemiBold), hudAccentBlue)),
      detail_(new Label({}, systemFont(12), Color::secondary)),
      pauseButton_(new SymbolButton(Symbol::pauseFill, 9, pauseTitle(false), [this] { togglePause(); })) {
    symbol_->setFixedSize(22, 20);
    hideFromAccessibility(*title_);
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detail_->setFixedHeight(32);
    detail_->setAccessibleName(spokenPromises());
    auto* link =
        new LinkButton(quillo::tr("查看隐私政策"), [&desktop, privacyPage] { desktop.openURL(privacyPage); });

    auto& row = static_cast<QBoxLayout&>(*layout());
    append(row, symbol_, Qt::AlignTop);
    row.addLayout(vstack(3, {makeControls(), detail_, padded(vstack(0, {link}), {0, 2, 0, 0})}));
    showPromise();
}

void PrivacyTicker::select(int index) {
    if (std::exchange(index_, index) == index)
        return;
    crossFade(*this, {motion_, fadeTime});
    showPromise();
    rotate();
}

bool PrivacyTicker::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: hovering_ = event->type() == QEvent::Enter; break;
    case QEvent::Show:
    case QEvent::Hide: isOnScreen_ = event->type() == QEvent::Show; break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: break;
    default: return Card::event(event);
    }
    rotate();
    return Card::event(event);
}

QLayout* PrivacyTicker::makeControls() {
    QBoxLayout* row = hstack(0, {title_->keepWidth(), Spacer{8}});
    for (int index = 0; index < promiseCount; ++index) {
        dots_.push_back(new PageDot(index, [this, index] { select(index); }));
        append(*row, dots_.back());
    }
    pauseButton_->setFixedSize(18, 18);
    append(*row, pauseButton_);
    return row;
}

void PrivacyTicker::showPromise() {
    const PrivacyPromise& promise = promises[index_];
    symbol_->setSymbol(promise.symbol);
    title_->setText(quillo::tr(promise.title));
    detail_->setText(quillo::tr(promise.detail));
    for (int index = 0; index < promiseCount; ++index)
        dots_[index]->setChecked(index == index_);
}

void PrivacyTicker::togglePause() {
    userPaused_ = !userPaused_;
    pauseButton_->setSymbol(userPaused_ ? Symbol::playFill : Symbol::pauseFill, pauseTitle(userPaused_));
    rotate();
}

bool PrivacyTicker::isPaused() const {
    return hovering_ || userPaused_ || motion_ == Motion::reduced || !isOnScreen_ || !isActiveWindow();
}

void PrivacyTicker::rotate() {
    const Playback playback{index_, isPaused()};
    if (std::exchange(playback_, playback) == playback)
        return;
    wait_.cancel();
    if (!playback.paused)
        wait_ = scheduler_.after(rotationInterval, [this] { select((index_ + 1) % promiseCount); });
}

} // namespace quillo
