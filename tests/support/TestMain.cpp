// The entry point of every test program. A fault or a missing asset reported during a test fails that test.
#include <gtest/gtest.h>

#include "engine/core/Faults.h"
#include "support/AnotherUser.h"
#include "support/RefusedOpenat2.h"

namespace {

class FailOnFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : takeFaults()) ADD_FAILURE() << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Asked at the start, so that a run where the system is to refuse the call refuses it from the first.
    (void)RefusedOpenat2();
    if (const std::optional<int> played = UserPlay::playIfAsked(argc, argv)) return *played;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    return RUN_ALL_TESTS();
}
