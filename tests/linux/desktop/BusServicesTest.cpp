/*
 * Runs LinuxMachine and LinuxDesktop against one virtual D-Bus object that answers for the login,
 * power, screen saver, file manager and portal services on a test bus. A test has the fake send a
 * signal and then polls with waitUntil, because signals and replies arrive asynchronously. First
 * answers have to be in before signals are sent, so several tests wait for a state that only the
 * fake's answers can bring about. The tests without the fixture use the ordinary buses, and the
 * last one puts small scripts in the place of the settings programs.
 */
#include "desktop/TestBus.h"
#include "linux/desktop/LinuxDesktop.h"
#include "linux/desktop/LinuxMachine.h"
#include "linux/system/FileDescriptor.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <poll.h>

namespace quillo::test {
namespace {

using testing::ElementsAre;

// GetSession hands out this path, and the session's property signals are sent from it, so both
// speak of the same session.
constexpr const char* loginPath = "/org/freedesktop/login1/session/_32";

/// Plays the desktop's services on a real bus, each of which would otherwise need a whole running system.
class Services final : public QDBusVirtualObject {
public:
    explicit Services(const QDBusConnection& bus) : bus_(bus) {
        // SubPath lets this one object answer for every path below /org, so handleMessage sees the
        // calls to all five services.
        bus_.registerVirtualObject("/org", this, QDBusConnection::SubPath);
        for (const char* name : {"org.freedesktop.login1", "org.freedesktop.UPower", "org.gnome.ScreenSaver",
                                 "org.freedesktop.FileManager1", "org.freedesktop.portal.Desktop"})
            bus_.registerService(name);
    }

    void announce(const QString& path, const QString& interface, const QString& name,
                  const QVariantList& arguments) {
        auto signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(arguments);
        bus_.send(signal);
    }

    // PropertiesChanged carries the interface, the new values, and the names of properties that
    // changed without a value being sent. The last list stays empty because the value is always
    // included.
    void announceProperty(const QString& path, const QString& interface, const QString& name, bool value) {
        announce(path, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                 {interface, QVariantMap{{name, value}}, QStringList()});
    }

    // Nothing is written to the pipe, so poll returns 0 as long as a write end is open somewhere
    // and reports a hang-up once the last one is closed. The timeout of 0 keeps it from blocking.
    // Before the first Inhibit call there is no descriptor and the answer is false.
    bool isInhibited() const {
        pollfd hangUp{inhibitor_.get(), POLLIN, 0};
        return inhibitor_ && poll(&hangUp, 1, 0) == 0;
    }

    QStringList shownItems;
    int propertyReads = 0;

private:
    QString introspect(const QString&) const override { return {}; }

    // The answer is chosen by the member name alone, without a look at the interface or path. A
    // member with no branch gets an empty reply instead of an error.
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
        QVariantList answer;
        if (call.member() == "GetSession") {
            answer << QVariant::fromValue(QDBusObjectPath(loginPath));
        } else if (call.member() == "GetAll") {
            ++propertyReads;
            // One map serves every GetAll, and readers pick out the keys they know. The lid starts
            // closed because a machine without a bus reports it open, so a closed lid proves that
            // the answer was read.
            answer << QVariantMap{{"Active", true}, {"LockedHint", false}, {"LidIsClosed", true}};
        } else if (call.member() == "Inhibit") {
            // The read end stays here and the write end goes to the caller.
            // QDBusUnixFileDescriptor holds a duplicate, so the descriptor from pipe() need not
            // outlive the statement. A write end left open on this side would keep isInhibited
            // true after the caller had let go.
            std::array<int, 2> ends{};
            EXPECT_EQ(pipe(ends.data()), 0);
            inhibitor_ = FileDescriptor(ends[0]);
            answer << QVariant::fromValue(QDBusUnixFileDescriptor(FileDescriptor(ends[1]).get()));
        } else if (call.member() == "Read") {
            // The portal's Read wraps its value in a variant inside another variant. Every setting
            // reads as false, so animations count as switched off and prefersReducedMotion turns
            // true once the answer is in.
            answer << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(false))));
        } else if (call.member() == "ShowItems") {
            shownItems = call.arguments().first().toStringList();
        }
        return connection.send(call.createReply(answer));
    }

    QDBusConnection bus_;
    FileDescriptor inhibitor_;
};

// Members are built in order: the bus has to exist before anything connects, and the services have
// claimed their names before a test creates its client objects.
struct BusServicesTest : testing::Test {
    TestBus bus;
    Services services{bus.connect()};
    const QDBusConnection client = bus.connect();
};

TEST_F(BusServicesTest, TheMachineFollowsSleepLockUserSwitchAndLid) {
    LinuxMachine machine(client, client);
    std::vector<SuspendReason> begun;
    std::vector<SuspendReason> ended;
    const auto first = machine.suspended.connect([&](SuspendReason reason) { begun.push_back(reason); });
    const auto second = machine.resumed.connect([&](SuspendReason reason) { ended.push_back(reason); });
    // The counter rises when a call comes in, not when its answer is read, so the lid is awaited
    // too. The signals below are then sent after both replies.
    ASSERT_TRUE(waitUntil([&] { return services.propertyReads == 2 && !machine.isLidOpen(); }));

    // The first round sends four signals that each suspend, the second the four that resume.
    // Active is negated because a session that the user has switched away from is inactive.
    for (const bool away : {true, false}) {
        services.announce("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
                          {away});
        services.announce("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged", {away});
        services.announceProperty(loginPath, "org.freedesktop.login1.Session", "Active", !away);
        services.announceProperty(loginPath, "org.freedesktop.login1.Session", "LockedHint", away);
        ASSERT_TRUE(waitUntil([&] { return (away ? begun : ended).size() == 4; }));
        EXPECT_EQ(machine.secureInput().has_value(), away);
    }
    // The reasons come in the order of the announcements above, and resuming repeats that order.
    EXPECT_THAT(begun, ElementsAre(SuspendReason::sleep, SuspendReason::display, SuspendReason::session,
                                   SuspendReason::lock));
    EXPECT_EQ(ended, begun);

    services.announceProperty("/org/freedesktop/UPower", "org.freedesktop.UPower", "LidIsClosed", false);
    EXPECT_TRUE(waitUntil([&] { return machine.isLidOpen(); }));
}

TEST_F(BusServicesTest, TheMachineStaysAwakeWhileAskedTo) {
    LinuxMachine machine(client, client);
    auto activity = machine.keepAwake("语音输入");
    ASSERT_TRUE(waitUntil([&] { return services.isInhibited(); }));
    // The bus keeps order, so this is heard after the inhibitor has arrived.
    services.announce("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged", {true});
    ASSERT_TRUE(waitUntil([&] { return machine.secureInput().has_value(); }));
    // The inhibitor has to outlive the handling of the reply that brought it, not just exist for a
    // moment.
    EXPECT_TRUE(services.isInhibited());
    activity.cancel();
    EXPECT_TRUE(waitUntil([&] { return !services.isInhibited(); }));
}

TEST(LinuxMachine, WithoutABusIsAwakeUnlockedAndOpen) {
    LinuxMachine machine(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    // With no bus to ask, keepAwake still has to return an activity that can be held and dropped.
    const auto activity = machine.keepAwake("语音输入");
    EXPECT_TRUE(machine.isLidOpen());
    EXPECT_FALSE(machine.secureInput().has_value());
}

TEST_F(BusServicesTest, TheDesktopRevealsFilesAndFollowsTheAnimationSetting) {
    LinuxDesktop desktop(client);
    desktop.revealFile("/opt/my apps/NOTICE.txt");
    ASSERT_TRUE(waitUntil([&] { return !services.shownItems.isEmpty() && desktop.prefersReducedMotion(); }));
    // The path goes out as a file URI, so the space in "my apps" becomes %20.
    EXPECT_THAT(services.shownItems, ElementsAre("file:///opt/my%20apps/NOTICE.txt"));

    // The signal wraps its value in one variant, where the answer to Read has two.
    services.announce(
        "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged",
        {"org.gnome.desktop.interface", "enable-animations", QVariant::fromValue(QDBusVariant(true))});
    EXPECT_TRUE(waitUntil([&] { return !desktop.prefersReducedMotion(); }));
}

TEST_F(BusServicesTest, TheAppearanceIsThePortalsPreferenceOrElseTheThemes) {
    const QTemporaryDir config;
    const ScopedVariable configHome("XDG_CONFIG_HOME", config.path());
    // The background 42,46,50 is dark, but it counts only while XDG_CURRENT_DESKTOP names KDE, so
    // the first desktop below is light and the second dark.
    writeFile(config.filePath("kdeglobals"), "[Colors:Window]\nBackgroundNormal=42,46,50\n");
    EXPECT_EQ(LinuxDesktop(client).appearance.get(), Appearance::light);
    {
        const ScopedVariable kde("XDG_CURRENT_DESKTOP", "KDE");
        EXPECT_EQ(LinuxDesktop(client).appearance.get(), Appearance::dark);
    }

    writeFile(config.filePath("gtk-3.0/settings.ini"), "[Settings]\ngtk-theme-name=Adwaita-dark\n");
    LinuxDesktop desktop(client);
    EXPECT_EQ(desktop.appearance.get(), Appearance::dark);
    // The portal's first answers must not overtake what follows.
    ASSERT_TRUE(waitUntil([&] { return desktop.prefersReducedMotion(); }));
    // The theme has made the appearance dark, so 2 (light) comes first and 1 (dark) second; each
    // step is then a visible change.
    for (const auto& step : {std::pair(2U, Appearance::light), std::pair(1U, Appearance::dark)}) {
        services.announce(
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged",
            {"org.freedesktop.appearance", "color-scheme", QVariant::fromValue(QDBusVariant(step.first))});
        EXPECT_TRUE(waitUntil([&] { return desktop.appearance.get() == step.second; }));
    }
}

TEST(LinuxDesktop, OpensTheSettingsProgramOfTheRunningDesktop) {
    const QDir programs = QDir::home();
    for (const char* name : {"gnome-control-center", "pavucontrol"}) {
        QFile script(programs.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script creates an empty file named after its own path and first argument. Started
        // with --tab=4, pavucontrol leaves "pavucontrol --tab=4" beside itself. It uses only shell
        // built-ins, so it works with the reduced PATH below.
        script.write("#!/bin/sh\n: > \"$0 $1\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const ScopedVariable path("PATH", programs.path());
    LinuxDesktop desktop(QDBusConnection::sessionBus());

    // gnome-control-center is on the PATH, but it is not used until the desktop is named as GNOME.
    EXPECT_FALSE(desktop.openSettings(SettingsPane::keyboard));
    EXPECT_TRUE(desktop.openSettings(SettingsPane::soundInput));
    EXPECT_TRUE(waitUntil([&] { return programs.exists("pavucontrol --tab=4"); }));

    // The variable is a list separated by colons, and GNOME has to be found in second place.
    const ScopedVariable gnome("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    EXPECT_TRUE(desktop.openSettings(SettingsPane::soundInput));
    EXPECT_TRUE(waitUntil([&] { return programs.exists("gnome-control-center sound"); }));
}

} // namespace
} // namespace quillo::test
