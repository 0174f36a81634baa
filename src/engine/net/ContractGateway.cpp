/*
 * Runs one contract read from texts to text. `Call` builds the method from its ABI, posts the
 * JSON-RPC request and maps the HTTP response to an answer. The helpers throw on any problem, and
 * `Call` turns each `std::runtime_error` into the answer's error, whether it arises before the
 * request or after the response.
 */
#include "engine/net/ContractGateway.h"

#include "engine/json/Json.h"
#include "engine/net/AbiMethod.h"
#include "engine/net/Http.h"
#include "engine/text/Format.h"

#include <stdexcept>

namespace kavo::ContractGateway {
namespace {

struct CallTarget {
    QString to;
    QString data;
    KAVO_JSON(to, data)
};

struct RpcRequest {
    QString jsonrpc = "2.0";
    int id = 1;
    QString method = "eth_call";
    // Raw items let one list hold both an object and a string: [{"to":...,"data":...},"latest"].
    QList<Json::Raw> params;
    KAVO_JSON(jsonrpc, id, method, params)
};

struct RpcReply {
    struct Failure {
        QString message;
        KAVO_JSON(message)
    };

    QString result;
    std::optional<Failure> error;
    KAVO_JSON(result, error)
};

QString RequestText(const QString& contract, const AbiMethod& method, const QString& arguments) {
    const std::optional<QStringList> values = Json::Parse<QStringList>(arguments.toUtf8());
    if (!values) {
        throw std::runtime_error("The arguments are not a list of texts");
    }
    const Json::Raw target{Json::Write(CallTarget{contract, method.EncodeCall(*values)})};
    return Json::Write(RpcRequest{.params = {target, Json::Raw{R"("latest")"}}});
}

QString ResultText(const HttpResponse& response, const AbiMethod& method) {
    if (!response.IsSuccess()) {
        throw std::runtime_error(response.error.toStdString());
    }
    const std::optional<RpcReply> reply = Json::Parse<RpcReply>(response.body);
    if (!reply) {
        throw std::runtime_error("The node's answer is not readable");
    }
    // Looked at before the result, so that a refusal by the node is reported in its own words and
    // not as an undecodable value.
    if (reply->error) {
        throw std::runtime_error(reply->error->message.toStdString());
    }
    return method.DecodeResult(reply->result);
}

} // namespace

Task<ContractAnswer> Call(const QString& chain, const QString& network, const QString& contract, const QString& abi,
                          const QString& method, const QString& arguments, const QString& rpc) {
    // Captures copies, because the continuation that uses it can run after `Call` has returned and
    // its reference parameters are gone. The fixed words of the format also keep the error from
    // being empty, which would read as success.
    const auto failure = [=](const std::runtime_error& error) {
        return ContractAnswer{.error = Format("{0} on {1} {2}: {3}", method, chain, network, error.what())};
    };
    try {
        const AbiMethod signature(abi, method);
        return Http::PostJson(rpc, RequestText(contract, signature, arguments)).Map([=](const HttpResponse& response) {
            // The outer `try` no longer covers this code once the response arrives later, so it
            // needs its own.
            try {
                return ContractAnswer{.text = ResultText(response, signature)};
            } catch (const std::runtime_error& error) {
                return failure(error);
            }
        });
    } catch (const std::runtime_error& error) {
        // Problems found before sending come back as a finished task, so callers handle one kind
        // of failure.
        return Task<ContractAnswer>::Ready(failure(error));
    }
}

} // namespace kavo::ContractGateway
