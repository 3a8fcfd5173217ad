#include "app/status/HotkeyMenuLine.h"

#include "base/Translate.h"
#include "hud/components/Fonts.h"
#include "hud/components/HotkeyLabels.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"

namespace quillo {

HotkeyMenuLine::HotkeyMenuLine(HotkeyChoice hotkey) {
    const Text text = Text(quillo::tr("按住 ")) + hotkeyLabelShort(hotkey) + quillo::tr(" 说话");
    auto* row = hstack(6, {new SymbolView(Symbol::mic, 16, Color::secondary),
                           (new Label(text, systemFont(13), Color::secondary))->keepWidth(), Spacer()});
    // The leading margin puts the symbol in the column of the other rows' symbols.
    setLayout(padded(row, {7, 3, 0, 3}));
    setMinimumWidth(240);
}

} // namespace quillo
