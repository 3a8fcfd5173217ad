#include "linux/system/DefaultsFile.h"

#include "base/Log.h"
#include "base/Result.h"
#include "base/Time.h"
#include "linux/system/FileDescriptor.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>

#include <cstdio>

namespace quillo {
namespace {

constexpr const char* draftSuffix = ".draft-";

/// A younger draft may belong to a Quillo that is saving right now.
constexpr std::chrono::seconds abandonedDraftAge = 1min;

struct ToJson {
    QJsonValue operator()(const auto& plain) const { return plain; }
    QJsonValue operator()(const QStringList& texts) const { return QJsonArray::fromStringList(texts); }
    QJsonValue operator()(const QByteArray& data) const {
        return QJsonObject{{"data", QString::fromLatin1(data.toBase64())}};
    }
};

std::optional<QStringList> textsFromJson(const QJsonArray& array) {
    QStringList texts;
    for (const auto& element : array) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

std::optional<QByteArray> dataFromJson(const QJsonValue& base64) {
    const auto data =
        QByteArray::fromBase64Encoding(base64.toString().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    return base64.isString() && data ? std::optional(*data) : std::nullopt;
}

Result<QJsonObject> readObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        return failure(document.isNull() ? error.errorString() : QString("not an object"));
    return document.object();
}

/// Unlike `QSaveFile` it does not wait for the disk, which would be felt at every keystroke.
Result<void> replaceFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QTemporaryFile draft(path + draftSuffix + "XXXXXX");
    if (!draft.open() || draft.write(contents) != contents.size() || !draft.flush())
        return failure(draft.errorString());
    if (std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) != 0)
        return failure(qt_error_string());
    draft.setAutoRemove(false);
    return {};
}

/// Being killed in the middle of a save leaves one behind.
void removeAbandonedDrafts(const QFileInfo& file) {
    for (const QFileInfo& other : file.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
        if (other.fileName().startsWith(file.fileName() + draftSuffix) &&
            other.lastModified().secsTo(QDateTime::currentDateTimeUtc()) > abandonedDraftAge.count())
            QFile::remove(other.filePath());
    }
}

void flushToDisk(const QString& path) {
    if (const FileDescriptor file(::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC)); file)
        ::fsync(file.get());
}

/// Someone who keeps the file elsewhere, behind a link, keeps the link.
QString followingLinks(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

} // namespace

QString DefaultsFile::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quillo/defaults.json";
}

DefaultsFile::DefaultsFile(const QString& path) : path_(followingLinks(path)) {
    removeAbandonedDrafts(QFileInfo(path_));
    values_ = readStored().value_or(QJsonObject());
}

bool DefaultsFile::contains(const QString& key) const {
    return values_.contains(key);
}

std::optional<UserDefaults::Value> DefaultsFile::value(const QString& key) const {
    const QJsonValue stored = values_[key];
    switch (stored.type()) {
    case QJsonValue::Bool: return stored.toBool();
    case QJsonValue::Double: return stored.toDouble();
    case QJsonValue::String: return stored.toString();
    case QJsonValue::Array: return textsFromJson(stored.toArray());
    case QJsonValue::Object: return dataFromJson(stored["data"]);
    default: return std::nullopt;
    }
}

void DefaultsFile::set(const QString& key, const Value& value) {
    values_[key] = std::visit(ToJson(), value);
    save(key);
}

void DefaultsFile::remove(const QString& key) {
    if (!values_.contains(key))
        return;
    values_.remove(key);
    save(key);
}

/// None when there is no file, or when it could not be read and has been moved aside.
std::optional<QJsonObject> DefaultsFile::readStored() {
    if (!QFileInfo::exists(path_))
        return std::nullopt;
    auto stored = readObject(path_);
    if (!stored) {
        moveAside(stored.error());
        return std::nullopt;
    }
    return std::move(*stored);
}

/// The file may hold years of hotwords behind one wrong comma, so neither it nor an earlier backup is lost.
void DefaultsFile::moveAside(const QString& reason) {
    QString backup = path_ + ".broken";
    for (int number = 2; QFileInfo::exists(backup); ++number)
        backup = path_ + ".broken-" + QString::number(number);
    mayReplaceFile_ = QDir().rename(path_, backup);
    logLine("设置文件无法读取（" + reason + "），" +
            (mayReplaceFile_ ? "已备份为 " + backup : "本次的更改不会保存: " + path_));
}

void DefaultsFile::save(const QString& changedKey) {
    if (!mayReplaceFile_)
        return;
    unsavedKeys_.insert(changedKey);
    // Read again, because a Quillo on another display has the same file. Someone may have broken it by hand
    // meanwhile, and that is kept too.
    QJsonObject merged = readStored().value_or(values_);
    if (!mayReplaceFile_)
        return;
    for (const QString& key : std::as_const(unsavedKeys_))
        merged.insert(key, values_.value(key)); // The value of an absent key removes it.

    const auto result = replaceFile(path_, QJsonDocument(merged).toJson());
    if (result) {
        unsavedKeys_.clear();
        flushQueue_.async([this] { flushToDisk(path_); });
    } else if (!didLogFailure_) {
        logLine("设置无法保存到 " + path_ + ": " + result.error());
    }
    didLogFailure_ = !result;
}

} // namespace quillo
