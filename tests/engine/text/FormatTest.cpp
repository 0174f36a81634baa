/*
 * Pins down how values turn into text and back. Formatting is checked as a table of finished
 * strings against expected ones, and its mistakes must throw. Parsing reports a failure through an
 * empty result instead, so the two directions need different checks.
 */
#include "engine/text/Format.h"

#include "support/GameTest.h"

#include <limits>

namespace kavo {
namespace {

using namespace std::chrono_literals;

TEST(Format, WritesNumbersDatesAndSpansInEnUs) {
    const QDateTime date(QDate(2022, 3, 5), QTime(14, 7, 9), Qt::UTC);
    // Halves round away from zero: 2.5f gives 3, where rounding to even would give 2. -0.4 rounds
    // to a plain 0 without a sign. A span of 25h + 61s is 1.01:01:01 by default, but hh shows just
    // the hours left after whole days, 01.
    const std::pair<QString, const char*> cases[] = {
        {Format("{1} {{{0}}} {1}", "{1}", 2), "2 {{1}} 2"},
        {Format("{0:N0} / {1:N0}", 1234567, -1000), "1,234,567 / -1,000"},
        {Format("{0:N0}", std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:N0} {1:N0} {2:N0} {3:N0}", 2.5f, 999.5, -0.4, 12345678.f), "3 1,000 0 12,345,678"},
        {Format("{0:N2} {1:F} {2:F1} {3:F}", 1234.5, 2.675, 0.05f, 0.0004), "1,234.50 2.68 0.1 0.00"},
        {Format("{0:P2} {1:P0}", 0.12345f, 0), "12.35% 0%"},
        {Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", 0, 7, 125, -3), "00:07:125:-03"},
        {Format("{0:00} {1:#,0.0#} {2:0.##}", 5.f, 1200, 0.126), "05 1,200.0 0.13"},
        {Format("{0} {1} {2} {3} {4}", 0.123f * 100, 0.1 + 0.2, 100.f, 0.f, 1200), "12.3 0.3 100 0 1200"},
        {Format("{0} {1} {2}", 12345678.f, 0.0001, 0.00001), "1.234568E+07 0.0001 1E-05"},
        {Format("{0:N0}", std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {Format("{0:dd-MMM-yyyy HH:mm:ss}", date), "05-Mar-2022 14:07:09"},
        {Format("{0:MMM dd hh:mm:ss tt}", ZeroDate()), "Jan 01 12:00:00 AM"},
        {Format("{0:f}; {0}", date), "Saturday, March 5, 2022 2:07 PM; 3/5/2022 2:07:09 PM"},
        {Format("{0:dd/MM/yyyy a\\t H}", date), "05/03/2022 at 14"},
        {Format("{0:hh\\:mm\\:ss} {0} {1}", TimeSpan(25h + 61s), TimeSpan(-90s)), "01:01:01 1.01:01:01 -00:01:30"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written.toStdString(), expected);
    }
}

TEST(Format, AMistakeInTheFormatThrows) {
    // In turn: an index past the single argument, a brace left open, an index that is no number,
    // and a specifier unknown for an integer.
    for (const char* format : {"{1}", "{0", "{x}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
    }
}

TEST(Parsing, ANumberMustBeTheWholeTextAndFit) {
    EXPECT_EQ(ParseInt(u" +42 "), 42);
    // This is -(2^53 + 1), which a double cannot hold, so parsing by way of one would be caught.
    EXPECT_EQ(ParseLong(u"-9007199254740993"), -9007199254740993);
    EXPECT_EQ(ParseFloat(u"0.25"), 0.25f);
    // The last text is one more than the largest 32-bit int.
    for (const QString text : {"", "1,000", "1.5", "12a", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text.toStdString();
    }
    EXPECT_FALSE(ParseDouble(u"inf"));
}

TEST(Parsing, ADateMustFollowItsPatternExactly) {
    const QDateTime date(QDate(2022, 3, 5), QTime(4, 7, 9), Qt::UTC);
    EXPECT_EQ(ParseDate(u"05-Mar-2022 04:07:09", u"dd-MMM-yyyy HH:mm:ss"), date);
    EXPECT_EQ(ParseDate(u"05-Mar-2022 4:07:9", u"dd-MMM-yyyy H:m:s"), date);
    EXPECT_EQ(ParseDate(u"05-03-2022", u"dd-MM-yyyy"), date.date().startOfDay(Qt::UTC));
    // 2022 is no leap year, so 29 February must fail. HH, mm and ss insist on two digits, unlike
    // the H, m and s above.
    for (const QString text : {"", "32-Mar-2022 04:07:09", "29-Feb-2022 04:07:09", "05-03-2022 04:07:09",
                               "05-Mar-2022 4:7:9", "05-Mar-2022", "05-Mar-2022 04:07:09 x"}) {
        EXPECT_FALSE(ParseDate(text, u"dd-MMM-yyyy HH:mm:ss")) << text.toStdString();
    }
}

} // namespace
} // namespace kavo
