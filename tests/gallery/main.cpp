/*
 * Writes the chosen albums, or all of them, as folders of pictures below the folder given first.
 * The application, translator and look are set up before any scene builds a widget, and they live
 * until main() returns.
 */
#include "gallery/Gallery.h"
#include "hud/components/Look.h"
#include "linux/desktop/KeyNameTranslator.h"
#include "support/IsolatedApplication.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace quillo::test;
    if (argc < 2) {
        std::cerr << "Usage: quillo-gallery FOLDER [ALBUM...]\n";
        return 2;
    }
    const IsolatedApplication application;
    quillo::KeyNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const quillo::Published appearance(quillo::Appearance::light);
    const auto look = quillo::installLook(appearance);

    // With a folder alone the range is empty, which below means every album.
    const QStringList wanted(argv + 2, argv + argc);
    // All names are checked before anything is drawn, so a mistyped one writes no pictures and
    // returns 2.
    for (const QString& name : wanted) {
        if (!Album::all().contains(name)) {
            std::cerr << "There is no album " << name.toStdString() << ".\n";
            return 2;
        }
    }
    for (const auto& [name, scenes] : Album::all()) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        const QDir folder(QDir(argv[1]).absoluteFilePath(name));
        Camera camera(folder);
        scenes(camera);
        std::cout << folder.path().toStdString() << '\n';
    }
}
