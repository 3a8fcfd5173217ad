#pragma once

#include "platform/Bundle.h"

namespace quillo {

/// The running executable, with links resolved.
QString executablePath();

/// The tree that the running executable is in, wherever it has been moved to.
Bundle linuxBundle();

} // namespace quillo
