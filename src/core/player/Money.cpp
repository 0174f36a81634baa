/*
 * Changes a balance within the range of `int` and announces it once the new value is stored. `Add`
 * and `Sub` send the general change first and their own event second, even when the value stays
 * the same.
 */
#include "core/player/Money.h"

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"

namespace kavo {

bool Money::HasChanged(MoneyType type) {
    const auto* money = Bus::DataOr<const Money*>(EventName::Inventory::Change);
    return money && money->_type == type;
}

void Money::Set(qint64 value) {
    // Compared after clamping: 3000000000 becomes 2147483647, so setting it twice announces once.
    if (const int balance = Saturate<int>(value); balance != _value) {
        _value = balance;
        Announce(EventName::Inventory::Change);
    }
}

void Money::Add(qint64 value) {
    // A negative value can take the balance below zero here.
    _value = SaturatingAdd(_value, value);
    Announce(EventName::Inventory::Change);
    Announce(EventName::Inventory::Add);
}

void Money::Sub(qint64 value) {
    // The saturating negation also holds for the lowest `qint64`. A balance of 5 less 8 gives -3,
    // raised to 0.
    _value = std::max(SaturatingAdd(_value, SaturatingMultiply<qint64>(value, -1)), 0);
    Announce(EventName::Inventory::Change);
    Announce(EventName::Inventory::Sub);
}

QString Money::ToString() const {
    return Format("Type:{0}; Id:{1}; Value: {2}", Type(), Id(), _value);
}

void Money::Announce(const QString& event) const {
    Bus::Emit(event, this);
}

KAVO_REGISTER(ResourceType, MoneyType)

} // namespace kavo

#include "moc_Money.cpp"
