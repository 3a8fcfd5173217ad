// A model's metadata and its token table both come from the user's folder of models. The input is read as a
// model, and after its first byte as a table for a vocabulary of that many tokens.

#include "speech/sherpa/TokenTable.h"

#include <cstdlib>

using namespace quillo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan input(data, size);
    if (const auto vocabulary = vocabularySize(input); vocabulary && *vocabulary < 0)
        std::abort();
    if (input.empty())
        return 0;

    const int vocabulary = input.front();
    const ByteSpan table = input.subspan(1);
    if (const auto checked = checkTokenTable(table, vocabulary); checked) {
        // A table that passes holds every id below the size, on a line of its own.
        if (vocabulary > 0 && table.empty())
            std::abort();
    }
    return 0;
}
