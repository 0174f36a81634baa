#pragma once

#include "engine/time/Task.h"

#include <QString>

namespace kavo {

/// How a contract read ended.
struct ContractAnswer {
    /// The method's return value: decimal digits, or "true" or "false".
    QString text;
    /// Empty on success.
    QString error;

    bool IsSuccess() const { return error.isEmpty(); }
};

namespace ContractGateway {

/// Reads a contract with JSON-RPC `eth_call`. `arguments` is the JSON text of an array of strings. The node at `rpc`
/// serves one chain, so `chain` and `network` only name it in error texts.
Task<ContractAnswer> Call(const QString& chain, const QString& network, const QString& contract, const QString& abi,
                          const QString& method, const QString& arguments, const QString& rpc);

} // namespace ContractGateway
} // namespace kavo
