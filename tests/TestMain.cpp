/*
 * Runs the tests inside an isolated application, with the same leak suppressions for this process
 * and its children.
 */
#include "support/IsolatedApplication.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* leakOptions = "print_suppressions=0:suppressions='" QUILLO_LEAK_SUPPRESSIONS "'";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_options() {
    return leakOptions;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no application, so none is set up.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Child processes inherit this. The sanitizer in this process takes its options from the
    // function above.
    qputenv("LSAN_OPTIONS", leakOptions);
    const quillo::test::IsolatedApplication application;
    return RUN_ALL_TESTS();
}
