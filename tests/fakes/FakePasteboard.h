#pragma once

#include "platform/Pasteboard.h"

namespace quillo::test {

class FakePasteboard final : public Pasteboard {
public:
    bool setText(const QString& text) override {
        if (refusesText)
            return false;
        replace([text] { return text; });
        isOffer = false;
        return true;
    }

    bool offerText(std::function<QString()> provide) override {
        if (refusesOffers)
            return false;
        replace(std::move(provide));
        isOffer = true;
        return true;
    }

    std::uint64_t changeCount() override { return changeCount_; }

    /// What an application that pastes gets.
    QString read() const { return provide_ ? provide_() : QString(); }

    bool isOffer = false;
    bool refusesText = false;
    bool refusesOffers = false;

private:
    void replace(std::function<QString()> provide) {
        provide_ = std::move(provide);
        ++changeCount_;
    }

    std::function<QString()> provide_;
    std::uint64_t changeCount_ = 0;
};

} // namespace quillo::test
