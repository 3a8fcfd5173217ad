/*
 * Joins a relative path to the source or build folder fixed at compile time.
 */
#include "support/ProjectPaths.h"

namespace quillo::test {

QString sourcePath(const QString& relative) {
    return QUILLO_SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative) {
    return QUILLO_BUILD_DIR "/" + relative;
}

} // namespace quillo::test
