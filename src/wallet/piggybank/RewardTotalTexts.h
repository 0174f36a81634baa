#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

namespace kavo {

/// Writes one of the piggy bank's totals in whole tokens, and follows each load while it is shown.
class RewardTotalText : public Component {
    KAVO_BASE

protected:
    virtual Label& Text() const = 0;
    virtual double Total() const = 0;

private:
    void OnEnabled() override;
    void Refresh();
};

/// All that the player has claimed so far.
class TotalClaimedRewardText : public RewardTotalText {
    KAVO_COMPONENT
    KAVO_REF(Label, claimText)

private:
    Label& Text() const override { return *claimText; }
    double Total() const override;
};

/// All that is still locked.
class TotalBlockedRewardText : public RewardTotalText {
    KAVO_COMPONENT
    KAVO_REF(Label, claimYetText)

private:
    Label& Text() const override { return *claimYetText; }
    double Total() const override;
};

} // namespace kavo
