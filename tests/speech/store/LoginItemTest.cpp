/*
 * Drives the login item requests of the settings through a fake login item and a fake scheduler. A
 * request does its work when the scheduler runs its pending tasks, so each test queues requests,
 * calls runPending and then looks at the count of changes, the reports or the log. Requests made
 * by the user report to a completion; start-up corrections announce through a signal instead.
 */
#include "fakes/FakePlatform.h"
#include "speech/store/AppSettings.h"
#include "support/CapturedLog.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using Status = LoginItem::Status;

struct LoginItemTest : testing::Test, FakePlatform {
    AppSettings::LoginItemCompletion record(const QString& name) {
        // Turns a report into one string. The error is appended without a separator, so a test
        // that wants one puts it into the error text, as in "enable off, read-only".
        return [this, name](const AppSettings::LoginItemReport& report) {
            reports.append(name + (report.isEnabled ? " on" : " off") +
                           (report.requiresApproval ? " unapproved" : "") + report.error.value_or(""));
        };
    }

    // The fakes are a base class and so are constructed before this member, which needs them.
    AppSettings settings{platform};
    QStringList reports;
};

TEST_F(LoginItemTest, CallsTheSystemOnlyWhenTheStatusDiffersFromTheWish) {
    // An item awaiting approval already counts as on, so wishing it on makes no call, and one that
    // is not found counts as off.
    const std::vector<std::tuple<Status, bool, int, QString>> cases{
        {Status::notRegistered, true, 1, " on"},
        {Status::notFound, true, 1, " on"},
        {Status::requiresApproval, true, 0, " on unapproved"},
        {Status::requiresApproval, false, 1, " off"},
        {Status::notFound, false, 0, " off"}};
    for (const auto& [status, wish, calls, report] : cases) {
        loginItem.current = status;
        loginItem.changeRequests = 0;
        settings.setLaunchAtLogin(wish, record(""));
        scheduler.runPending();
        EXPECT_EQ(loginItem.changeRequests, calls);
        EXPECT_EQ(reports.takeLast(), report);
    }
}

TEST_F(LoginItemTest, ARequestWithNothingToDoReportsTheStatusItFound) {
    loginItem.current = Status::requiresApproval;
    // The status changes once it has been read, so a report based on a second reading would say
    // "enable off".
    loginItem.changesAfterReading = Status::notRegistered;
    settings.setLaunchAtLogin(true, record("enable"));
    scheduler.runPending();
    EXPECT_EQ(loginItem.changeRequests, 0);
    EXPECT_THAT(reports, ElementsAre("enable on unapproved"));
}

TEST_F(LoginItemTest, OvertakenRequestsRunButDoNotReport) {
    settings.refreshLaunchAtLoginStatus(record("first read"));
    settings.setLaunchAtLogin(true, record("enable"));
    settings.setLaunchAtLogin(false, record("disable"));
    settings.refreshLaunchAtLoginStatus(record("last read"));
    scheduler.runPending();
    EXPECT_EQ(loginItem.changeRequests, 2);
    // Both changes reach the system, but the first read and "enable" are overtaken by later
    // changes and stay silent. The last read does not silence "disable", as it changes nothing.
    EXPECT_THAT(reports, ElementsAre("disable off", "last read off"));
}

TEST_F(LoginItemTest, AFailureIsLoggedAndReportedWithTheRealState) {
    const CapturedLog log;
    loginItem.error = ", read-only";
    settings.setLaunchAtLogin(true, record("enable"));
    scheduler.runPending();
    EXPECT_THAT(reports, ElementsAre("enable off, read-only"));
    EXPECT_THAT(log.lines(), ElementsAre("Quillo: 开启登录项失败: , read-only"));
}

TEST_F(LoginItemTest, TheRemovalOnAFreshInstallTakesAnotherCopysItemToo) {
    // Even notFound leads to a removal here, unlike switching off through setLaunchAtLogin, which
    // makes no call for it.
    for (const Status status : {Status::enabled, Status::requiresApproval, Status::notFound}) {
        loginItem.current = status;
        settings.unregisterLoginItem();
        scheduler.runPending();
        EXPECT_EQ(loginItem.current, Status::notRegistered);
    }
    EXPECT_EQ(loginItem.changeRequests, 3);
}

TEST_F(LoginItemTest, StartUpCorrectionsAnnounceEveryAttemptAndNothingElse) {
    const CapturedLog log;
    int announcements = 0;
    const auto subscription = settings.loginItemDidChange.connect([&] { ++announcements; });
    settings.unregisterLoginItem();
    settings.registerLoginItem();
    settings.registerLoginItem();
    settings.unregisterLoginItem();
    scheduler.runPending();
    // Only the second and fourth calls find something to change, so four requests give two
    // announcements. The failed attempt below is announced as well.
    EXPECT_EQ(announcements, 2);

    loginItem.error = "read-only";
    settings.registerLoginItem();
    scheduler.runPending();
    EXPECT_EQ(announcements, 3);
    EXPECT_THAT(log.lines(), ElementsAre("Quillo: 登录项注册失败: read-only"));
}

} // namespace
} // namespace quillo::test
