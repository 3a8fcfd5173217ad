#pragma once

#include <QByteArrayView>

#include <span>

namespace quillo {

/// Bytes as C libraries take them. Neither conversion copies.
using ByteSpan = std::span<const unsigned char>;

inline ByteSpan bytesOf(QByteArrayView view) {
    return {reinterpret_cast<const unsigned char*>(view.data()), static_cast<std::size_t>(view.size())};
}

inline QByteArrayView viewOf(ByteSpan bytes) {
    return {bytes.data(), std::ssize(bytes)};
}

} // namespace quillo
