#pragma once

#include "platform/Platform.h"

#include <QDialog>

#include <functional>

namespace quillo {

class AppSettings;

/// Name, version, credits and links, over the settings window. Return calls `onDone`.
class AboutSheet : public QDialog {
public:
    AboutSheet(const Platform& platform, const AppSettings& settings, std::function<void()> onDone,
               QWidget* parent = nullptr);

private:
    QLayout* content(const AppSettings& settings, std::function<void()> onDone);
    QLayout* links(const AppSettings& settings);
    void revealLicenses();

    const Platform platform_;
};

} // namespace quillo
