#include "login/account/GenNoneCodeServerService.h"
#include "login/account/LoginByPasswordServerService.h"
#include "login/account/LoginServerService.h"
#include "login/account/SetPasswordServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/link/MessageSender.h"
#include "net/link/WebSocketController.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

struct OutgoingCommand {
    const char* frame;
    std::function<void()> send;
};

// clang-format off
const OutgoingCommand OutgoingCommands[] = {
    // Link and login
    {R"({"id":"GET_LATEST_CLIENT_RELEASE"})", GetLatestClientReleaseServerService::SendRequest},
    {R"({"id":"LOAD_GAME_CONFIG"})", LoadGameConfigServerService::SendRequest},
    {R"({"data":{"address":"0xA1"},"id":"GEN_NONE_CODE"})", [] { GenNoneCodeServerService::SendRequest({"0xA1"}); }},
    {R"({"data":{"token":"t"},"id":"LOGIN_BY_METAMASK"})", [] { LoginServerService::SendRequest("t"); }},
    {R"({"data":{"address":"al","masterPassword":"900150983cd24fb0d6963f7d28e17f72"},"id":"LOGIN_BY_PASSWORD"})",
     [] { LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest("al", "abc")); }},
    {R"({"data":{"address":"al","slavePassword":"d41d8cd98f00b204e9800998ecf8427e"},"id":"LOGIN_BY_PASSWORD"})",
     [] { LoginByPasswordServerService::SendRequest(LoginByHashSlavePasswordRequest("al", "")); }},
    {R"({"data":{"masterPassword":"900150983cd24fb0d6963f7d28e17f72"},"id":"SET_PASSWORD"})",
     [] { SetPasswordServerService::SendRequest(BindingMasterPasswordRequest("abc")); }},
    {R"({"data":{"slavePassword":"66ddcd97cfdeabb2f6fb8a999b4bc76f"},"id":"SET_PASSWORD"})",
     [] { SetPasswordServerService::SendRequest(BindingSlavePasswordRequest("é")); }},
    {R"({"id":"JOIN_ARENA"})", [] { MessageSender().SendMessage(); }},

    // Heroes

    // Battles

    // PvP seasons

    // Inventory and chests

    // Lottery

    // Trees

    // Energy and nation

    // Wallet
};
// clang-format on

using OutgoingCommandsTest = OnlineTest;

TEST_F(OutgoingCommandsTest, EachCommandLeavesAsExactlyTheseBytes) {
    LogIn();
    QStringList sent;
    const auto connection = QObject::connect(WebSocketController::Instance(), &WebSocketController::frameSent,
                                             [&](const QString& frame) { sent.append(frame); });
    // No frame is played in between, so no reply can change what a later row sends.
    for (const OutgoingCommand& command : OutgoingCommands) {
        sent.clear();
        command.send();
        EXPECT_THAT(sent, testing::Contains(command.frame));
    }
    QObject::disconnect(connection);
}

} // namespace
} // namespace kavo
