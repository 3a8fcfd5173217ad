/*
 * Checks DefaultsFile by comparing the JSON file on disk with what was assigned, right after the
 * assignment. Each test has a configuration folder of its own, set through XDG_CONFIG_HOME before
 * the object under test is made. Besides storing values, the tests cover other instances writing
 * the same file, leftover drafts, links, unparsable contents and a folder that cannot be written.
 */
#include "linux/system/DefaultsFile.h"
#include "desktop/ChildProcess.h"
#include "support/CapturedLog.h"
#include "support/Files.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct DefaultsFileTest : testing::Test {
    // Parsed documents are compared, so spacing and the order of keys do not matter.
    QJsonDocument stored() const { return QJsonDocument::fromJson(readFile(path)); }
    QStringList files() const { return QDir(folder).entryList(QDir::Files); }

    QTemporaryDir home;
    ScopedVariable configuration{"XDG_CONFIG_HOME", home.path()};
    QString folder = home.filePath("quillo");
    QString path = folder + "/defaults.json";
};

TEST_F(DefaultsFileTest, LeavesNoTraceUntilSomethingChanges) {
    DefaultsFile defaults;
    EXPECT_FALSE(defaults.contains("language"));
    EXPECT_EQ(defaults.value("language"), std::nullopt);
    defaults.remove("language");
    // Not even the quillo folder may appear, neither from reading nor from removing a key that is
    // absent.
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST_F(DefaultsFileTest, EveryTypeIsInAPrivateFileWhenTheAssignmentReturns) {
    const std::map<QString, UserDefaults::Value> values{
        {"flag", true},
        {"number", 1.5},
        {"text", QString("张\"珊\n")},
        {"texts", QStringList{"甲", ""}},
        {"none", QStringList()},
        {"bytes", QByteArray("\0\xff", 2)},
    };
    DefaultsFile defaults;
    defaults.set("gone", true);
    for (const auto& [key, value] : values)
        defaults.set(key, value);
    defaults.remove("gone");

    EXPECT_EQ(stored(), QJsonDocument::fromJson(R"({"flag": true, "number": 1.5, "text": "张\"珊\n",
        "texts": ["甲", ""], "none": [], "bytes": {"data": "AP8="}})"));
    EXPECT_THAT(files(), ElementsAre("defaults.json"));
    EXPECT_EQ(run("stat", {"--printf=%a", path}).trimmed(), "600");
    // A second instance has to read every value back from the file with its type intact.
    const DefaultsFile next;
    for (const auto& [key, value] : values)
        EXPECT_EQ(next.value(key), value) << key;
}

TEST_F(DefaultsFileTest, KeepsWhatItDoesNotUnderstand) {
    // The braces are left off so that the same members can be written first and expected again
    // beside the new key.
    const QByteArray strange =
        R"("null": null, "mixed": ["a", 1], "object": {"a": 1}, "junk": {"data": "%%"})";
    writeFile(path, "{" + strange + "}");
    DefaultsFile defaults;
    for (const char* key : {"null", "mixed", "object", "junk"}) {
        EXPECT_TRUE(defaults.contains(key)) << key;
        EXPECT_EQ(defaults.value(key), std::nullopt) << key;
    }
    defaults.set("new", true);
    EXPECT_EQ(stored(), QJsonDocument::fromJson("{" + strange + R"(, "new": true})"));
}

TEST_F(DefaultsFileTest, KeepsWhatAQuilloOnAnotherDisplayHasChanged) {
    writeFile(path, R"({"hotwords": [], "gone": true})");
    DefaultsFile here;
    DefaultsFile there;
    here.set("mine", 1.0);
    there.set("mine", 2.0);
    there.set("hotwords", QStringList{"张珊"});
    there.remove("gone");
    // This instance still knows mine as 1, hotwords as empty and gone as present. Writing its new
    // key must not bring any of that back.
    here.set("new", true);
    EXPECT_EQ(stored(), QJsonDocument::fromJson(R"({"hotwords": ["张珊"], "mine": 2, "new": true})"));
}

TEST_F(DefaultsFileTest, ClearsAwayOnlyTheDraftsThatWereAbandoned) {
    for (const char* suffix : {"", ".backup", ".draft-killed"})
        writeFile(path + suffix, "{}");
    run("touch", {"--date=yesterday", path, path + ".backup", path + ".draft-killed"});
    // This draft is written after the touch and is therefore fresh. The old .backup file shows
    // that age alone is no reason to delete.
    writeFile(path + ".draft-inUse1", "{}");
    const DefaultsFile defaults;
    EXPECT_THAT(files(), ElementsAre("defaults.json", "defaults.json.backup", "defaults.json.draft-inUse1"));
}

TEST_F(DefaultsFileTest, NeverWritesIntoTheOldFileAndKeepsALinkToIt) {
    const QString elsewhere = home.filePath("dotfiles/quillo.json");
    writeFile(elsewhere, R"({"old": true})");
    ASSERT_TRUE(QDir().mkpath(folder) && QFile::link(elsewhere, path));
    // The file is opened before the change, so this handle keeps showing the old contents if the
    // file is replaced, and would show the new ones if it were written in place.
    QFile old(elsewhere);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));

    DefaultsFile().set("new", true);
    EXPECT_EQ(old.readAll(), R"({"old": true})");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(stored(), QJsonDocument::fromJson(R"({"old": true, "new": true})"));
}

TEST_F(DefaultsFileTest, MovesEachUnparsableFileToABackupOfItsOwn) {
    // These are a trailing comma, an array where an object belongs, and an empty file. The suffix
    // counts up, so an earlier backup is not overwritten.
    const QList<std::pair<QByteArray, QString>> cases{
        {R"({"hotwords": ["张珊",]})", ".broken"}, {R"(["张珊"])", ".broken-2"}, {"", ".broken-3"}};
    const CapturedLog log;
    for (const auto& [contents, suffix] : cases) {
        writeFile(path, contents);
        DefaultsFile().set("new", true);
        EXPECT_EQ(stored(), QJsonDocument::fromJson(R"({"new": true})"));
        EXPECT_TRUE(log.lines().value(log.lines().size() - 1).endsWith(path + suffix));
    }
    for (const auto& [contents, suffix] : cases)
        EXPECT_EQ(readFile(path + suffix), contents);

    // Also when it breaks while Quillo runs.
    DefaultsFile defaults;
    // The file is now useless, but the instance still holds "new" from before, so the next write
    // restores it along with "later".
    writeFile(path, "{");
    defaults.set("later", true);
    EXPECT_EQ(stored(), QJsonDocument::fromJson(R"({"new": true, "later": true})"));
    EXPECT_EQ(readFile(path + ".broken-4"), "{");
}

TEST_F(DefaultsFileTest, HoldsInMemoryWithOneLogLineUntilItCanWriteAgain) {
    writeFile(folder, "a file where the folder belongs");
    const CapturedLog log;
    DefaultsFile defaults;
    EXPECT_THAT(log.lines(), IsEmpty());
    defaults.set("first", true);
    defaults.set("second", true);
    EXPECT_EQ(defaults.get<bool>("first"), true);
    // Both assignments failed to reach the disk, but only the first is logged.
    EXPECT_THAT(log.lines(), SizeIs(1));

    QFile::remove(folder);
    // Any later change triggers the write, which also carries "first", held in memory until now.
    defaults.remove("second");
    EXPECT_EQ(stored(), QJsonDocument::fromJson(R"({"first": true})"));
}

} // namespace
} // namespace quillo::test
