/*
 * Checks that a token table is judged by the form of its lines and by whether it covers the ids
 * below the vocabulary size, and that this size can be read from a whole model file.
 */
#include "speech/sherpa/TokenTable.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

TEST(TokenTableTest, ChecksTheFormOfATableAndNotItsSymbols) {
    const auto problem = [](const QByteArray& table) {
        const auto checked = checkTokenTable(bytesOf(table), 3);
        return checked ? QString() : checked.error();
    };
    // What passes here: a missing last newline, a tab, blank lines, ids out of order, bytes that
    // are not UTF-8, and id 3 although the size is 3.
    for (const char* table :
         {"a 0\nb 1\nc 2", "c\t2\r\n\r\n 1\r\n0 0\r\nspare 3\r\n", "\u3000 0\n\u00A0\u0085 1\n\xFF 2\n"})
        EXPECT_EQ(problem(table), "") << table;
    for (const char* line : {"b", "b one", "b 1x", "b -1", "b 99999999999", "b b 1"})
        EXPECT_EQ(problem(QByteArray("a 0\n") + line + "\nc 2\n"),
                  "line 2 of the token table is not \"symbol id\"")
            << line;
    // The repeated 0 is no error in itself; it shows because id 1 is left over.
    EXPECT_EQ(problem("a 0\nb 0\nc 2\n"), "the token table lacks id 1 of the model's 3");
    EXPECT_EQ(problem(""), "the token table lacks id 0 of the model's 3");
}

TEST(TokenTableTest, ReadsTheVocabularySizeOfAModelButNotOfOneCutShort) {
    const QByteArray model = readFile(toneModelPath("recognizer.onnx"));
    EXPECT_EQ(vocabularySize(bytesOf(model)), readFile(toneModelPath("tokens.txt")).count('\n'));
    for (const qsizetype size :
         {qsizetype(0), qsizetype(1), qsizetype(4), model.size() / 2, model.size() - 1})
        EXPECT_EQ(vocabularySize(bytesOf(model).first(size)), std::nullopt) << size;
}

} // namespace
} // namespace quillo::test
