#pragma once

#include "engine/json/Record.h"

#include <optional>

namespace kavo {

/// What a withdrawal costs.
struct WithDrawTokenInfo {
    /// A share of the amount: 1 is all of it.
    float fee = 0;
    KAVO_JSON(fee)
};

/// The envelope of the REST API's answers.
template <class T>
struct DataResponse {
    int error_code = 0;
    std::optional<T> data;
    KAVO_JSON(error_code, data)
};

} // namespace kavo
