/*
 * Checks that a memory file can be read through its path and is zeroed on release.
 */
#include "linux/system/MemfdFiles.h"
#include "support/Testing.h"

#include <QFile>

namespace quillo::test {
namespace {

TEST(MemfdFilesTest, AFileIsReadByPathAndWipedWhenItIsReleased) {
    auto memory = MemfdFiles().create(3).value();
    std::ranges::fill(memory->bytes(), 'x');
    QFile reader(memory->path());
    // Without buffering, the second read fetches the memory again.
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ(reader.readAll(), "xxx");

    memory.reset();
    reader.seek(0);
    EXPECT_EQ(reader.readAll(), QByteArray(3, 0));
}

} // namespace
} // namespace quillo::test
