#pragma once

#include <QStringList>

namespace kavo {

/// One method of an EVM contract, with arguments and a result of the types address, bool and uintN. Whatever does not
/// fit the ABI throws `std::runtime_error`.
class AbiMethod {
public:
    AbiMethod(const QString& abi, const QString& name);

    /// The call data: "0x", the selector and one word per argument.
    QString EncodeCall(const QStringList& arguments) const;
    /// The single return value as decimal digits, "true" or "false", or an address.
    QString DecodeResult(const QString& hex) const;

private:
    QString _name;
    QStringList _inputTypes;
    QString _outputType;
};

} // namespace kavo
