#pragma once

#include "app/UpdateController.h"

#include <memory>

namespace quillo {

/// Decides once whether this build looks for updates at all.
class Updater {
public:
    explicit Updater(const Platform& platform);

    /// Null unless the bundle holds a well-formed key. Without it Quillo never touches the network.
    const std::unique_ptr<UpdateController> controller;
};

} // namespace quillo
