#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace quillo::test {

/// An off-screen application in an empty home folder. Neither it nor a program it starts can reach the
/// developer's own display, sound server, message bus or settings.
class IsolatedApplication {
public:
    IsolatedApplication();

private:
    QTemporaryDir home_;
    std::array<QByteArray, 3> words_{"quillo-tests", "-platform", "offscreen"};
    std::array<char*, 4> arguments_{words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
    int argumentCount_ = 3;
    std::optional<QApplication> application_;
};

} // namespace quillo::test
