#pragma once

// GoogleTest and GoogleMock, with Qt's strings readable in failure messages.

#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <concepts>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

template <std::same_as<QString> Text>
std::ostream& operator<<(std::ostream& stream, const Text& text) {
    return stream << text.toStdString();
}
