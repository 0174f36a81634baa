/*
 * Reads id and error separately from one parsed document, so a frame whose error has the wrong
 * type still arrives, marked as Unreadable.
 */
#include "net/link/ServerFrame.h"

namespace kavo {

std::optional<ServerFrame> ServerFrame::Parse(QByteArrayView text) {
    ServerFrame frame;
    frame._document = Json::Document::Parse(text).value_or(Json::Document());
    frame.id = Json::Read<Id>(frame._document.Root()).value_or(Id()).id;
    frame.error = Json::Read<Error>(frame._document.Root()).value_or(Error{Unreadable}).error;
    return frame.id.isEmpty() ? std::nullopt : std::optional(frame);
}

} // namespace kavo
