#pragma once

#include "base/ThreadQueue.h"
#include "platform/UserDefaults.h"

#include <QJsonObject>
#include <QSet>

#include <optional>

namespace quillo {

/// The defaults as one flat JSON object in a file that only its owner can read. Each change replaces the file
/// in one step, so whenever Quillo is killed the old or the new one is there. Unknown keys are kept,
/// and so is whatever someone else has changed meanwhile, although that is read only at the next launch.
class DefaultsFile final : public UserDefaults {
public:
    /// quillo/defaults.json in the user's configuration folder.
    static QString standardPath();

    /// Reads the file, and creates nothing before the first change. An unreadable file is moved aside.
    explicit DefaultsFile(const QString& path = standardPath());

    bool contains(const QString& key) const override;
    std::optional<Value> value(const QString& key) const override;
    void set(const QString& key, const Value& value) override;
    void remove(const QString& key) override;

private:
    std::optional<QJsonObject> readStored();
    void moveAside(const QString& reason);
    void save(const QString& changedKey);

    const QString path_;
    QJsonObject values_;
    QSet<QString> unsavedKeys_;
    bool mayReplaceFile_ = true;
    bool didLogFailure_ = false;
    ThreadQueue flushQueue_{"com.tarnwick.quillo.defaults"};
};

} // namespace quillo
