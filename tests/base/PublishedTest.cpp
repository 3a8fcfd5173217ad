/*
 * Pins down when observers of a `Published` value are called, and what they may do to the value
 * and to each other during a call.
 */
#include "base/Published.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

TEST(Published, OnSetSeesRepeatsAndOnChangeDoesNot) {
    Published<int> value(1);
    std::vector<int> assignments;
    std::vector<int> changes;
    const auto first = value.onSet([&](int seen) { assignments.push_back(seen); });
    const auto second = value.onChange([&](int seen) { changes.push_back(seen); });
    // The value starts at 1, so the first assignment is already a repeat; only 2 and the final 1
    // are changes.
    for (int next : {1, 2, 2, 1})
        value.set(next);
    EXPECT_THAT(assignments, ElementsAre(1, 2, 2, 1));
    EXPECT_THAT(changes, ElementsAre(2, 1));
}

TEST(Published, AnObserverMayAssignAndDisconnectWhileItRuns) {
    Published<int> value;
    std::vector<int> seenLater;
    Cancellable resetter;
    Cancellable victim;
    // Cancels itself and a later observer, then assigns from inside the notification. `seen` must
    // still read 7 afterwards, so it cannot refer to the stored value, and the captures must
    // outlive the cancelled connection.
    resetter = value.onSet([&](const int& seen) {
        resetter.cancel();
        victim.cancel();
        value.set(0);
        EXPECT_EQ(seen, 7);
    });
    victim = value.onSet([](int) { ADD_FAILURE(); });
    const auto last = value.onSet([&](int seen) { seenLater.push_back(seen); });
    value.set(7);
    EXPECT_EQ(seenLater.back(), 0) << "the last thing an observer hears is the value that holds";
}

} // namespace
} // namespace quillo::test
