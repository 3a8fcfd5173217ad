#pragma once

#include <QFileInfo>
#include <QString>

#include <optional>

namespace quillo {

/// This copy of Quillo: where it is installed and what the build says about it. Unknown values are empty.
struct Bundle {
    QString identifier;
    QString path; ///< The root of the installed tree.
    QString resourcesPath;
    QString shortVersion;
    QString buildVersion;
    QString siteAddress; ///< Without a final slash.
    QString updateFeedURL;
    QString updatePublicKey; ///< Base64.
    QString microphoneUsageDescription;

    /// The path of a resource such as "Licenses/NOTICE.txt", when it exists.
    std::optional<QString> resource(const QString& name) const {
        const QString file = resourcesPath + u'/' + name;
        return !resourcesPath.isEmpty() && QFileInfo::exists(file) ? std::optional(file) : std::nullopt;
    }
};

} // namespace quillo
