// The whole running application, with a tone model that is padded to the 228 MiB of the users' model.

#include "Floor.h"
#include "Resident.h"
#include "desktop/ProductDesktop.h"
#include "support/ProjectPaths.h"
#include "support/WaitUntil.h"

#include <filesystem>

namespace quillo::bench {
namespace {

// The child stays alive until this function returns, so its size is read while the model is still
// loaded.
double bareMegabytes() {
    test::ChildProcess bare(
        test::buildPath("bench/bare-library"),
        {test::buildPath("bench/padded/recognizer.onnx"), test::buildPath("bench/padded/tokens.txt")});
    // The line comes only after the model is loaded and freed memory is given back. Reading any
    // sooner would measure a half-loaded library.
    bare.waitForFirstLine();
    return residentMegabytes(bare.pid());
}

// Has to run before Quillo is launched, so that its first load already finds the padded model.
void installPaddedModel(const test::InstalledTree& tree) {
    namespace fs = std::filesystem;
    // Without overwriting, the copy would fail at the first file that the tree already has.
    fs::copy(test::buildPath("bench/padded/resources/Models").toStdString(),
             tree.resource("Models").toStdString(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// Picks a neighbouring language in the settings window, and returns once Quillo dictates again.
bool changeLanguage(test::ProductDesktop& desktop) {
    const auto stored = [&] { return desktop.readDefaults()["language"].toString(); };
    const QString before = stored();
    test::run(desktop.tree.executable(), {"--show", "settings"});
    desktop.display.focus(desktop.display.waitForWindow("Quillo官网版-设置"));
    // From "auto" it goes up and from anything else down. Ten changes from "auto" thus swing
    // between two neighbours and end on "auto", so both measurements are of the same language.
    test::run("xdotool", {"key", "Tab", "Tab", "Tab", before == "auto" ? "Up" : "Down", "ctrl+w"});
    desktop.waitUntilReady();
    return stored() != before;
}

void ResidentWhenIdle(benchmark::State& state) {
    test::ProductDesktop desktop;
    const test::ChildProcess tray("trayer", {});
    installPaddedModel(desktop.tree);
    desktop.launchReady({{"language", "auto"}});
    // The dictation makes sure that the model has been used, and the pause lets the work after it
    // end before the size is read.
    const auto idleMegabytes = [&] {
        desktop.dictate("你好世界");
        test::letTimePass(5s);
        return residentMegabytes(desktop.quillo->pid());
    };

    const double bare = bareMegabytes();
    state.counters["bare_MB"] = bare;
    state.counters["above_bare_MB"] = idleMegabytes() - bare;
    for ([[maybe_unused]] auto iteration : state) {
        if (!changeLanguage(desktop))
            state.SkipWithError("the language did not change");
    }
    state.counters["above_bare_after_changes_MB"] = idleMegabytes() - bare;
    setFloor(state, "at most 100 MB above the bare library, also after ten changes of language");
}
BENCHMARK(ResidentWhenIdle)->Iterations(10)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quillo::bench
