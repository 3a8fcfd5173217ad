#pragma once

#include "base/Cancellable.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillo {

/// Calls its handlers synchronously, in the order they connected. Main thread only.
/// A handler may connect and disconnect, itself included, while it runs.
template <typename... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listening does not change what is listened to, so it is open to holders of a const reference.
    Cancellable connect(Handler handler) const {
        std::erase_if(connections_, [](const auto& other) { return !other->isConnected; });
        const auto connection = std::make_shared<Connection>(Connection{std::move(handler)});
        connections_.push_back(connection);
        return Cancellable([connection] { connection->isConnected = false; });
    }

    void send(Arguments... arguments) {
        const auto snapshot = connections_;
        for (const auto& connection : snapshot) {
            if (connection->isConnected)
                connection->handler(arguments...);
        }
    }

private:
    struct Connection {
        Handler handler;
        bool isConnected = true;
    };

    mutable std::vector<std::shared_ptr<Connection>> connections_;
};

} // namespace quillo
