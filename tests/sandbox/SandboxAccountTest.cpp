/*
 * Exercises the sandbox server through two clients, alice and bob, that send commands and read the
 * replies. SandboxFixture supplies them together with account, the server's own record of alice's
 * player, and now, its clock. A test prepares a case by changing account or box.State(), or by
 * running a console line, then asks through a client and compares the reply with the account. Get
 * is used where a command must succeed and its data matters, Ask where the whole reply or its
 * error does, and Take or WaitFor for notices that the server sends unasked.
 */
#include "sandbox/SandboxFixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kavo::sandbox {
namespace {

using SandboxAccount = SandboxFixture;

// Sends one HTTP request to the sandbox and waits for its answer. An empty post means GET, so an
// empty body cannot be posted. An answer that is not a JSON object comes back as an empty object,
// in which each field is undefined.
QJsonObject Fetch(quint16 port, const QString& path, const QJsonObject& post = {}) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1").arg(port) + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = post.isEmpty() ? network.get(request) : network.post(request, Compact(post));
    // The reply makes progress only while events are processed, hence the pumping instead of a
    // blocking wait.
    EXPECT_TRUE(PumpUntil([&] { return reply->isFinished(); }));
    return QJsonDocument::fromJson(reply->readAll()).object();
}

TEST_F(SandboxAccount, TheFirstLoginSetsThePasswordAndALaterOneTakesOverTheAccount) {
    EXPECT_EQ(bob.Ask("GET_LIST_TREE").value("error"), "Login required");
    // The account already has a password from alice's login, so a login with another one is
    // refused rather than setting it.
    EXPECT_TRUE(bob.LogIn("alice", "other").contains("error"));
    EXPECT_TRUE(bob.Ask("LOGIN_BY_PASSWORD", {{"address", "alice"}, {"slavePassword", "digest"}}).contains("error"));

    alice.Get("SET_PASSWORD", {{"slavePassword", "second"}});
    EXPECT_EQ(bob.Get("LOGIN_BY_PASSWORD", {{"address", "alice"}, {"slavePassword", "second"}})["role"], "SLAVE");
    EXPECT_EQ(alice.Take("DISCONNECT").value("data")["info"], "Someone is login with same address");
    EXPECT_TRUE(PumpUntil([&] { return box.OpenSockets() == 1; }));

    Run("drop");
    EXPECT_TRUE(PumpUntil([&] { return !bob.IsConnected() && box.OpenSockets() == 0; }));
}

TEST_F(SandboxAccount, AWalletLogsInOnlyWithTheSignatureOfItsNonce) {
    const QString address = "0x" + QString(40, 'a');
    const auto nonce = [&] { return bob.Get("GEN_NONE_CODE", {{"address", address}})["code"].toString(); };
    const auto verify = [&](const QString& code) {
        return bob.Ask("VERIFY_SIGNATURE", {{"address", address}, {"signature", WalletSignature(address, code)}});
    };
    // The signature belongs to a code with one character added, so it does not match the nonce
    // just issued. Each call of nonce() asks for a code again, and the failed attempt does not
    // stop the later login.
    EXPECT_TRUE(verify(nonce() + "0").contains("error"));
    EXPECT_TRUE(bob.Ask("LOGIN_BY_METAMASK", {{"token", ""}}).contains("error"));
    EXPECT_EQ(bob.Get("LOGIN_BY_METAMASK", verify(nonce()).value("data").toObject())["id"], address);
}

TEST_F(SandboxAccount, ANewAccountHasSomethingInEveryList) {
    const std::pair<QString, QJsonObject> lists[] = {
        {"GET_LIST_HERO", {{"gameMode", "PVP"}}},
        {"GET_LIST_TREE", {}},
        {"GET_REWARD_HISTORY_BY_DATE", {{"date", "09-03-2026"}}},
        {"GET_TRANSACTION_HISTORY", {}},
        {"GET_LOG_PVP", {}},
        {"GET_LOG_MYSTERY_CHEST", {}},
        {"GET_LOG_LOTTERY", {{"type", "DAILY"}, {"isOwner", true}}},
        {"GET_LOG_LOTTERY", {{"type", "JACKPOT"}, {"isOwner", false}}},
        {"CALCULATE_MYSTERY_CHEST_RATE", {}},
        {"OPEN_PVP_BOX_REWARD_EARNKEY", {{"numberPVPKey", 10}}},
        {"CONVERT_PVP_KEY_TO_REWARD", {}},
    };
    for (const auto& [id, data] : lists) {
        EXPECT_FALSE(alice.Get(id, data).toArray().isEmpty()) << qPrintable(id);
    }
    const QJsonObject inventory = alice.Get("LOAD_INVENTORY").toObject();
    for (const QString& kind : inventory.keys()) {
        EXPECT_FALSE(inventory[kind].toArray().isEmpty()) << qPrintable(kind);
    }
    EXPECT_EQ(alice.Get("LOAD_GAME_CONFIG")["server_time"], "10-Mar-2026 12:30:00");
}

TEST_F(SandboxAccount, PlantingTakesFragmentsAndHoldsTheHeroUntilItsLastTreeIsDeactivated) {
    const Hero& hero = account.heroes.last();
    const QJsonObject request{{"treeId", 103}, {"heroIds", QJsonArray{hero.Id()}}};
    // Exactly enough for one planting. Deactivating the trees gives nothing back, so the same
    // request fails at the end.
    account.inventory.fragments[rules::LandFragment] = rules::FragmentsToPlant;
    alice.Get("ACTIVE_TREE", request);
    for (const int tree : {101, 102, 103}) {
        // Checked before each deactivation: with 101 and 102 already released, tree 103 must still
        // hold the hero.
        EXPECT_EQ(hero.state, Hero::ActiveTree);
        alice.Get("INACTIVE_TREE", {{"treeId", tree}});
    }
    EXPECT_EQ(hero.state, Hero::Bought);
    EXPECT_EQ(alice.Ask("ACTIVE_TREE", request).value("error"), "Not enough land fragments");
}

TEST_F(SandboxAccount, APurchaseCostsItsPriceAndIsRefusedOnePebranShort) {
    Hero& worn = account.heroes[10];
    ASSERT_EQ(std::pair(worn.level, worn.maxLevel), std::pair(5, 15));
    // Prepared drops for the two chests bought below, neither of them in pebran, so that the
    // balance after the purchase shows the price alone.
    box.State().nextChests = {{rules::VekoDrop, 100, 0}, {rules::MissDrop, 0, 0}};
    // Restoring from level 5 to 15 covers ten levels, four priced at 50 and six at 100, with 100
    // on top: 200 + 600 + 100 = 900.
    const std::tuple<QString, QJsonObject, int> purchases[] = {
        {"RESTORE_HERO_LEVEL", {{"heroId", worn.Id()}, {"restoredLevel", 15}}, 4 * 50 + 6 * 100 + 100},
        {"BUY_PVP_TICKET", {{"numberPVPTicket", 3}}, 1500},
        {"BUY_LOTTERY_TICKET", {{"heroIds", ToArray(account.pveTeam)}}, 300},
        {"OPEN_MYSTERY_CHEST", {{"numberChest", 2}}, 2000},
        {"UPGRADE_ENERGY_CAPACITY", {{"currency", "PEBRAN"}}, 5000},
        {"WATERING_TREE", {{"treeId", 101}, {"currency", "Pebran"}, {"wateringNumber", 3}}, 300},
        {"FERTILIZING_TREE", {{"treeId", 101}, {"currency", "Pebran"}, {"fertilizingNumber", 2}}, 500},
        {"RESTORE_DYING_TREE", {{"treeId", 104}}, 5000},
    };
    for (const auto& [id, data, price] : purchases) {
        SCOPED_TRACE(qPrintable(id));
        // For the price 900 the first attempt runs with 899 and must be refused without taking
        // anything: one more then makes 900, which the second attempt uses up completely.
        account.pebran = price - 1;
        EXPECT_TRUE(alice.Ask(id, data).value("error").toString().startsWith("Not enough pbrToken"));
        ++account.pebran;
        alice.Get(id, data);
        EXPECT_EQ(account.pebran, 0);
    }
}

TEST_F(SandboxAccount, APrizeIsPaidOnceAndALockedDayNotAtAll) {
    const int before = account.pebran;
    EXPECT_TRUE(alice.Ask("CLAIM_REWARD_BY_DATE", {{"date", "06-03-2026"}}).contains("error"));
    EXPECT_EQ(alice.Get("CLAIM_REWARD_BY_DATE", {{"date", "04-03-2026"}}), 2940);
    EXPECT_TRUE(alice.Ask("CLAIM_REWARD_BY_DATE", {{"date", "04-03-2026"}}).contains("error"));
    EXPECT_EQ(account.pebran, before + 2940);

    const QJsonObject prize{{"rewardId", alice.Get("GET_PVP_CONTEST_DETAIL")["myReward"]["id"]}};
    alice.Get("OPEN_PVP_BOX_REWARD_LEADERBOARD", prize);
    EXPECT_TRUE(alice.Ask("OPEN_PVP_BOX_REWARD_LEADERBOARD", prize).contains("error"));
    EXPECT_EQ(alice.Get("GET_REWARD_HISTORY_ALL").toArray().last().toObject().value("amount"), 11850);
}

TEST_F(SandboxAccount, TheConsoleCausesWhatTheChainWould) {
    const std::pair<QString, QString> notices[] = {
        {"deposit 500", "DEPOSIT_TOKEN"},
        {"withdraw 100000", "WITH_DRAW_TOKEN_SUCCESS"},
        {"withdraw 1 cancel", "WITH_DRAW_TOKEN_CANCEL"},
        {"fuse cancel", "FUSION_CANCEL"},
        {"@alice fuse", "FUSION_SUCCESS"},
        {"breed cancel", "BREEDING_CANCEL"},
        {"breed", "BREEDING_SUCCESS"},
        {"trees 3", "TREE_HAS_CHANGED"},
        {"win jackpot", "WIN_LOTTERY"},
        {"sell", "HERO_HAS_CHANGED"},
        {"heroes 3", "HERO_HAS_CHANGED"},
        {"release", "GET_LATEST_CLIENT_RELEASE"},
        {"maintenance", "INFO"},
    };
    for (const auto& [line, id] : notices) {
        SCOPED_TRACE(qPrintable(line));
        Run(line);
        // toInt falls back to the account's balance when a notice has no pbrToken, so such a
        // notice passes; one that has it must state the current balance.
        EXPECT_EQ(alice.Take(id).value("data")["pbrToken"].toInt(account.pebran), account.pebran);
    }
    // The balance ends at 143500. The cancelled withdrawal, fusion and breeding, the sale and the
    // jackpot have no term in the sum. The line "withdraw 999999" below fails because it asks for
    // more than is left.
    EXPECT_EQ(account.pebran, 250000 + 500 - 100000 - 4000 - 3000);
    for (const char* line :
         {"", "@alice", "deposit", "deposit -1", "withdraw 999999", "fuse 1 2", "win 51", "heroes 0"}) {
        EXPECT_TRUE(box.Command(line).startsWith("error")) << line;
    }
}

TEST_F(SandboxAccount, TheConsoleFillsTheMysteryChestsAndEmptiesThem) {
    Run("chest land 5");
    Run("chest miss");
    Run("lucky 7");
    const QJsonArray rows = alice.Get("OPEN_MYSTERY_CHEST", {{"numberChest", 2}}).toArray();
    EXPECT_EQ(rows, QJsonArray({QJsonObject{{"type", "LAND_FRAGMENT"}, {"number", 5}},
                                QJsonObject{{"type", "MISS"}, {"number", 0}}}));
    // Opening two chests in one order raises the points from 7 by one, not by two.
    EXPECT_EQ(account.luckyPoints, 8);
    Run("chest-land 0");
    EXPECT_EQ(alice.Ask("OPEN_MYSTERY_CHEST", {{"numberChest", 1}}).value("error"), "The chests are empty");
    EXPECT_TRUE(box.Command("chest gold").startsWith("error"));
}

TEST_F(SandboxAccount, TheLeaderboardPlacesThePlayerAndANewSeasonPaysThatRank) {
    // 8 comes last because the season ended below pays the rank that the loop leaves behind.
    for (const int rank : {0, 1, 500, 8}) {
        Run("rank " + QString::number(rank));
        const QJsonArray rows = alice.Get("GET_PVP_CONTEST_DETAIL")["topAccounts"].toArray();
        ASSERT_EQ(rows.size(), 500);
        for (const QJsonValue row : rows) {
            // Both sides are true in the player's row and false in the others, so a second row of
            // the player or a shared rank would fail too.
            EXPECT_EQ(row["owner"] == account.address, row["rank"] == rank);
        }
    }
    Run("season-end 2");
    Wait(2);
    const QJsonValue detail = alice.Get("GET_PVP_CONTEST_DETAIL");
    EXPECT_EQ(detail["seasonIndex"].toInt(), detail["myReward"]["seasonIndex"].toInt() + 1);
    EXPECT_EQ(detail["myReward"]["rank"], 8);
    EXPECT_EQ(account.standing.games, 0);
}

TEST_F(SandboxAccount, LotterySalesCloseBeforeTheDrawWhoseWinnersAreToldAndListed) {
    // Makes the draw pick a number that was bought, which the check of winTickets relies on.
    box.State().lottery.favoursPlayers = true;
    const qint64 number = account.heroes.first().Id();
    alice.Get("BUY_LOTTERY_TICKET", {{"heroIds", QJsonArray{number}}});
    // Ten seconds before midnight sales are already closed, though the draw is still to come.
    now.setTime({23, 59, 50});
    EXPECT_TRUE(alice.Ask("BUY_LOTTERY_TICKET", {{"heroIds", ToArray(account.pvpTeam)}}).contains("error"));

    // In integers 401 * 100 = 40100, halved 20050, and divided by 5 gives 4010.
    EXPECT_EQ(WaitFor("WIN_LOTTERY")["rewardPBRToken"], 401 * 100 / 2 / 5);
    const QJsonValue result = alice.Get("GET_LOTTERY_RESULT", {{"time", "10-03-2026 00:00:05"}, {"type", "DAILY"}});
    EXPECT_EQ(result["time"], "10-Mar-2026 00:00:05");
    EXPECT_EQ(result["winTickets"][0]["luckyNumber"], number);
    EXPECT_EQ(alice.Get("GET_MY_CURRENT_LOTTERY_TICKET"), QJsonArray());
}

TEST_F(SandboxAccount, TheSamePortAnswersRestAndContractReadsAndRefusesOnRequest) {
    const QString feePath = "/player/get-with-draw-fee";
    // The refusal applies to one request: the first read reports error_code 1, and the same read
    // again returns the fee.
    box.RefuseNext(feePath, "down");
    EXPECT_EQ(Fetch(box.Port(), feePath + "?address=" + account.address).value("error_code"), 1);
    EXPECT_EQ(Fetch(box.Port(), feePath + "?address=" + account.address).value("data")["fee"], 0.05);
    EXPECT_EQ(Fetch(box.Port(), "/tree/get-remaining-tree?").value("remainingTree"), 250);

    const auto balanceOf = [&](const QString& contract) {
        // Contract and account address are padded with zeros on the left, to 40 and 64 hex digits;
        // sliced(2) first removes the 0x of the address.
        const QJsonObject call{{"to", "0x" + contract.rightJustified(40, '0')},
                               {"data", "0x70a08231" + account.address.sliced(2).rightJustified(64, '0')}};
        return Fetch(box.Port(), "/rpc", {{"id", 1}, {"method", "eth_call"}, {"params", QJsonArray{call, "latest"}}});
    };
    account.wallet.kavo = 1000;
    // A wallet of 1000 is returned as 1000 * 10^18, in hex and padded to 64 digits.
    EXPECT_EQ(balanceOf("102").value("result"), "0x" + QString("3635c9adc5dea00000").rightJustified(64, '0'));
    EXPECT_TRUE(balanceOf("999").contains("error"));
}

} // namespace
} // namespace kavo::sandbox
