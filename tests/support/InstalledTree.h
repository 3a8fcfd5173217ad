#pragma once

#include <QTemporaryDir>

namespace quillo::test {

/// The real executable with its libraries and resources, laid out as installed in a temporary folder.
/// The target that uses it must depend on the target `quillo`.
class InstalledTree {
public:
    enum class Models { tones, none };

    explicit InstalledTree(Models models = Models::tones);

    QString path() const { return root_.path(); }
    QString executable() const { return root_.filePath("bin/quillo"); }

    /// A path among its resources, such as "Models/r1.pak". They are its own copies, to change at will.
    QString resource(const QString& name) const { return root_.filePath("share/quillo/" + name); }

private:
    QTemporaryDir root_;
};

} // namespace quillo::test
