#pragma once

#include "engine/json/Record.h"

#include <optional>

namespace kavo {

/// The outgoing frame of a command that has no request record.
struct NoneDataRequest {
    QString id;
    KAVO_JSON(id)
};

/// The outgoing frame.
struct RequestData {
    std::optional<Json::Raw> data;
    QString id;
    KAVO_JSON(data, id)

    NoneDataRequest ConvertToNoneDataRequest() const { return {id}; }
    QString ConvertToJson() const;
};

/// A reply that may be left out without that being an error: a number, or a record that declares
/// `static constexpr bool IsValueRecord = true;`.
template <class T>
concept ValueRecord = std::is_arithmetic_v<T> || T::IsValueRecord;

/// The incoming frame. `data` is always safe to read: when the frame has none, it holds the record's defaults.
template <class T>
struct MessageResponse {
    QString id;
    T data{};
    QString error;
    bool hasData = false;

    bool IsError() const { return !error.isEmpty() || !HasPayload(); }
    bool HasPayload() const { return hasData || ValueRecord<T>; }
};

/// A frame as far as its payload goes.
template <class T>
struct ResponseData {
    std::optional<T> data;
    KAVO_JSON(data)
};

/// A frame that the client makes up itself, to hand to a router.
template <class T>
struct Data {
    QString id;
    T data{};
    KAVO_JSON(id, data)
};

struct Id {
    QString id;
    KAVO_JSON(id)
};

struct Error {
    std::optional<QString> error;
    KAVO_JSON(error)
};

} // namespace kavo
