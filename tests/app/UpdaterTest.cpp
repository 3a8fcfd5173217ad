/*
 * Runs the updater against a real HTTP server on the loopback address, with feeds that openssl
 * signs under a key made for the test. `check` is the usual path: it sets the server's answer,
 * starts a check, turns the event loop and the fake clock until an alert appears, and returns what
 * the alerts said. Time moves only when a test advances the fake scheduler, so time limits are
 * tested without waiting for them.
 */
#include "app/Updater.h"
#include "desktop/ChildProcess.h"
#include "fakes/FakePlatform.h"
#include "linux/desktop/HttpDownloads.h"
#include "support/AlertResponder.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Signs with the commands of docs/updates.md.
class Publisher {
public:
    // The body is the signature in base64 on one line, a newline, then the JSON. The JSON sent is
    // byte for byte the file that was signed; changing even its whitespace afterwards would break
    // the signature.
    QByteArray feed(const QString& version, const QString& page = "https://quillo.example/new") const {
        const QByteArray json = QString(R"({"version": "%1", "page": "%2"})").arg(version, page).toUtf8();
        writeFile(folder_.filePath("release.json"), json);
        return shell("openssl pkeyutl -sign -rawin -inkey key.pem -in release.json | base64 -w 0") + '\n' +
               json;
    }

    QString publicKey() const { return publicKey_; }

private:
    QByteArray shell(const QString& commands) const {
        // The folder travels as `$0`, so its path needs no quoting inside the command text.
        // Trimming drops the newline that `base64` prints, which would otherwise become part of
        // the key.
        return run("sh", {"-c", "cd \"$0\" && " + commands, folder_.path()}).trimmed().toUtf8();
    }

    QTemporaryDir folder_;
    // Must stay below `folder_`, because this initialiser already runs in that folder and leaves
    // key.pem there for `feed`. The DER form of an Ed25519 public key ends with the 32 raw key
    // bytes, which `tail` cuts out.
    QString publicKey_ = shell("openssl genpkey -algorithm ed25519 -out key.pem && "
                               "openssl pkey -in key.pem -pubout -outform DER | tail -c 32 | base64");
};

/// Sends `answer` to every request, and leaves it to the client to hang up.
struct LoopbackServer {
    LoopbackServer() {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // The sockets belong to the server object, so these pointers stay valid after a client
            // hangs up and after `server.close()`.
            QTcpSocket* client = clients.emplace_back(server.nextPendingConnection());
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                if (client->readAll().endsWith("\r\n\r\n"))
                    client->write(answer);
            });
        });
        // Without a port argument the system picks a free one, which the fixture reads back for
        // the feed's address.
        server.listen(QHostAddress::LocalHost);
    }

    // Also true while nobody has connected, so a test must first make sure that a connection was
    // made.
    bool allHaveHungUp() const {
        return std::ranges::all_of(clients,
                                   [](auto* client) { return client->state() != client->ConnectedState; });
    }

    QByteArray answer;
    std::vector<QTcpSocket*> clients;
    QTcpServer server;
};

// The length tells the client where the body ends, since the server never closes the connection
// itself.
QByteArray http(const QByteArray& body, const QByteArray& status = "200 OK") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

struct UpdaterTest : testing::Test, FakePlatform {
    UpdaterTest() {
        // Must precede the construction of the updater, which decides from the key whether there
        // is a controller at all.
        bundle.updatePublicKey = publisher.publicKey();
        bundle.updateFeedURL = QString("http://127.0.0.1:%1/feed.txt").arg(site.server.serverPort());
        updater.emplace(Platform{scheduler, bundle, defaults, loginItem, memoryFiles, audio, keyboard,
                                 pasteboard, workspace, machine, permissions, windowSystem, desktop,
                                 network});
    }

    /// The texts of the alerts that follow a check.
    QString check(const QByteArray& answer) {
        site.answer = answer;
        // An alert left from an earlier check would end the wait below at once.
        user.seen.clear();
        updater->controller->checkForUpdates();
        EXPECT_TRUE(waitUntil([this] {
            // Runs work that is due without moving the clock, so a slow machine cannot trigger the
            // time limit here.
            scheduler.advance(0s);
            return !user.seen.empty();
        }));
        QStringList texts;
        for (const auto& alert : user.seen)
            texts << alert.message << alert.informativeText;
        return texts.join(u' ');
    }

    Publisher publisher;
    LoopbackServer site;
    HttpDownloads network{scheduler};
    AlertResponder user{"前往下载"};
    // Built in the constructor's body, once the bundle is filled in. As the last member it is
    // destroyed first, while the network and the other fakes it uses still exist.
    std::optional<Updater> updater;
};

TEST_F(UpdaterTest, IsOnOnlyWithAWellFormedKeyAndAsksNothingUnasked) {
    const QString key = publisher.publicKey();
    // A key must be the exact base64 of 32 bytes. The last three are what a lenient decoder would
    // let through: a trailing newline, a space inside, and a missing final padding character.
    for (const QString& bad : QStringList{"", QByteArray(31, 'k').toBase64(), QByteArray(33, 'k').toBase64(),
                                          key + '\n', key.left(8) + ' ' + key.mid(8), key.chopped(1)}) {
        bundle.updatePublicKey = bad;
        EXPECT_FALSE(Updater(platform).controller) << bad;
    }
    bundle.updatePublicKey = key;
    const Updater on(platform);
    EXPECT_TRUE(on.controller);
    scheduler.advance(48h);
    EXPECT_THAT(downloads.requests, IsEmpty());
}

TEST_F(UpdaterTest, OffersOnlyANewerVersionAndOpensItsPageOnlyWhenAsked) {
    bundle.shortVersion = "1.9";
    // Versions compare number by number: 1.9.0 equals 1.9, 1.8.10 is older despite its longer
    // tail, and 0.10 loses on its first number.
    for (const char* version : {"1.9.0", "1.8.10", "0.10"})
        EXPECT_EQ(check(http(publisher.feed(version))), "Quillo官网版已是最新版本 当前版本是 1.9。");

    // 1.10 is newer than 1.9 because 10 > 9; compared as text or as a decimal it would be older.
    const QByteArray newer = http(publisher.feed("1.10"));
    user.answer = "以后再说";
    EXPECT_EQ(check(newer), "Quillo官网版有新版本 1.10 当前版本是 1.9。");
    EXPECT_THAT(desktop.openedURLs, IsEmpty());
    user.answer = "前往下载";
    check(newer);
    EXPECT_THAT(desktop.openedURLs, ElementsAre(QUrl("https://quillo.example/new")));
    // When the desktop cannot open the page, the user is told its address instead.
    desktop.canOpen = false;
    EXPECT_TRUE(check(newer).endsWith("请访问 https://quillo.example/new"));
}

TEST_F(UpdaterTest, SaysWhyItDoesNotTrustAFeedAndHangsUp) {
    const QByteArray good = publisher.feed("2.0");
    // The signature is judged before the content, so the format errors need properly signed feeds.
    // A body of exactly `maximumSize` gets as far as the signature, and one byte more is too
    // large. The answer without a Content-Length shows that the received bytes are counted too,
    // not just the announced length.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {http(Publisher().feed("2.0")), "更新信息的签名无效。"},
        {http(QByteArray(good).replace("quillo.example", "forged.example")), "更新信息的签名无效。"},
        {http(good.mid(good.indexOf('\n'))), "更新信息的签名无效。"},
        {http(""), "更新信息的签名无效。"},
        {http(QByteArray(UpdateFeed::maximumSize, 'x')), "更新信息的签名无效。"},
        {http(QByteArray(UpdateFeed::maximumSize + 1, 'x')), "服务器返回的内容过大。"},
        {"HTTP/1.1 200 OK\r\n\r\n" + QByteArray(1'000'000, 'x'), "服务器返回的内容过大。"},
        {http(publisher.feed("2.0", "http://quillo.example/")), "更新信息的格式不正确。"},
        {http(publisher.feed("2.0", "file:///bin/sh")), "更新信息的格式不正确。"},
        {http(publisher.feed("2.0-beta")), "更新信息的格式不正确。"},
        {http(good, "404 Not Found"), "服务器返回了错误（HTTP 404）。"},
    };
    for (const auto& [answer, reason] : cases) {
        EXPECT_EQ(check(answer), "检查更新失败 " + reason) << answer.left(200).toStdString();
        // The server keeps connections open, so this wait succeeds only if the updater closes its
        // own after each refusal.
        EXPECT_TRUE(waitUntil([this] { return site.allHaveHungUp(); }));
    }
    site.server.close();
    EXPECT_TRUE(check("").startsWith("检查更新失败 无法从服务器下载"));
    bundle.updateFeedURL.clear();
    EXPECT_TRUE(check("").startsWith("检查更新失败 无法从服务器下载"));
    EXPECT_THAT(desktop.openedURLs, IsEmpty());
}

TEST_F(UpdaterTest, GivesUpOnASilentServerOnceHoweverOftenItIsAsked) {
    // Asks again while the alert is open; the single alert and the empty timer list at the end
    // show that this starts no second check.
    user.whileOpen = [this](QDialog&) { updater->controller->checkForUpdates(); };
    updater->controller->checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return !site.clients.empty(); }));
    // The limit is 30 seconds from the first request. Asking again at 29 seconds neither restarts
    // it nor adds an alert, so the one alert comes a second later.
    scheduler.advance(29s);
    updater->controller->checkForUpdates();
    EXPECT_THAT(user.seen, IsEmpty());

    scheduler.advance(1s);
    ASSERT_EQ(user.seen.size(), 1);
    EXPECT_EQ(user.seen[0].informativeText, "服务器没有及时响应。");
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(UpdaterTest, ShuttingDownDuringACheckHangsUpAndShowsNothing) {
    updater->controller->checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return !site.clients.empty(); }));
    updater.reset();
    EXPECT_TRUE(waitUntil([this] { return site.allHaveHungUp(); }));
    // Goes well past the 30-second limit, so a timer that had survived the updater would show its
    // alert here.
    scheduler.advance(1min);
    EXPECT_THAT(user.seen, IsEmpty());
}

} // namespace
} // namespace quillo::test
