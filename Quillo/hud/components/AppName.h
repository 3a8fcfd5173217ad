#pragma once

#include "platform/Bundle.h"

namespace quillo {

/// The one form in which texts name the application.
inline QString appDisplayName() {
    return "Quillo官网版";
}

/// Empty when the build gives none.
inline QString appVersionString(const Bundle& bundle) {
    return bundle.shortVersion;
}

} // namespace quillo
