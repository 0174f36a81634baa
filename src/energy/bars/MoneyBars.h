#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace kavo {

/// The base of a balance in the top bar, whose button leads to where the player gets more.
class MoneyBar : public Component {
    KAVO_BASE
    KAVO_REF(Label, textValue)
    KAVO_REF(Button, buttonAddMoney)

    Q_INVOKABLE void setMoney(int value) { textValue->SetText(QString::number(value)); }

protected:
    void OnStarted() override { On(buttonAddMoney, &Button::clicked, &MoneyBar::OnClick); }
    virtual void OnClick() = 0;
};

/// Leads to the swap page of Solix.
class SolixBar : public MoneyBar {
    KAVO_COMPONENT

private:
    void OnClick() override;
};

/// Leads to the swap page of Kavo.
class KavoBar : public MoneyBar {
    KAVO_COMPONENT

private:
    void OnClick() override;
};

/// Leads to the swap page of Pebran.
class PebranBar : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Button, swapTokenButton)

private:
    void OnCreated() override;
};

/// Shows the VeKo balance.
class VeKoText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)

private:
    void OnEnabled() override;
    void SetText();
};

} // namespace kavo
