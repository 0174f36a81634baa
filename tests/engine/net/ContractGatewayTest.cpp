#include "engine/net/ContractGateway.h"
#include "core/settings/Settings.h"
#include "engine/net/AbiMethod.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

const QString TestAbi = R"([
    {"type":"event","name":"balanceOf","inputs":[]},
    {"name":"balanceOf","inputs":[{"type":"address"}],"outputs":[{"type":"uint256"}]},
    {"name":"allowance","inputs":[{"type":"address"},{"type":"address"}],"outputs":[{"type":"uint256"}]},
    {"name":"isApprovedForAll","inputs":[{"type":"address"},{"type":"address"}],"outputs":[{"type":"bool"}]},
    {"name":"baz","inputs":[{"type":"uint32"},{"type":"bool"}],"outputs":[{"type":"bool"}]}])";
const QString Holder = "0x00112233445566778899AaBbCcDdEeFf00112233";

QString Word(const QString& hex) {
    return hex.rightJustified(64, '0');
}

TEST(AbiMethod, EncodesAndDecodesKnownVectors) {
    const QString holder = Word(Holder.mid(2).toLower());
    EXPECT_EQ(AbiMethod(TestAbi, "balanceOf").EncodeCall({Holder}), "0x70a08231" + holder);
    EXPECT_EQ(AbiMethod(TestAbi, "allowance").EncodeCall({Holder, Holder}), "0xdd62ed3e" + holder + holder);
    EXPECT_EQ(AbiMethod(TestAbi, "isApprovedForAll").EncodeCall({Holder, Holder}), "0xe985e9c5" + holder + holder);
    EXPECT_EQ(AbiMethod(TestAbi, "baz").EncodeCall({"69", "true"}), "0xcdcd77c0" + Word("45") + Word("1"));
    EXPECT_EQ(AbiMethod(TestAbi, "balanceOf").DecodeResult("0x" + Word("3635c9adc5dea00000")),
              "1000000000000000000000");
    EXPECT_EQ(AbiMethod(TestAbi, "baz").DecodeResult("0x" + Word("1")), "true");
    EXPECT_EQ(AbiMethod(TestAbi, "baz").DecodeResult("0x" + Word("0")), "false");
}

class ContractGatewayTest : public OnlineTest {
protected:
    ContractAnswer Call(const QString& method, const QString& arguments) {
        const Settings& settings = Settings::Current();
        const Task<ContractAnswer> task = ContractGateway::Call("ethereum", "mainnet", settings.chain.kavoTokenContract,
                                                                TestAbi, method, arguments, settings.rpc);
        Step();
        return task.Result();
    }

    const QString arguments = "[\"" + box.Player("alice").address + "\"]";
};

TEST_F(ContractGatewayTest, ReadsABalanceFromANode) {
    box.Player("alice").wallet.kavo = 1234;
    EXPECT_EQ(Call("balanceOf", arguments).text, "1234000000000000000000");
}

TEST_F(ContractGatewayTest, ACallThatDoesNotFitTheAbiFailsWithoutARequest) {
    const std::pair<QString, QString> calls[] = {
        {"burn", arguments},
        {"balanceOf", "[]"},
        {"balanceOf", R"(["alice"])"},
        {"balanceOf", "{"},
        {"baz", R"(["4294967296","true"])"},
    };
    for (const auto& [method, values] : calls) {
        EXPECT_FALSE(Call(method, values).IsSuccess()) << values.toStdString();
    }
    EXPECT_TRUE(box.Requests().isEmpty());
}

TEST_F(ContractGatewayTest, AnAnswerThatIsNotOneValueIsAFailure) {
    box.RefuseNext("/rpc", "execution reverted");
    EXPECT_EQ(Call("balanceOf", arguments).error, "balanceOf on ethereum mainnet: execution reverted");
    const QByteArray answers[] = {"<html>", "{}", R"({"result":"0x"})",
                                  "{\"result\":\"0x" + Word("g").toUtf8() + "\"}"};
    for (const QByteArray& answer : answers) {
        box.AnswerNext("/rpc", answer);
        EXPECT_FALSE(Call("balanceOf", arguments).IsSuccess()) << answer.toStdString();
    }
}

} // namespace
} // namespace kavo
