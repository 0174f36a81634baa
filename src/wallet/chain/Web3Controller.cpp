/*
 * Builds the contract wrappers on demand, loads their ABI files, and fetches the withdraw fee and
 * the claimed total. Wrappers and the reward ABI are kept in members after first use, while the
 * fee is requested anew at each call. Failures of the two requests end in a toast.
 */
#include "wallet/chain/Web3Controller.h"

#include "core/settings/Settings.h"
#include "core/utils/KLogger.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "wallet/chain/BlockChainConfig.h"

#include <QFile>

namespace kavo {
namespace {

// The arguments count only while the slot is empty; a contract address that changes in the
// settings later does not reach a wrapper already made. If the constructor throws, for example in
// GetAbi, the slot stays empty and the next call tries again.
template <class Wrapper, class... Arguments>
const Wrapper& MadeOnce(std::optional<Wrapper>& slot, const Arguments&... arguments) {
    return slot ? *slot : slot.emplace(arguments...);
}

WithDrawTokenInfo ReadFee(const HttpResponse& response) {
    KLogger::LogLog(response.body);
    const auto answer = Json::Parse<DataResponse<WithDrawTokenInfo>>(response.body);
    // An HTTP success is not enough: the envelope must parse, carry no error code above 0 and hold
    // data.
    if (response.IsSuccess() && answer && answer->error_code <= 0 && answer->data) {
        return *answer->data;
    }
    const QString reason = response.IsSuccess() ? "The withdraw fee is not available" : response.error;
    Web3Controller::ShowToastPanel(reason, ToastLevel::Danger);
    // A fee of 1 rather than the default 0, so that a failed fetch never looks like a free
    // withdrawal; BridgePopupController offers withdrawing only below 1.
    return {.fee = 1};
}

} // namespace

const Web3PebranToken& Web3Controller::PebranToken() {
    return MadeOnce(_pebranToken, Settings::Current().chain.pebranTokenContract);
}

const Web3KavoToken& Web3Controller::KavoToken() {
    return MadeOnce(_kavoToken, Settings::Current().chain.kavoTokenContract);
}

const Web3SolixToken& Web3Controller::SolixToken() {
    return MadeOnce(_solixToken, Settings::Current().chain.solixTokenContract);
}

const Web3BusdToken& Web3Controller::BusdToken() {
    return MadeOnce(_busdToken, Settings::Current().chain.busdTokenContract);
}

const Web3Hero& Web3Controller::OridaneHero() {
    return MadeOnce(_oridaneHero);
}

const Web3Tree& Web3Controller::RealTree() {
    return MadeOnce(_realTree);
}

QString Web3Controller::GetAbi(const QString& name) {
    // The ":/" prefix is Qt's resource system, so "PEBRAN" is read from :/Abi/PEBRAN.json inside
    // the application.
    QFile file(":/Abi/" + name + ".json");
    if (!file.open(QFile::ReadOnly)) {
        throw std::logic_error("there is no ABI called " + name.toStdString());
    }
    return QString::fromUtf8(file.readAll());
}

const QString& Web3Controller::GetAbiReward() {
    // Empty means not loaded yet; the file is read once and the kept text is returned by
    // reference.
    if (_abiReward.isEmpty()) {
        _abiReward = GetAbi("KVGamingReward");
    }
    return _abiReward;
}

void Web3Controller::ShowToastPanel(const QString& content, ToastLevel level) {
    ToastData{content, level}.Show();
}

void Web3Controller::GetTotalClaim(const QString& account) {
    const Web3Contract reward(Settings::Current().chain.rewardContract, GetAbiReward());
    reward.Read("totalClaimed", {account}).Then(this, [](const ContractAnswer& answer) {
        if (answer.IsSuccess()) {
            KLogger::LogLog(answer.text);
        } else {
            KLogger::LogLog("Something is wrong: " + answer.error);
            ShowToastPanel("Get total claim failed", ToastLevel::Danger);
        }
    });
}

Task<WithDrawTokenInfo> Web3Controller::GetWithdrawTokenInfo(const QString& address) {
    return Http::Get(FormatUrl(BlockChainConfig::requestGetWithdrawInfo, Settings::Current().serverUrl, address))
        .Map(ReadFee);
}

KAVO_REGISTER(Web3Controller)

} // namespace kavo

#include "moc_Web3Controller.cpp"
