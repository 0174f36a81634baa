#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "nation/NationConfig.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {

struct LoginResponse;

/// The base of a widget that shows something of the player's nation, and follows a change of it.
class SelfPlayerNationWidget : public Component {
    KAVO_BASE

private:
    void OnEnabled() override;
    void Redraw();
    virtual void Show(const LoginResponse& player) = 0;
};

/// Shows the player's flag.
class SelfPlayerNationImage : public SelfPlayerNationWidget {
    KAVO_COMPONENT
    KAVO_REF(Label, image)
    KAVO_REF(NationConfig, nationConfig)

private:
    void Show(const LoginResponse& player) override;
};

/// Names the player's nation.
class SelfPlayerNationText : public SelfPlayerNationWidget {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_REF(NationConfig, nationConfig)

private:
    void Show(const LoginResponse& player) override;
};

/// Shows the days until the nation may be changed again, and tells the scene whether there are any.
class SelfPlayerNationNextChangeCountdowner : public SelfPlayerNationWidget {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, format, "{0}")

signals:
    void lockCountdown();
    void unLockCountdown();

private:
    void Show(const LoginResponse& player) override;
};

/// Shows the player's wallet address, shortened.
class WalletAddressText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, addressText)
    KAVO_REF(PlayerAddressFormatConfig, formatConfig)

private:
    void OnEnabled() override;
};

} // namespace kavo
