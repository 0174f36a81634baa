#pragma once

#include "engine/text/Digest.h"

namespace kavo::DV::Security::HashUtility {

/// The form in which the server takes a password.
inline QString MD5Hash(const QString& text) {
    return Md5Hex(text);
}

} // namespace kavo::DV::Security::HashUtility
