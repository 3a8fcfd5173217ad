/*
 * Checks that sealed model packs open to their exact contents, and that damaged or missing ones
 * give an error naming the file. A test writes a pack into the temporary resources, opens it
 * through the vault and reads the result back from an in-memory file.
 */
#include "speech/packs/ModelVault.h"
#include "linux/system/MemfdFiles.h"
#include "speech/packs/SealedBox.h"
#include "support/CapturedLog.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/ToneResources.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using enum ModelVault::Pack;

struct ModelVaultTest : testing::Test {
    /// The model as the library would read it, or the error's description.
    QString open(ModelVault::Pack pack) {
        const auto model = ModelVault::open(pack, bundle, memoryFiles);
        // The file is read while the model is still held, because its path belongs to that object.
        return model ? QString::fromUtf8(readFile((*model)->path())) : model.error().description();
    }

    CapturedLog log;
    ToneResources resources;
    Bundle bundle{.resourcesPath = resources.path()};
    MemfdFiles memoryFiles;
};

TEST_F(ModelVaultTest, OpensWhatWasSealedUnderAFreshNonce) {
    writeFile(resources.modelFile("r1.pak"), sealed("first"));
    writeFile(resources.modelFile("r2.pak"), sealed(""));
    EXPECT_EQ(open(recognizer), "first");
    EXPECT_EQ(open(punctuation), "");
    // Even an empty pack has 28 bytes: 12 of nonce in front and 16 of tag at the end. The nonce
    // differs at each sealing, so equal contents give different packs.
    EXPECT_EQ(sealed("").size(), 28);
    EXPECT_NE(sealed("same").left(12), sealed("same").left(12));
}

TEST_F(ModelVaultTest, RefusesAndLogsAPackThatIsTooShortOrAlteredAnywhere) {
    const QByteArray pack = sealed("model");
    for (qsizetype index = 0; index < pack.size(); ++index) {
        QByteArray altered = pack;
        // Flips one bit in each byte in turn, so nonce, contents and tag are all shown to be
        // covered by the check.
        altered[index] ^= 1;
        writeFile(resources.modelFile("r2.pak"), altered);
        EXPECT_EQ(open(punctuation), "模型加载失败：r2.pak") << index;
    }
    EXPECT_EQ(log.lines().count("ModelVault: r2.pak 解密失败：authenticationFailure"), pack.size());

    // One byte below the minimum of 28. The reader gets the same message, but the log names a
    // different reason.
    writeFile(resources.modelFile("r1.pak"), pack.left(27));
    EXPECT_EQ(open(recognizer), "模型加载失败：r1.pak");
    EXPECT_EQ(log.lines().last(), "ModelVault: r1.pak 解密失败：incorrectParameterSize");
}

TEST_F(ModelVaultTest, AMissingPackIsNotLogged) {
    QFile::remove(resources.modelFile("r2.pak"));
    EXPECT_EQ(open(punctuation), "缺少模型文件：r2.pak");
    // An empty resources path counts as a missing file, again without a log line.
    bundle.resourcesPath.clear();
    EXPECT_EQ(open(recognizer), "缺少模型文件：r1.pak");
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST(SealedBoxTest, IsStandardAes256GcmInCombinedForm) {
    // The published vector in which key, nonce and one block of plaintext are all zeros.
    const QByteArray combined = QByteArray(12, 0) + QByteArray::fromHex("cea7403d4d606b6e074ec5d3baf39d18"
                                                                        "d0d1c8a799996bf0265b98b5d48ab919");
    const std::vector<unsigned char> same(32, 0xA5), longer(40, 0xA5);
    // Filled with ones, so the zeros expected below can only have been written by openBox.
    std::vector<unsigned char> plaintext(16, 1);
    EXPECT_TRUE(openBox(sealedBox(bytesOf(combined)).value(), ModelVault::packKey(same, longer), plaintext));
    EXPECT_THAT(plaintext, testing::Each(0));
}

} // namespace
} // namespace quillo::test
