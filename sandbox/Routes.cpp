/*
 * Finds the player a handler acts for and reads its numbers from the console words. What is
 * missing or malformed is thrown as a Refusal, which Sandbox turns into an error answer.
 */
#include "sandbox/Routes.h"

namespace kavo::sandbox {

Account& Call::Player() const {
    Require(!session.address.isEmpty(), "Login required");
    return world.Player(session.address);
}

Account& Order::Player() const {
    const QString name = playerName.isEmpty() ? world.lastLogin : playerName;
    Require(!name.isEmpty(), "nobody has logged in yet; name a player with @NAME");
    return world.Player(name);
}

qint64 Order::Number(int index, std::optional<qint64> fallback) const {
    // The fallback stands in only for a word that is absent; one that is present but malformed is
    // still refused.
    if (index >= words.size() && fallback) {
        return *fallback;
    }
    bool isNumber = false;
    const qint64 number = words.value(index).toLongLong(&isNumber);
    Require(isNumber && number >= 0, "expected a whole number");
    return number;
}

int Order::Amount(int index, std::optional<int> fallback) const {
    const qint64 number = Number(index, fallback);
    // Checked before the cast, as a larger qint64 might not fit an int.
    Require(number <= 1'000'000'000, "that number is too large");
    return static_cast<int>(number);
}

} // namespace kavo::sandbox
