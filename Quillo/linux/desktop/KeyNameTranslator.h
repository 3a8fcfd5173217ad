#pragma once

#include "linux/x11/KnownApplications.h"

#include <QTranslator>

#include <functional>

namespace quillo {

/// Names the keys and the machine in Quillo's texts as a PC names them, ⌘V as the keys that paste into the
/// application in front at the time of the translation, and the places of the system's settings as this
/// desktop does.
class KeyNameTranslator final : public QTranslator {
public:
    using FrontShortcut = std::function<x11::PasteShortcut()>;

    /// The front window is that of the display. `whereToAllowLoginItem` as AutostartLoginItem::whereToAllow
    /// gives it.
    explicit KeyNameTranslator(QObject* parent = nullptr, QString whereToAllowLoginItem = {});

    /// Asks `frontShortcut`, on the translating thread, for the texts that name ⌘V.
    explicit KeyNameTranslator(FrontShortcut frontShortcut, QObject* parent = nullptr,
                               QString whereToAllowLoginItem = {});

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int count) const override;

private:
    const FrontShortcut frontShortcut_;
    const QString whereToAllowLoginItem_;
};

} // namespace quillo
