#pragma once

#include "battle/BattleMode.h"
#include "engine/json/Record.h"

namespace kavo {

/// An emotion sent to the other player.
struct ChatInGameRequest {
    /// The emotion's id.
    QString text;
    /// The sender's address.
    QString player;
    KAVO_JSON(text, player)
};

/// An emotion as the server hands it to both players.
struct ChatInGameResponse {
    QString text;
    QString player;
    KAVO_JSON(text, player)

    /// Whether someone else sent it; so too while nobody is logged in.
    bool Player() const;
    Owner Side() const { return Player() ? Owner::Opponent : Owner::Self; }
};

} // namespace kavo
