#include "linux/system/LinuxBundle.h"

#include <QDir>

namespace quillo {

QString executablePath() {
    // Read once: after an upgrade has replaced the file, the link no longer names it.
    static const QString path = QFileInfo("/proc/self/exe").symLinkTarget();
    return path;
}

Bundle linuxBundle() {
    const QString root = QDir::cleanPath(executablePath() + "/../..");
    return {
        .identifier = "com.tarnwick.quillo.direct",
        .path = root,
        .resourcesPath = QDir(root).filePath("share/quillo"),
        .shortVersion = QUILLO_VERSION,
        .buildVersion = QUILLO_BUILD_NUMBER,
        .siteAddress = QUILLO_SITE,
        .updateFeedURL = QUILLO_UPDATE_FEED,
        .updatePublicKey = QUILLO_UPDATE_KEY,
    };
}

} // namespace quillo
