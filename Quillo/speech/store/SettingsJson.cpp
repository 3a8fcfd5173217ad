/*
 * Converts word replacements and key conflicts to compact JSON and back. Writing goes record by
 * record through `encode` into arrays, and conflicts add an outer object keyed by hotkey. Reading
 * checks each record strictly and gives up at the first bad one, so the caller gets either
 * everything or nothing.
 */
#include "speech/store/SettingsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillo {
namespace {

QJsonObject encode(const WordReplacement& rule) {
    // Ids are written in upper case; reading lowers them again before comparing.
    return {{"id", rule.id.toString(QUuid::WithoutBraces).toUpper()}, {"from", rule.from}, {"to", rule.to}};
}

QJsonObject encode(const ConflictingProcess& process) {
    return {{"pid", process.pid}, {"name", process.name}, {"command", process.command}};
}

template <typename Record>
QJsonArray encodeAll(const std::vector<Record>& records) {
    QJsonArray array;
    for (const Record& record : records)
        array.append(encode(record));
    return array;
}

std::optional<WordReplacement> decodeReplacement(const QJsonObject& object) {
    const QString idText = object["id"].toString();
    const QUuid id = QUuid::fromString(idText);
    // Parsing a malformed id gives a null one instead of an error. Writing the id out again and
    // comparing exposes this: "abc" does not come back as "abc". Ids in braces fail the same way.
    if (id.toString(QUuid::WithoutBraces) != idText.toLower() || !object["from"].isString() ||
        !object["to"].isString())
        return std::nullopt;
    return WordReplacement{id, object["from"].toString(), object["to"].toString()};
}

std::optional<ConflictingProcess> decodeProcess(const QJsonObject& object) {
    const QJsonValue pid = object["pid"];
    // `toInt` gives 0 for a number that is not a whole int, so 12.5 is rejected because 0 differs
    // from 12.5.
    if (!pid.isDouble() || pid.toInt() != pid.toDouble() || !object["name"].isString() ||
        !object["command"].isString())
        return std::nullopt;
    return ConflictingProcess{pid.toInt(), object["name"].toString(), object["command"].toString()};
}

template <typename Record>
std::optional<std::vector<Record>> decodeAll(const QJsonArray& array,
                                             std::optional<Record> (*decode)(const QJsonObject&)) {
    std::vector<Record> records;
    for (const auto& element : array) {
        // An element that is not an object turns into an empty one, which then fails for want of
        // its strings.
        auto record = decode(element.toObject());
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

} // namespace

QByteArray toJson(const WordReplacements& replacements) {
    return QJsonDocument(encodeAll(replacements)).toJson(QJsonDocument::Compact);
}

QByteArray toJson(const KeyConflicts& conflicts) {
    QJsonObject object;
    for (const auto& [hotkey, processes] : conflicts)
        object[hotkey] = encodeAll(processes);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<WordReplacements> replacementsFromJson(const QByteArray& json) {
    const auto document = QJsonDocument::fromJson(json);
    // Empty or broken input gives nothing, whereas "[]" gives an empty list.
    return document.isArray() ? decodeAll(document.array(), decodeReplacement) : std::nullopt;
}

std::optional<KeyConflicts> keyConflictsFromJson(const QByteArray& json) {
    const auto document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    KeyConflicts conflicts;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        auto processes = entry->isArray() ? decodeAll(entry->toArray(), decodeProcess) : std::nullopt;
        if (!processes)
            return std::nullopt;
        // The key is taken as it stands, without checking that it names a known hotkey.
        conflicts[entry.key()] = std::move(*processes);
    }
    return conflicts;
}

} // namespace quillo
