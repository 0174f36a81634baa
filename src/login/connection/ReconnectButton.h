#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace kavo {

/// Opens a new link when its button is clicked.
class ReconnectButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

    static void Reconnect();

private:
    void OnCreated() override { On(button, &Button::clicked, Reconnect); }
};

/// Labels the reconnect button, differently once an attempt has failed.
class ReconnectButtonText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, defaultText, "Reconnect")
    KAVO_FIELD(QString, failText, "Try again")

private:
    void OnEnabled() override;
};

/// Says why the link was lost: the account was signed in on another device, or the server was out of reach. It hears
/// the reason while hidden too, and forgets it once the player has seen it.
class DisconnectReasonText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, unreachableText)
    KAVO_FIELD(QString, replacedText)

private:
    void OnCreated() override;
    void OnDisabled() override { text->SetText(unreachableText); }
};

} // namespace kavo
