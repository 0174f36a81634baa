/*
 * Translates between texts and the hexadecimal words of an EVM call. The constructor picks one
 * function out of the ABI's JSON and keeps its type names; `EncodeCall` checks each argument
 * against them, and `DecodeResult` reads the answer by the output type. Every mismatch ends in
 * `std::runtime_error`, mostly by way of `AbiValue`, which unwraps an optional or throws.
 */
#include "engine/net/AbiMethod.h"

#include "engine/json/Json.h"
#include "engine/text/BigInteger.h"
#include "engine/text/Numbers.h"

#include <QCryptographicHash>

#include <stdexcept>

namespace kavo {
namespace {

constexpr int SelectorBytes = 4;
constexpr int WordBytes = 32;
constexpr int AddressBytes = 20;

struct AbiParameter {
    QString type;
    KAVO_JSON(type)
};

struct AbiEntry {
    QString type = "function";
    QString name;
    QList<AbiParameter> inputs;
    QList<AbiParameter> outputs;
    KAVO_JSON(type, name, inputs, outputs)
};

template <class T>
T AbiValue(std::optional<T> value, const QString& problem) {
    if (!value) {
        throw std::runtime_error(problem.toStdString());
    }
    return *std::move(value);
}

std::optional<QByteArray> BytesOfHex(const QString& text, int size) {
    const QByteArray digits = text.mid(2).toLatin1().toLower();
    const QByteArray bytes = QByteArray::fromHex(digits);
    // `fromHex` skips characters that are not hexadecimal, so the bytes are encoded again and
    // compared: "0x0g" gives the byte 00, whose "00" differs from "0g". Lowercasing first lets
    // mixed-case addresses pass.
    const bool isExact = text.startsWith("0x") && bytes.size() == size && bytes.toHex() == digits;
    return isExact ? std::optional(bytes) : std::nullopt;
}

std::optional<QByteArray> ArgumentBytes(const QString& type, const QString& text) {
    if (type == "address") {
        return BytesOfHex(text, AddressBytes);
    }
    if (const std::optional<bool> flag = ParseBool(text); flag && type == "bool") {
        return QByteArray(1, static_cast<char>(*flag));
    }
    // "uint256" gives 256 bits, hence 32 bytes. Zero marks a type that is not handled here and
    // leads to no value.
    const int bits = type.startsWith("uint") ? ParseInt(type.mid(4)).value_or(0) : 0;
    const std::optional<BigInteger> number = BigInteger::Parse(text);
    return number && bits > 0 && bits <= WordBytes * 8 ? number->ToBigEndian(bits / 8) : std::nullopt;
}

} // namespace

AbiMethod::AbiMethod(const QString& abi, const QString& name) : _name(name) {
    for (const AbiEntry& entry : AbiValue(Json::Parse<QList<AbiEntry>>(abi.toUtf8()), "The ABI is not readable")) {
        // The first function of that name wins; later overloads are not looked at.
        if (entry.type == "function" && entry.name == name) {
            for (const AbiParameter& input : entry.inputs) {
                _inputTypes.append(input.type);
            }
            // A method without outputs gets an empty type, for which `DecodeResult` always throws.
            _outputType = entry.outputs.value(0).type;
            return;
        }
    }
    throw std::runtime_error("The ABI has no method " + name.toStdString());
}

QString AbiMethod::EncodeCall(const QStringList& arguments) const {
    const QString signature = _name + '(' + _inputTypes.join(',') + ')';
    if (arguments.size() != _inputTypes.size()) {
        throw std::runtime_error("Wrong number of arguments for " + signature.toStdString());
    }
    // The selector is the start of the Keccak-256 hash of the name and types without spaces, as in
    // "transfer(address,uint256)".
    QByteArray data = QCryptographicHash::hash(signature.toUtf8(), QCryptographicHash::Keccak_256).left(SelectorBytes);
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& type = _inputTypes[index];
        const QByteArray bytes = AbiValue(ArgumentBytes(type, arguments[index]), "An argument is not a valid " + type);
        // Values are padded with zeros on the left to a full word, so an address gets 12 of them.
        // Two arguments make 4 + 2 * 32 = 68 bytes.
        data += bytes.rightJustified(WordBytes, '\0');
    }
    return "0x" + QString::fromLatin1(data.toHex());
}

QString AbiMethod::DecodeResult(const QString& hex) const {
    const QByteArray word = AbiValue(BytesOfHex(hex, WordBytes), "The answer of " + _name + " is not one value");
    const BigInteger number = BigInteger::FromBigEndian(word);
    if (_outputType.startsWith("uint")) {
        return number.ToString();
    }
    // A bool word other than 0 or 1 falls through to the exception at the end.
    if (_outputType == "bool" && number <= 1) {
        return number == 1 ? "true" : "false";
    }
    if (_outputType == "address") {
        return "0x" + QString::fromLatin1(word.right(AddressBytes).toHex());
    }
    throw std::runtime_error(("The answer of " + _name + " is not a valid " + _outputType).toStdString());
}

} // namespace kavo
