// The defaults file is whatever lies at its path. Each input is that file: every value is read as each
// type, then written back, and must read back the same from the file that the write left.

#include "linux/system/DefaultsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>

using namespace quillo;

namespace {

template <typename T>
void readAs(const DefaultsFile& defaults, const QString& key) {
    if (const auto typed = defaults.get<T>(key); typed && !defaults.contains(key))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("defaults.json");
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (QFile file(path); !file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        std::abort();

    QStringList keys = QJsonDocument::fromJson(contents).object().keys();
    keys << ""
         << "data"
         << "hotwords";
    keys.removeDuplicates();
    std::map<QString, std::pair<bool, std::optional<UserDefaults::Value>>> before;
    std::optional<std::pair<QString, UserDefaults::Value>> written;
    QString removed = "removed";
    {
        DefaultsFile defaults(path);
        for (const QString& key : std::as_const(keys)) {
            readAs<bool>(defaults, key);
            readAs<double>(defaults, key);
            readAs<QString>(defaults, key);
            readAs<QStringList>(defaults, key);
            readAs<QByteArray>(defaults, key);
            before[key] = {defaults.contains(key), defaults.value(key)};
            if (const auto value = defaults.value(key); value && !written)
                written.emplace(key, *value);
            else if (defaults.contains(key) && (!written || written->first != key))
                removed = key;
        }
        if (!written)
            written.emplace("written", QStringList{QString::fromUtf8(contents.left(8))});
        defaults.set(written->first, written->second);
        defaults.remove(removed);
    }

    // What was written and what was removed, and nothing else, has changed.
    const DefaultsFile reread(path);
    if (reread.value(written->first) != written->second || reread.contains(removed))
        std::abort();
    for (const auto& [key, value] : before) {
        if (key != written->first && key != removed &&
            std::pair(reread.contains(key), reread.value(key)) != value)
            std::abort();
    }
    return 0;
}
