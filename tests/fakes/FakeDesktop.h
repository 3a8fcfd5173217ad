/*
 * Records what the code under test asks of the desktop and answers from fields that a test sets
 * beforehand.
 */
#pragma once

#include "platform/Desktop.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace quillo::test {

class FakeDesktop final : public Desktop {
public:
    bool openURL(const QUrl& url) override {
        // Recorded whatever the answer, so a test also sees the attempts that canOpen turns down.
        openedURLs.push_back(url);
        return canOpen;
    }

    bool openSettings(SettingsPane pane) override {
        openedPanes.push_back(pane);
        return canOpen;
    }

    void revealFile(const QString& path) override { revealedFiles.append(path); }
    bool prefersReducedMotion() override { return reducedMotion; }
    void terminate() override { terminated = true; }

    Result<void> launchSuccessor() override {
        // The failure comes before the count, so successors holds only the launches that
        // succeeded.
        if (launchError)
            return failure(*launchError);
        ++successors;
        return {};
    }

    bool canOpen = true;
    bool reducedMotion = false;
    std::optional<QString> launchError;

    std::vector<QUrl> openedURLs;
    std::vector<SettingsPane> openedPanes;
    QStringList revealedFiles;
    int successors = 0;
    bool terminated = false;
};

} // namespace quillo::test
