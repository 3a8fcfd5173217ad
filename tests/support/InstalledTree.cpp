/*
 * Lays out an installation in the temporary folder: the executable and resources are copied from
 * the build folder, the libraries are linked, and the tone models are then laid over the copied
 * resources.
 */
#include "support/InstalledTree.h"

#include "support/ProjectPaths.h"
#include "support/ToneSpeech.h"

#include <filesystem>

namespace quillo::test {

namespace fs = std::filesystem;

InstalledTree::InstalledTree(Models models) {
    const fs::path root = root_.path().toStdString();
    const fs::path build = buildPath("").toStdString();
    fs::create_directory(root / "bin");
    // The recursive copy below makes `share/quillo` itself but not its parent.
    fs::create_directory(root / "share");
    // A copy, because through a link the executable would find the build folder's resources.
    fs::copy(build / "bin/quillo", root / "bin");
    fs::create_directory_symlink(build / "lib", root / "lib");
    fs::copy(build / "share/quillo", root / "share/quillo", fs::copy_options::recursive);
    // Without `overwrite_existing` the copy would throw on a file that the build's resources
    // already hold.
    if (models == Models::tones)
        fs::copy(toneResourcesPath().toStdString(), root / "share/quillo",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace quillo::test
