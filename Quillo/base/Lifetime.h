#pragma once

#include <memory>
#include <utility>

namespace quillo {

/// A member that lets callbacks hold their owner weakly. Guarded callbacks may be made and carried on any
/// thread, but must be called on the thread that destroys the owner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// A callback that does nothing once the owner is gone.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(alive_), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace quillo
