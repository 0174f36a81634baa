/*
 * Answers a client's eth_call for a few contracts from the wallet of the account whose address is
 * the first argument. ReadContract tells the contract by its number and the function by IsCallOf,
 * and Word encodes the answer; anything else is refused as reverted.
 */
#include "sandbox/features/Features.h"

#include <ranges>

namespace kavo::sandbox {
namespace {

enum Contract { PebranToken = 0x101, KavoToken, SolixToken, BusdToken, HeroNft, RewardPool };

constexpr int SelectorSize = 4;
constexpr int WordSize = 32;
constexpr int AddressSize = 20;
constexpr int TokenDecimals = 18;

/// `value` times ten to the power of `zeros`, as a big-endian word.
QString Word(qint64 value, int zeros) {
    QByteArray word(WordSize, 0);
    qToBigEndian(value, word.data() + WordSize - sizeof value);
    // With 18 zeros the product outgrows a qint64 from a value of 10 on, so the word itself is
    // multiplied by ten, from its last byte with a carry: a byte of 30 makes 300, which leaves 44
    // and carries 1.
    for (int i = 0; i < zeros; ++i) {
        int carry = 0;
        for (char& byte : std::ranges::reverse_view(word)) {
            carry += static_cast<quint8>(byte) * 10;
            byte = static_cast<char>(carry & 0xff);
            carry >>= 8;
        }
    }
    return "0x" + word.toHex();
}

bool IsCallOf(const QByteArray& data, const QByteArray& signature) {
    // Call data is the first four bytes of the signature's Keccak-256 hash and then 32 bytes for
    // each address: 36 bytes for balanceOf, 68 for allowance.
    return data.startsWith(QCryptographicHash::hash(signature, QCryptographicHash::Keccak_256).first(SelectorSize)) &&
           data.size() == SelectorSize + WordSize * signature.count("address");
}

} // namespace

QString ReadContract(World& world, const QJsonObject& request) {
    Require(request["method"] == "eth_call", "method not found");
    const QJsonValue call = request["params"][0];
    const int contract = call["to"].toString().toInt(nullptr, 16);
    const QByteArray data = QByteArray::fromHex(call["data"].toString().mid(2).toLatin1());
    // The address fills the last 20 of the argument's 32 bytes, so it starts at byte 16.
    const Account* owner =
        world.FindPlayer("0x" + data.mid(SelectorSize + WordSize - AddressSize, AddressSize).toHex());
    // An unknown owner reads as a default wallet instead of failing.
    const Wallet wallet = owner ? owner->wallet : Wallet();
    const bool isToken = contract >= PebranToken && contract <= BusdToken;

    if (isToken && IsCallOf(data, "balanceOf(address)")) {
        // The order must match the first four values of Contract, as their distance from
        // PebranToken is the index.
        const std::array balances{wallet.pebran, wallet.kavo, wallet.solix, wallet.busd};
        return Word(balances[contract - PebranToken], TokenDecimals);
    }
    if (isToken && IsCallOf(data, "allowance(address,address)")) {
        return Word(wallet.allowance, TokenDecimals);
    }
    if (contract == HeroNft && IsCallOf(data, "isApprovedForAll(address,address)")) {
        return Word(wallet.isApprovedForAll ? 1 : 0, 0);
    }
    if (contract == RewardPool && IsCallOf(data, "totalClaimed(address)")) {
        return Word(wallet.totalClaimed, TokenDecimals);
    }
    throw Refusal{"execution reverted"};
}

} // namespace kavo::sandbox
