#pragma once

#include "linux/x11/KnownApplications.h"

#include <QTranslator>

#include <functional>

namespace quillo {

/// Names the keys and the machine in Quillo's texts as a PC names them, and ⌘V as the keys that paste into
/// the application in front at the time of the translation.
class KeyNameTranslator final : public QTranslator {
public:
    using FrontShortcut = std::function<x11::PasteShortcut()>;

    /// The front window is that of the display.
    explicit KeyNameTranslator(QObject* parent = nullptr);

    /// Asks `frontShortcut`, on the translating thread, for the texts that name ⌘V.
    explicit KeyNameTranslator(FrontShortcut frontShortcut, QObject* parent = nullptr);

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int count) const override;

private:
    const FrontShortcut frontShortcut_;
};

} // namespace quillo
