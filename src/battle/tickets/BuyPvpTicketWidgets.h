#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/InputField.h"

namespace kavo {

/// Publishes the quantity of tickets that the player types.
class BuyPvpTicketQuantityInput : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, input)

    void OnInputValueChanged(const QString& text);

private:
    void OnCreated() override;
};

/// The prices of the purchase before and after the discount, and whether the player can pay.
class BuyPvpTicketPricePanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, ticketsInput)
    KAVO_REF(Label, originPriceText)
    KAVO_REF(Label, discountPriceText)
    KAVO_REF(Label, originCostText)
    KAVO_REF(Label, discountCostText)
    KAVO_FIELD(QString, textFormat, "{0:N0}")
    KAVO_FIELD(int, valueDefault)
    KAVO_REF(QQuickItem, insufficientBalance)

    void OnValueInputChanged(const QString& text);

signals:
    /// No quantity, or one of 0 or less; and a quantity to buy.
    void defaultQuantity();
    void valueCustom();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void UpdatePriceDefault() { UpdatePriceView(valueDefault, valueDefault, valueDefault, valueDefault); }
    void UpdatePriceView(qint64 originPrice, qint64 discountPrice, qint64 originCost, qint64 discountCost);
};

/// Lets the player buy only a quantity that is large enough and affordable.
class BuyPvpTicketButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, ticketsInput)
    KAVO_REF(Control, button)
    KAVO_FIELD(float, minValue)

    void OnInputFieldValueChanged(const QString& text);

private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// Buys the tickets once the player has confirmed.
class ConfirmServerRequestHandler : public Component {
    KAVO_COMPONENT

    void OnConfirm();

private:
    void OnCreated() override;
};

} // namespace kavo
