#include "wallet/logs/HistoryDropdownType.h"

namespace kavo {

KAVO_REGISTER(HistoryDropdownType)

} // namespace kavo

#include "moc_HistoryDropdownType.cpp"
