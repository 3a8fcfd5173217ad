/*
 * Keeps settings in a map in memory and logs the key of each write, in order and with repeats, so
 * that a test can check writes as well as values; a removal leaves no entry in the log.
 */
#pragma once

#include "platform/UserDefaults.h"

#include <map>

namespace quillo::test {

class FakeDefaults final : public UserDefaults {
public:
    bool contains(const QString& key) const override { return values.contains(key); }

    std::optional<Value> value(const QString& key) const override {
        return contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }

    void set(const QString& key, const Value& value) override {
        values[key] = value;
        writtenKeys.append(key);
    }

    void remove(const QString& key) override { values.erase(key); }

    std::map<QString, Value> values;
    QStringList writtenKeys;
};

} // namespace quillo::test
