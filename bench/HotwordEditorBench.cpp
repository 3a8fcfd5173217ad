/*
 * Measures one keystroke in the hotword editor with 1,000 lines in it, through the real view and
 * settings and a real file in a temporary folder. A change listener counts the stored edits, and
 * that count both chooses the next key and proves at the end that no keystroke was lost.
 */
#include "Floor.h"
#include "fakes/FakePlatform.h"
#include "hud/components/Look.h"
#include "linux/system/DefaultsFile.h"
#include "settings/HotwordsView.h"
#include "speech/store/AppSettings.h"
#include "support/Hotwords.h"
#include "support/Widgets.h"

#include <QTemporaryDir>

namespace quillo::bench {
namespace {

/// From the key to the repainted window, with the real settings file written in between.
void HotwordKeystrokeIn1000Lines(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("defaults.json");
    DefaultsFile file(path);
    test::FakePlatform fake;
    AppSettings settings({fake.scheduler, fake.bundle, file, fake.loginItem, fake.memoryFiles, fake.audio,
                          fake.keyboard, fake.pasteboard, fake.workspace, fake.machine, fake.permissions,
                          fake.windowSystem, fake.desktop, fake.downloads});
    QStringList lines = test::distinctHotwords(1000);
    for (QString& line : lines)
        line += "珊 | 老王 ~~~ 你是";
    // Set before the listener is attached, so that filling the editor does not count as a
    // keystroke.
    settings.hotwords.set(lines);

    const Cancellable look = installLook(fake.desktop.appearance);
    HotwordsView view(settings, nullptr);
    test::present(view);
    test::commitText("王小");

    benchmark::IterationCount writes = 0;
    const Cancellable counter = settings.hotwords.onChange([&](const QStringList&) { ++writes; });
    for ([[maybe_unused]] auto iteration : state) {
        // An even count types a character and an odd one deletes it, so the text alternates
        // between two states and does not grow with the number of iterations.
        if (writes % 2 == 0)
            test::commitText("明");
        else
            test::pressKey(Qt::Key_Backspace);
    }
    // A second object opened on the same path shows what reached the disk, not just what the first
    // one holds in memory.
    if (writes != state.iterations() || DefaultsFile(path).value("hotwords") != file.value("hotwords"))
        state.SkipWithError("a keystroke was not stored");
    setFloor(state, "at most 16 ms");
}
BENCHMARK(HotwordKeystrokeIn1000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quillo::bench
