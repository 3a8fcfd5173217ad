#include "hud/components/Text.h"

namespace quillo {

// An ideograph keeps the place: it is one em wide, and lines may break on either side of it.
Text::Text(Symbol symbol, QString spokenName) : string_("口"), symbols_{{0, symbol, std::move(spokenName)}} {}

QString Text::spoken() const {
    QString result = string_;
    for (auto symbol = symbols_.rbegin(); symbol != symbols_.rend(); ++symbol)
        result.replace(symbol->position, 1, symbol->spokenName);
    return result;
}

} // namespace quillo
