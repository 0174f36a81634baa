/*
 * Checks that the cards played become a full set of ten entries, each marked as played or not;
 * Numbers picks out one kind and keeps its order.
 */
#include "battle/rewardtable/RewardTableWidgets.h"

#include <gtest/gtest.h>

namespace kavo {
namespace {

QList<int> Numbers(const QList<SelectCardHistory>& history, bool played) {
    QList<int> numbers;
    for (const SelectCardHistory& entry : history) {
        if (entry.isSelected == played) {
            numbers.append(entry.index);
        }
    }
    return numbers;
}

TEST(CardHistory, ThePlayedCardsComeFirstInPlayOrderAndTheRestAscend) {
    const QList<SelectCardHistory> history = SelectCardsHistoryUtils::ConvertToSet10Cards({4, 9, 1});
    ASSERT_EQ(history.size(), 10);
    EXPECT_EQ(history.mid(0, 3), QList<SelectCardHistory>({{4, true}, {9, true}, {1, true}}));
    EXPECT_EQ(Numbers(history, false), QList<int>({2, 3, 5, 6, 7, 8, 10}));
    // With nothing played, the unplayed part is the whole standard set, in the same order.
    EXPECT_EQ(Numbers(SelectCardsHistoryUtils::ConvertToSet10Cards({}), false),
              SelectCardsHistoryUtils::GetStandardSetCards());
}

} // namespace
} // namespace kavo
