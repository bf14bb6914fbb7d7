/*
 * Calls the check with no Windows, with version 4.0 and with 3.10, and only the last may end the
 * program.
 */
#include "install/surroundings.h"

#include "platform/pc/machine.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace install {
namespace {

TEST(SurroundingsDeathTest, OnlyWindows3IsRefused)
{
    fixtures::Sandbox sandbox;
    RefuseWindowsDosBox();
    pc::Word version = 0x0400;
    pc::TheMachine().AddService(0x2F, [&](pc::Registers& registers) {
        // Clearing AX reports success; BX holds the major version in its high byte, so 0x030A
        // reads as 3.10.
        if (registers.AX == 0x160A)
            registers = {.BX = version};
        return true;
    });
    RefuseWindowsDosBox();
    version = 0x030A;
    EXPECT_EXIT(RefuseWindowsDosBox(), testing::ExitedWithCode(1), "");
}

} // namespace
} // namespace install
