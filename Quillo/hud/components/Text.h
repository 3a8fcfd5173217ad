#pragma once

#include "hud/components/Symbol.h"

#include <QString>

#include <vector>

namespace quillo {

/// Plain text that may have symbols standing among its characters. Nothing in it is ever markup.
class Text {
public:
    struct InlineSymbol {
        qsizetype position; ///< Of the one character of `string()` that keeps its place.
        Symbol symbol;
        QString spokenName;

        bool operator==(const InlineSymbol&) const = default;
    };

    Text() = default;
    Text(QString string) : string_(std::move(string)) {}
    Text(const char* string) : string_(string) {}

    /// The symbol alone, which a screen reader calls `spokenName`.
    Text(Symbol symbol, QString spokenName);

    const QString& string() const { return string_; }
    const std::vector<InlineSymbol>& symbols() const { return symbols_; }

    /// The text with each symbol replaced by its name.
    QString spoken() const;

    bool operator==(const Text&) const = default;

    friend Text operator+(Text left, const Text& right) {
        for (InlineSymbol symbol : right.symbols_) {
            symbol.position += left.string_.size();
            left.symbols_.push_back(std::move(symbol));
        }
        left.string_ += right.string_;
        return left;
    }

private:
    QString string_;
    std::vector<InlineSymbol> symbols_;
};

} // namespace quillo
