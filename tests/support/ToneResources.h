#pragma once

#include <QTemporaryDir>

namespace quillo::test {

/// A test's own copy of the resources folder with the tone packs, to damage or add to.
class ToneResources {
public:
    ToneResources();

    QString path() const { return folder_.path(); }

    /// The path of "r1.pak", "r1.dat" or "r2.pak".
    QString modelFile(const QString& name) const { return folder_.filePath("Models/" + name); }

private:
    QTemporaryDir folder_;
};

/// The contents of a pack that holds these bytes, under the build's key.
QByteArray sealed(const QByteArray& model);

} // namespace quillo::test
