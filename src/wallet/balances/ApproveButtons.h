#pragma once

#include "core/player/Money.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace kavo {

class Web3Token;

/// Takes the step by which the player lets the game spend Solix or BUSD, unless the allowance is there already.
class ApproveMetamaskButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_FIELD(MoneyType, moneyType, MoneyType::Solix)

signals:
    /// The game may spend the token already, so the click changed nothing.
    void alreadyApproved();

private:
    void OnCreated() override;
    void OnEnabled() override { FirstSetup(); }
    void FirstSetup();
    void Setup();
    void ApproveUnlessAllowed(const Web3Token& token, const QString& approvedSlot);

    bool _firstUpdate = false;
};

/// Hides the approve control of each token whose approval step has been taken.
class ApproveButtonSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, bUsd)
    KAVO_REF(QQuickItem, solix)

private:
    void OnEnabled() override;
    void SetupBusd();
    void SetupSolix();
};

} // namespace kavo
