/*
 * Checks the text helpers for numbers and words, and the date helpers for day distances and
 * unreadable dates.
 */
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NumberUtils.h"
#include "core/utils/StringUtils.h"
#include "support/GameTest.h"

namespace kavo::Utils {
namespace {

TEST(Utils, WriteNumbersAndWords) {
    EXPECT_EQ(NumberUtils::FormattedNumber(2147483647), "2,147,483,647");
    // 1234.125 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_EQ(NumberUtils::FormattedNumber(1234.125f, 2), "1234.12");
    EXPECT_EQ(NumberUtils::FormattedPercent(0.12345f), "12.3%");
    EXPECT_EQ(NumberUtils::FormattedPercent(0.07f), "7%");
    EXPECT_EQ(StringUtils::ToTitleCase(StringUtils::RemovingNonAlphaCharacters("WITH_DRAW é2'S")), "Withdraw 's");
}

TEST(Utils, CountCalendarDaysAndTakeABadDateForTheZeroDate) {
    using namespace DateTimeUtils;
    // Only two minutes apart, but midnight lies between them.
    EXPECT_EQ(DistanceDay("01-01-2022 23:59:00", "02-01-2022 00:01:00", FullFranceFormatDate), 1);
    EXPECT_EQ(DistanceDay("02-01-2022 00:01:00", "01-01-2022 23:59:00", FullFranceFormatDate), -1);
    EXPECT_EQ(ToDateTime("32-Jan-2022 00:00:00", OridaneFullDateFormat), ZeroDate());
}

} // namespace
} // namespace kavo::Utils
