/*
 * Holds one text at a time, either set outright or offered with a callback that tells when it is
 * read. Each accepted text replaces the last one along with its callback and raises the change
 * count by one, even if the text is the same; a refused one changes nothing.
 */
#pragma once

#include "platform/Pasteboard.h"

namespace quillo::test {

class FakePasteboard final : public Pasteboard {
public:
    bool setText(const QString& text) override {
        if (refusesText)
            return false;
        replace(text, nullptr);
        return true;
    }

    bool offerText(const QString& text, std::function<void()> onRead) override {
        if (refusesOffers)
            return false;
        replace(text, std::move(onRead));
        return true;
    }

    std::uint64_t changeCount() override { return changeCount_; }

    /// What an application that pastes gets.
    QString read() const {
        // The callback is kept after the call, so each further read reports again.
        if (onRead_)
            onRead_();
        return text_;
    }

    bool isOffer = false;
    bool refusesText = false;
    bool refusesOffers = false;

private:
    void replace(const QString& text, std::function<void()> onRead) {
        text_ = text;
        onRead_ = std::move(onRead);
        isOffer = onRead_ != nullptr;
        ++changeCount_;
    }

    QString text_;
    std::function<void()> onRead_;
    std::uint64_t changeCount_ = 0;
};

} // namespace quillo::test
