#pragma once

#include <functional>
#include <utility>

namespace quillo {

/// Owns something that goes on until it is ended: a subscription, delayed work, a timer, an assertion.
/// It ends when the owner is destroyed, assigned to or cancelled, so a member of this type never calls
/// into a dead object.
class [[nodiscard]] Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(std::function<void()> end) : end_(std::move(end)) {}
    Cancellable(Cancellable&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Cancellable& operator=(Cancellable&& other) noexcept {
        if (this != &other) {
            cancel();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    ~Cancellable() { cancel(); }

    /// May be called from inside the work it ends.
    void cancel() {
        if (const auto end = std::exchange(end_, nullptr))
            end();
    }

    /// Lets the work go on without an owner. It must guard itself, with a `Lifetime` for instance.
    void detach() { end_ = nullptr; }

    /// True until cancelled or detached, also after delayed work has run.
    explicit operator bool() const { return end_ != nullptr; }

private:
    std::function<void()> end_;
};

} // namespace quillo
