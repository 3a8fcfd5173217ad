#include "hud/components/Text.h"

namespace quillo {

// An ideograph keeps the place: it is one em wide, and lines may break on either side of it.
Text::Text(Symbol symbol, QString spokenName) : string_("口"), symbols_{{0, symbol, std::move(spokenName)}} {}

QString Text::spoken() const {
    QString result = string_;
    for (const InlineSymbol& symbol : symbols_) {
        const qsizetype grownBy = result.size() - string_.size();
        result.replace(symbol.position + grownBy, 1, symbol.spokenName);
    }
    return result;
}

} // namespace quillo
