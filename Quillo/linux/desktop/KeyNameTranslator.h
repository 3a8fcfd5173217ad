#pragma once

#include <QTranslator>

namespace quillo {

/// Names the keys and the machine in Quillo's texts as a PC names them.
class KeyNameTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int count) const override;
};

} // namespace quillo
