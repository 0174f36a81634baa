/*
 * Checks that BigInteger converts to and from big-endian bytes and decimal text without loss, up
 * to 2^256 - 1.
 */
#include "engine/text/BigInteger.h"

#include "support/GameTest.h"

namespace kavo {
namespace {

TEST(BigInteger, HoldsTheLargestChainWordAndNoMoreInThirtyTwoBytes) {
    const QByteArray word(32, '\xff');
    const BigInteger largest = BigInteger::FromBigEndian(word);
    EXPECT_EQ(largest.ToString(), "115792089237316195423570985008687907853269984665640564039457584007913129639935");
    EXPECT_EQ(largest.ToBigEndian(32), word);
    // The value fills all 32 bytes, so 31 must yield nothing rather than a truncated number.
    EXPECT_FALSE(largest.ToBigEndian(31));
    EXPECT_FALSE(BigInteger(-1).ToBigEndian(32));
}

TEST(BigInteger, ReadsDecimalTextOnlyAndComparesByValue) {
    EXPECT_EQ(BigInteger::Parse(u"010"), BigInteger(10));
    EXPECT_EQ(BigInteger::Parse(u"-0"), BigInteger(0));
    // 10^20 exceeds 64 bits, and compared as text it would sort before 9.
    EXPECT_GT(BigInteger::Parse(u"100000000000000000000").value(), 9);
    EXPECT_LT(BigInteger::Parse(u"-100000000000000000000").value(), -9);
    for (const QString text : {"", "-", "0x10", "1.0", "1e3"}) {
        EXPECT_FALSE(BigInteger::Parse(text)) << text.toStdString();
    }
}

} // namespace
} // namespace kavo
