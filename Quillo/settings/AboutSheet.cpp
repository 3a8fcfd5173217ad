/*
 * Builds the about dialog once, in its constructor, as one centred column of icon, name and
 * version, credits, links and a closing button. The sheet keeps a copy of the platform struct,
 * whose members are references, so its link handlers reach the desktop and the bundle for as long
 * as those services live. The settings are read only while the links are built. `onDone` moves
 * into the button, so what finishing means is up to the caller.
 */
#include "settings/AboutSheet.h"

#include "base/Translate.h"
#include "hud/components/AppIconView.h"
#include "hud/components/AppName.h"
#include "hud/components/Buttons.h"
#include "hud/components/Card.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "platform/Desktop.h"
#include "speech/store/AppSettings.h"

namespace quillo {

namespace {

constexpr int sheetWidth = 420;

QWidget* credits() {
    const QString text =
        tr("语音识别基于 SenseVoice-Small（阿里巴巴 FunASR / FunAudioLLM 团队），"
           "依据 FunASR Model Open Source License v1.1 使用；"
           "推理框架 sherpa-onnx（Apache-2.0，Xiaomi Corporation）与 ONNX Runtime（MIT，Microsoft）。");
    return cardBackground(vstack(6, {new Label(tr("开源致谢"), systemFont(15, QFont::DemiBold)),
                                     new Label(text, systemFont(12), Color::secondary)}));
}

} // namespace

AboutSheet::AboutSheet(const Platform& platform, const AppSettings& settings, std::function<void()> onDone,
                       QWidget* parent)
    : QDialog(parent, Qt::Sheet), platform_(platform) {
    setWindowTitle(quillo::tr("关于"));
    setLayout(content(settings, std::move(onDone)));
    // The layout has to be set by now: the height comes from it, and a widget without one answers
    // -1.
    setFixedSize(sheetWidth, heightForWidth(sheetWidth));
}

QLayout* AboutSheet::content(const AppSettings& settings, std::function<void()> onDone) {
    const QString version = quillo::tr("版本 ") + appVersionString(platform_.bundle);
    auto* names = vstack(4, {(new Label(appDisplayName(), systemFont(20, QFont::DemiBold)))->setCentered(),
                             (new Label(version, systemFont(14), Color::secondary))->setCentered()});
    auto* done = new PillButton(quillo::tr("完成"), PillButtonStyle::primary, std::move(onDone));
    done->setDefault(true);
    done->setFocus();
    return padded(
        vstack(16, {new AppIconView(64), names, credits(), links(settings), done}, Qt::AlignHCenter), 28);
}

QLayout* AboutSheet::links(const AppSettings& settings) {
    // The address is copied into the handler when the button is made, so a later change of the
    // settings does not reach an open sheet.
    const auto pageLink = [this](const QString& title, const QUrl& page) {
        return new LinkButton(title, [this, page] { platform_.desktop.openURL(page); });
    };
    return hstack(16, {Spacer{}, pageLink(quillo::tr("隐私政策"), settings.privacyPageURL()),
                       pageLink(quillo::tr("技术支持"), settings.supportPageURL()),
                       new LinkButton(quillo::tr("开源许可"), [this] { revealLicenses(); }), Spacer{}});
}

void AboutSheet::revealLicenses() {
    // Without that file in the bundle, a click does nothing.
    if (const auto notice = platform_.bundle.resource("Licenses/NOTICE.txt"))
        platform_.desktop.revealFile(*notice);
}

} // namespace quillo
