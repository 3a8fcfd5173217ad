/*
 * Reads the status item's menu as rows of text after changing one condition at a time: phase,
 * hotkey, permissions, models, microphones. Setup is stored as finished before each launch, so the
 * wizard stays out of the way. Rows are fetched again after each change, and entries are triggered
 * by their text, with the effect read from the settings, the notice or the fake desktop. The last
 * test paints the icon itself and compares pixels.
 */
#include "app/status/StatusItem.h"
#include "AppFixture.h"
#include "support/ToneResources.h"
#include "support/ToneSpeech.h"

#include <QFile>
#include <QPainter>
#include <QTest>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Transport = AudioDevice::Transport;

// Must equal the label of the engine's queue; otherwise holdQueue() would delay nothing and the
// loading and recognising rows could not be observed.
constexpr const char* engineQueue = "com.tarnwick.quillo.asr";
constexpr const char* optionHint = "(按住 Option 再打开菜单，可选虚拟麦克风)";
constexpr const char* missingNote = "(选定的麦克风暂时不可用，暂用自动)";

struct StatusItemTest : AppFixture {
    StatusItemTest() { storeFinishedSetup(); }

    QString firstRow() { return rowsOf(statusMenu()).first(); }

    const AudioDevice usb{2, "usb", "USB 麦克风"};
};

TEST_F(StatusItemTest, TheMenuOffersUpdatesOnlyWithAKey) {
    launch();
    EXPECT_THAT(rowsOf(statusMenu()), ElementsAre("(按住 Fn / 地球键 说话)", "-", "热词…", "选择麦克风",
                                                  "设置…", "意见反馈…", "-", "退出Quillo官网版"));
    // Any 32 bytes in Base64 do here, as no update is checked. The app is launched again with the
    // key in place.
    bundle.updatePublicKey = QByteArray(32, 'k').toBase64();
    launch();
    // Index 6 held the separator in the list above, so the new entry directly follows 意见反馈….
    EXPECT_EQ(rowsOf(statusMenu()).value(6), "检查更新…");

    choose(statusMenu(), "退出Quillo官网版");
    EXPECT_TRUE(desktop.terminated);
}

TEST_F(StatusItemTest, ItsSymbolsShowOnALightMenuAndOnADarkOne) {
    launch();
    const QImage symbol = statusMenu().actions().last()->icon().pixmap(64).toImage();
    for (const QColor background : {QColor(Qt::white), QColor(0x2e2e2e)}) {
        QImage row(symbol.size(), QImage::Format_RGB32);
        row.fill(background);
        // The temporary painter ends with this statement, so the image is complete before its
        // pixels are read.
        QPainter(&row).drawImage(0, 0, symbol);
        // A point on the upright stroke of the power symbol.
        EXPECT_GT(std::abs(qGray(row.pixel(32, 16)) - qGray(background.rgb())), 80);
    }
}

TEST_F(StatusItemTest, TheFirstRowFollowsThePhaseTheHotkeyAndThePermissions) {
    scheduler.holdQueue(engineQueue);
    launch();
    EXPECT_EQ(firstRow(), "(正在加载识别模型…)");
    scheduler.releaseQueue(engineQueue);
    settle();

    ASSERT_TRUE(startDictating());
    EXPECT_EQ(firstRow(), "(录音中…)");
    // Held again so that recognition cannot finish and its row stays visible until cancel().
    scheduler.holdQueue(engineQueue);
    const Samples word = toneSpeech("你");
    audio.deliver(SampleSpan(word).first(4000));
    audio.deliver(SampleSpan(word).subspan(4000));
    scheduler.advance(400ms);
    keyboard.release(Key::fn);
    scheduler.advance(700ms);
    EXPECT_EQ(firstRow(), "(识别中…)");
    coordinator().cancel();

    settings().hotkey.set(HotkeyChoice::rightOption);
    EXPECT_EQ(firstRow(), "(按住 右 Option ⌥ 说话)");
    settings().hotkeyChosen.set(false);
    EXPECT_EQ(firstRow(), "还没选快捷键，点此设置…");
    permissions.accessibility = permissions.inputMonitoring = false;
    // The hotkey is still unchosen at this point, so the row also shows that missing permissions
    // take precedence over a missing hotkey.
    choose(statusMenu(), "权限未开启，点此设置…");
    EXPECT_EQ(wizardStep(), OnboardingStep::permissions);
}

TEST_F(StatusItemTest, WithoutModelsTheIconIsSlashedUntilAReloadFindsThem) {
    // The test renames a model file, so it works in a resources folder of its own.
    const ToneResources resources;
    bundle.resourcesPath = resources.path();
    ASSERT_TRUE(QFile::rename(resources.modelFile("r1.pak"), resources.modelFile("aside")));
    launch();
    EXPECT_EQ(app->statusItem()->iconKind(), StatusIconKind::unavailable);
    EXPECT_THAT(rowsOf(statusMenu()).first(3), ElementsAre("(识别引擎不可用)", "重新加载识别引擎", "-"));
    EXPECT_TRUE(statusMenu().actions().first()->toolTip().contains("缺少模型文件："));

    ASSERT_TRUE(QFile::rename(resources.modelFile("aside"), resources.modelFile("r1.pak")));
    choose(statusMenu(), "重新加载识别引擎");
    EXPECT_EQ(phase(), Phase::idle);
    EXPECT_EQ(app->statusItem()->iconKind(), StatusIconKind::normal);
}

TEST_F(StatusItemTest, TheMicrophoneMenuShowsWhatIsInUse) {
    struct Case {
        std::vector<AudioDevice> devices;
        QString selected;
        QStringList rows;
    };
    const AudioDevice builtIn = audio.inputDevices.front();
    // In these rows ✓ marks the microphone in use and "-" a separator. A chosen device that is
    // absent keeps its setting, and a note explains the fallback. 自动 gets a row of its own when a
    // device is chosen but no built-in one can carry that label, so there is a way back. The
    // ampersand in R&D is doubled because a menu would otherwise take it for a shortcut mark.
    const std::vector<Case> cases{
        {{usb, builtIn}, "", {"✓内置麦克风（自动）", "USB 麦克风"}},
        {{usb, builtIn}, "usb", {"内置麦克风（自动）", "✓USB 麦克风"}},
        {{builtIn}, "usb", {missingNote, "-", "✓内置麦克风（自动）"}},
        {{usb}, "usb", {"✓USB 麦克风", "自动"}},
        {{{3, "rd", "R&D"}}, "", {"R&&D"}},
        {{}, "", {"(没有找到麦克风)"}},
        {{}, "usb", {missingNote, "-", "(没有找到麦克风)", "自动"}},
    };
    launch();
    // Without a system default, automatic has to settle on the built-in microphone, even where the
    // USB one is listed first.
    audio.defaultInputID.reset();
    for (const Case& test : cases) {
        audio.inputDevices = test.devices;
        settings().micDeviceUID.set(test.selected);
        EXPECT_EQ(rowsOf(microphoneMenu()), test.rows + QStringList({"-", optionHint}));
    }
}

TEST_F(StatusItemTest, OptionAddsVirtualMicrophonesAlsoOnceTheMenuIsOpen) {
    audio.plugIn({4, "loop", "回环", Transport::software});
    launch();
    QMenu& microphones = microphoneMenu();
    EXPECT_THAT(rowsOf(microphones), ElementsAre("✓内置麦克风（自动）", "-", optionHint));

    // Option is pressed after the status menu was built, so the submenu must look at the key again
    // as it opens. The hint disappears once it has been followed.
    keyboard.modifiers = Modifier::option;
    Q_EMIT microphones.aboutToShow();
    EXPECT_THAT(rowsOf(microphones), ElementsAre("✓内置麦克风（自动）", "回环"));

    // This time Option is down when the status menu opens and released before the submenu does;
    // the virtual devices must still be listed.
    statusMenu();
    keyboard.modifiers = 0;
    Q_EMIT microphones.aboutToShow();
    EXPECT_THAT(rowsOf(microphones), Contains("回环"));

    QMenu& menu = statusMenu();
    menu.popup({});
    // Alt is the Option key here. Pressing it in the open menu must not close the menu, or the
    // hint could not be followed.
    QTest::keyPress(&menu, Qt::Key_Alt);
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(StatusItemTest, ANewMicrophoneIsStoredAndAnnouncedUnlessATakeIsRunning) {
    audio.plugIn(usb);
    launch();
    choose(microphoneMenu(), "内置麦克风（自动）");
    // Automatic was already selected, so nothing changed and nothing is announced.
    EXPECT_EQ(notice(), "");

    choose(microphoneMenu(), "USB 麦克风");
    EXPECT_EQ(defaults.get<QString>("micDeviceUID"), "usb");
    scheduler.advance(1499ms);
    EXPECT_EQ(notice(), "麦克风：USB 麦克风");
    scheduler.advance(1ms);
    EXPECT_EQ(notice(), "");

    ASSERT_TRUE(startDictating());
    choose(microphoneMenu(), "内置麦克风（自动）");
    EXPECT_EQ(defaults.get<QString>("micDeviceUID"), "");
    // The choice is stored during a take as well, but no notice replaces the recording display.
    EXPECT_EQ(notice(), "");
}

TEST_F(StatusItemTest, TheFeedbackPageGetsTheDiagnosticsInItsFragment) {
    const auto openFeedback = [this] {
        choose(statusMenu(), "意见反馈…");
        const QString address = desktop.openedURLs.back().toEncoded();
        EXPECT_EQ(address.section('#', 0, 0), "https://quillo.example/feedback/");
        // A literal plus sign could be read as a space by the page, so it has to be
        // percent-encoded.
        EXPECT_FALSE(address.contains('+'));
        QStringList items;
        for (const QString& item : address.section('#', 1).split('&'))
            items.append(QUrl::fromPercentEncoding(item.toLatin1()));
        return items;
    };
    // Holds the characters that would break an unescaped fragment: & would split the item in two,
    // and %41 would come back as A.
    machine.version = "OS 12+git&x=1#%41";
    launch();
    EXPECT_THAT(openFeedback(), ElementsAre("feedback", "edition=direct", "v=1.0.0 (1)",
                                            "os=OS 12+git&x=1#%41", "机型=Laptop 14", "快捷键=Fn / 地球键",
                                            "麦克风=内置麦克风", "识别语言=自动（中英混说）"));

    machine.version = machine.model = "";
    audio.unplug(FakeAudioSystem::microphone);
    settings().hotkeyChosen.set(false);
    // The first three items are skipped. Next comes 机型, so an empty system version drops its item
    // altogether, while an empty model or a missing microphone is reported as 未知.
    EXPECT_THAT(openFeedback().sliced(3),
                ElementsAre("机型=未知", "快捷键=未选", "麦克风=未知", "识别语言=自动（中英混说）"));
}

TEST(StatusIcon, StandsOutOnDarkAndLightPanelsAndItsFormsDiffer) {
    const auto onPanel = [](StatusIconKind kind, QColor panel) {
        QImage image(22, 22, QImage::Format_RGB32);
        image.fill(panel);
        QPainter(&image).drawPixmap(0, 0, makeStatusIcon(kind).pixmap(image.size()));
        return image;
    };
    const auto countDiffering = [](const QImage& image, const std::function<QRgb(int x, int y)>& other) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Each comparison adds 0 or 1, so the result is the number of pixels whose grey levels
            // lie more than 128 apart.
            for (int x = 0; x < image.width(); ++x)
                count += std::abs(qGray(image.pixel(x, y)) - qGray(other(x, y))) > 128;
        }
        return count;
    };
    // The icon is made without knowing the panel. Against grey 32 a pixel counts from 161 upwards,
    // against 240 from 111 downwards, so one flat opaque colour cannot pass on both; the icon
    // needs light and dark parts. The limit of 100 applies to 22 × 22 = 484 pixels.
    for (const QColor panel : {QColor(0x202020), QColor(0xF0F0F0)}) {
        const QImage normal = onPanel(StatusIconKind::normal, panel);
        const QImage slashed = onPanel(StatusIconKind::unavailable, panel);
        EXPECT_GT(countDiffering(normal, [&](int, int) { return panel.rgb(); }), 100);
        EXPECT_GT(countDiffering(normal, [&](int x, int y) { return slashed.pixel(x, y); }), 30);
    }
}

} // namespace
} // namespace quillo::test
