/*
 * Cuts an address down to its first and last characters around a separator.
 */
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {

QString PlayerAddressFormatConfig::FormattedAddress(const QString& address) const {
    if (address.size() < std::max(trimStartLength, trimEndLength)) {
        return errorResult;
    }
    // With the default lengths and separator, `abcdefghijkl` becomes `abcdef...ijkl`.
    return address.left(trimStartLength) + middleSeparator + address.right(trimEndLength);
}

KAVO_REGISTER(PlayerAddressFormatConfig)

} // namespace kavo

#include "moc_PlayerAddressFormatConfig.cpp"
