/*
 * Lays out the hotword window as one column: an introduction, the hotword editor, the replacement
 * editor and the closing button. Both editors get references into the settings and write there
 * themselves, so nothing is left to collect when the window closes.
 */
#include "settings/HotwordsView.h"

#include "base/Translate.h"
#include "hud/components/Buttons.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "settings/HotwordEditor.h"
#include "settings/ReplacementEditor.h"
#include "speech/store/AppSettings.h"

namespace quillo {

namespace {
constexpr int windowWidth = 520;
}

HotwordsView::HotwordsView(AppSettings& settings, std::function<void()> onDone) : FittedView(windowWidth) {
    auto* introduction =
        new Label(quillo::tr("把常说的人名、公司名、产品名和术语写在这里。识别成读音相同或相近的字时，"
                             "会自动改成你写的样子，例如「章三」改成「张珊」。"),
                  systemFont(15));
    auto* done = new PillButton(quillo::tr("完成"), PillButtonStyle::primary, std::move(onDone));
    // Measures at once, so the whole column has to exist by this call.
    setContent(padded(vstack(14, {introduction, new HotwordEditor(settings.hotwords),
                                  new ReplacementEditor(settings.replacements), hstack(0, {Spacer{}, done})}),
                      28));
}

} // namespace quillo
