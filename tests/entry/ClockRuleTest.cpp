// The clock rule of the modal opening, on exact values.
#include "entry/ModuleApplication.h"

#include <gtest/gtest.h>

using namespace velta::entry;

using velta::entry::clocksTooFarApart;

namespace {

// Catches a workstation time compared with its milliseconds against the server's whole
// seconds (exactly three hours behind was refused) and a limit off by one second either way.
TEST(ClockRule, ExactlyThreeHoursAcceptedEitherWay)
{
    const QDateTime local(QDate(2024, 3, 10), QTime(12, 0, 0));
    constexpr int hours3 = 3 * 60 * 60;
    struct Case { int serverSeconds; int localMsec; bool tooFar; };
    const Case cases[] = {
        {0, 0, false},
        {hours3, 0, false},
        {hours3, 999, false},
        {-hours3, 0, false},
        {-hours3, 999, false},
        {hours3 + 1, 0, true},
        {hours3 + 1, 999, true},
        {-hours3 - 1, 0, true},
        {-hours3 - 1, 999, true},
        {-hours3 + 1, 999, false},
        {hours3 - 1, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clocksTooFarApart(local.addSecs(c.serverSeconds), local.addMSecs(c.localMsec)), c.tooFar)
            << c.serverSeconds << " s, local +" << c.localMsec << " ms";
}

} // namespace
