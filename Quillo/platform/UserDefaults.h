#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <variant>

namespace quillo {

/// The user's stored values, by key. Main thread only.
class UserDefaults {
public:
    using Value = std::variant<bool, double, QString, QStringList, QByteArray>;

    virtual ~UserDefaults() = default;

    /// True also for a stored value that is of none of the types of `Value`.
    virtual bool contains(const QString& key) const = 0;
    virtual std::optional<Value> value(const QString& key) const = 0;

    /// A change is on disk when these return. When it cannot be stored it still holds until Quillo ends.
    virtual void set(const QString& key, const Value& value) = 0;
    virtual void remove(const QString& key) = 0;

    /// The value under the key, when it is of that type.
    template <typename T>
    std::optional<T> get(const QString& key) const {
        const auto stored = value(key);
        const T* typed = stored ? std::get_if<T>(&*stored) : nullptr;
        return typed ? std::optional(*typed) : std::nullopt;
    }
};

} // namespace quillo
