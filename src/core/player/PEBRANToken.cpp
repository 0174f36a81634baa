#include "core/player/PEBRANToken.h"

namespace kavo {

PEBRANToken::PEBRANToken() : Money(MoneyType::Pebran) {}

} // namespace kavo
