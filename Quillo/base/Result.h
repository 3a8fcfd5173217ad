#pragma once

#include <QString>
#include <tl/expected.hpp>

#include <utility>

namespace quillo {

/// A value, or why there is none. The default error is a description fit to show or log.
template <typename T, typename Error = QString>
using Result = tl::expected<T, Error>;

/// The failed side of a `Result`: `return failure(reason);`
template <typename Error>
auto failure(Error&& error) {
    return tl::make_unexpected(std::forward<Error>(error));
}

} // namespace quillo
