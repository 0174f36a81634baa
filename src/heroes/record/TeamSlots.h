#pragma once

namespace kavo {

/// The values of a hero's `selectedIndex`.
struct TeamSlots {
    static constexpr int noneSelectedIndex = 0;
    static constexpr int mainHeroSelectedIndex = 1;
    static constexpr int minSelectedIndex = 1;
    static constexpr int maxSelectedIndex = 3;
    static constexpr int maxSlotSelected = maxSelectedIndex;
};

} // namespace kavo
