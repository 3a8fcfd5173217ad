// A model pack is whatever lies at its path: each input is opened as a pack, and its first half is sealed and
// opened again, which must give it back, and must fail once any byte of the pack has changed.

#include "speech/packs/ModelVault.h"
#include "speech/packs/SealedBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

using namespace quillo;

namespace {

class HeapFile final : public MemoryFile {
public:
    explicit HeapFile(std::size_t size) : bytes_(size) {}
    std::span<unsigned char> bytes() override { return bytes_; }
    QString path() const override { return {}; }

private:
    std::vector<unsigned char> bytes_;
};

class HeapFiles final : public MemoryFiles {
public:
    Result<std::unique_ptr<MemoryFile>> create(std::size_t size) override {
        return std::make_unique<HeapFile>(size);
    }
    void returnFreedMemory() override {}
};

const Bundle& bundle() {
    static const QTemporaryDir folder;
    static const Bundle made = [] {
        QDir(folder.path()).mkpath("Models");
        return Bundle{.resourcesPath = folder.path()};
    }();
    return made;
}

void writePack(ModelVault::Pack pack, QByteArrayView contents) {
    QFile file(bundle().resourcesPath + "/Models/" + ModelVault::fileName(pack));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents.data(), contents.size()) != contents.size())
        std::abort();
}

std::optional<QByteArray> opened(ModelVault::Pack pack) {
    HeapFiles files;
    const auto model = ModelVault::open(pack, bundle(), files);
    if (!model)
        return std::nullopt;
    const auto bytes = (*model)->bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));

    // Nothing but the build's own key can make a pack open, so a foreign one never does.
    writePack(ModelVault::Pack::punctuation, input);
    if (opened(ModelVault::Pack::punctuation))
        std::abort();
    const ByteSpan bytes = bytesOf(input);
    if (const auto box = sealedBox(bytes)) {
        std::vector<unsigned char> plain(box->ciphertext.size());
        const std::vector<unsigned char> key(32, 7);
        if (openBox(*box, key, plain))
            std::abort();
    }

    const auto model = bytesOf(input.first(input.size() / 2));
    auto pack = ModelVault::seal(model);
    if (!pack)
        std::abort();
    writePack(ModelVault::Pack::recognizer, *pack);
    if (opened(ModelVault::Pack::recognizer) != viewOf(model).toByteArray())
        std::abort();
    const std::size_t altered = input.empty() ? 0 : data[size - 1] % pack->size();
    (*pack)[altered] = static_cast<char>((*pack)[altered] ^ (size % 255 + 1));
    writePack(ModelVault::Pack::recognizer, *pack);
    if (opened(ModelVault::Pack::recognizer))
        std::abort();
    return 0;
}
