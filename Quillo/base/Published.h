#pragma once

#include "base/Signal.h"

#include <functional>
#include <utility>

namespace quillo {

/// A value that can be observed. Hand it out by const reference to let others read and observe it only.
/// Observers run inside the assignment, after the value is stored, and never for the value current when
/// they subscribe. Main thread only.
template <typename T>
class Published {
public:
    using Observer = std::function<void(const T&)>;

    Published() = default;

    /// `didSet` is the owner's own hook: it runs after the observers, on every assignment.
    explicit Published(T value, Observer didSet = nullptr)
        : value_(std::move(value)), didSet_(std::move(didSet)) {}

    const T& get() const { return value_; }

    /// Publishes also when the value is the one already held.
    void set(T value) {
        value_ = std::move(value);
        assigned_.send();
        if (didSet_)
            didSet_(value_);
    }

    void setIfChanged(T value) {
        if (!(value == value_))
            set(std::move(value));
    }

    /// Observes every assignment.
    Cancellable onSet(Observer observer) const {
        // A copy, because the observer may assign again while it still reads its argument.
        return assigned_.connect([this, observer = std::move(observer)] { observer(T(value_)); });
    }

    /// Observes the assignments that change the value.
    Cancellable onChange(Observer observer) const {
        return onSet([last = value_, observer = std::move(observer)](const T& value) mutable {
            if (!(std::exchange(last, value) == value))
                observer(value);
        });
    }

private:
    T value_{};
    Observer didSet_;
    Signal<> assigned_;
};

} // namespace quillo
