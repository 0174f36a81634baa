/*
 * Writes an outgoing frame, without a data key when there is none.
 */
#include "net/link/Envelope.h"

#include "engine/json/Json.h"

namespace kavo {

QString RequestData::ConvertToJson() const {
    return data ? Json::Write(*this) : Json::Write(ConvertToNoneDataRequest());
}

} // namespace kavo
