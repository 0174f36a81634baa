#pragma once

#include "engine/json/Record.h"

#include <optional>

namespace kavo {

/// The data of "INFO".
struct ServerMaintainingResponse {
    static constexpr bool IsValueRecord = true;

    QString info;
    KAVO_JSON(info)
};

/// The data of "DISCONNECT", when the server is the one that ends the link.
struct DisconnectResponse {
    static constexpr bool IsValueRecord = true;

    QString info;
    KAVO_JSON(info)
};

/// The data of "UPDATE_ENERGY".
struct UpdateEnergyResponse {
    static constexpr bool IsValueRecord = true;

    /// None when the push carries an error or no value.
    std::optional<int> energy;
    KAVO_JSON(energy)
};

} // namespace kavo
