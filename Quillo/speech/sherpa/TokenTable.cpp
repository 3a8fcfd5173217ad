/*
 * Checks a token table against the model it belongs to. The model's bytes are walked as a Protocol
 * Buffers message down to its metadata entries, one of which gives the vocabulary size. The table
 * is then read line by line, and its ids are compared with the range from 0 up to that size.
 */
#include "speech/sherpa/TokenTable.h"

#include <QList>

#include <charconv>
#include <set>

namespace quillo {
namespace {

// The whole text must be a number: "12" gives 12, while "", "12a", "-1" and a value too large for
// int give nothing.
std::optional<int> parseCount(QByteArrayView text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && number >= 0 ? std::optional(number) : std::nullopt;
}

// An ONNX file is a Protocol Buffers message. Its top level holds only numbers and sized fields.
constexpr std::uint64_t numberType = 0;
constexpr std::uint64_t sizedType = 2;
constexpr std::uint64_t metadataField = 14;
constexpr std::uint64_t keyField = 1;
constexpr std::uint64_t valueField = 2;

// Decodes a base-128 number, lowest seven bits first, and moves `rest` past it. The bytes AC 02
// give 0x2C + (2 << 7) = 300. Input that ends early, or runs past ten bytes without a final one,
// gives nothing.
std::optional<std::uint64_t> takeNumber(ByteSpan& rest) {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64 && !rest.empty(); shift += 7) {
        const std::uint64_t byte = rest.front();
        rest = rest.subspan(1);
        number |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            return number;
    }
    return std::nullopt;
}

/// The contents of the message's sized fields with this number; nothing when the message is malformed.
std::vector<ByteSpan> fieldsOf(ByteSpan message, std::uint64_t field) {
    std::vector<ByteSpan> found;
    while (!message.empty()) {
        // The order matters, as each call consumes bytes. The second number is the value itself in
        // a number field, but the length of what follows in a sized one.
        const auto tag = takeNumber(message);
        const auto number = takeNumber(message);
        if (!tag || !number)
            return {};
        if (*tag % 8 == numberType)
            continue;
        if (*tag % 8 != sizedType || *number > message.size())
            return {};
        // The low three bits of a tag hold the type and the rest the field: metadata has the tag
        // 14 * 8 + 2 = 114.
        if (*tag / 8 == field)
            found.push_back(message.first(*number));
        message = message.subspan(*number);
    }
    return found;
}

QByteArrayView textOf(ByteSpan message, std::uint64_t field) {
    const auto found = fieldsOf(message, field);
    // When a field is repeated, the last one counts, as Protocol Buffers has it for single fields.
    return found.empty() ? QByteArrayView() : viewOf(found.back());
}

} // namespace

std::optional<int> vocabularySize(ByteSpan model) {
    std::optional<int> size;
    for (const ByteSpan entry : fieldsOf(model, metadataField)) {
        if (textOf(entry, keyField) == "vocab_size")
            size = parseCount(textOf(entry, valueField));
    }
    return size;
}

Result<void> checkTokenTable(ByteSpan table, int vocabularySize) {
    // As bytes, like the library: many symbols are white space to Unicode but not to ASCII.
    const auto lines = viewOf(table).toByteArray().split('\n');
    std::set<int> ids;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const auto words = lines[index].simplified().split(' ');
        if (words.front().isEmpty())
            continue;
        const auto id = parseCount(words.back());
        if (!id || words.size() > 2)
            return failure(QString("line %1 of the token table is not \"symbol id\"").arg(index + 1));
        // Duplicate ids and ids beyond the vocabulary are accepted; only gaps below its size are
        // errors.
        ids.insert(*id);
    }
    for (int id = 0; id < vocabularySize; ++id) {
        if (!ids.contains(id))
            return failure(
                QString("the token table lacks id %1 of the model's %2").arg(id).arg(vocabularySize));
    }
    return {};
}

} // namespace quillo
