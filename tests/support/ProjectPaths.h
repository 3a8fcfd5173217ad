#pragma once

#include <QString>

namespace quillo::test {

/// A path in the project, such as "scripts/run".
QString sourcePath(const QString& relative);

/// A path in the build folder, such as "bin/quillo-pack".
QString buildPath(const QString& relative);

} // namespace quillo::test
