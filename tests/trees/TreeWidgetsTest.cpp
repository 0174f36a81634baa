/*
 * Feeds the tree widgets with sale answers, balances, heroes and inventories, and checks the
 * buttons, labels and stages that result. Sale answers go straight into
 * CheckWhiteListBuyTreeService, prices and counts go through the Bus, and hero, tree and fragment
 * data come from box after alice's account is edited. Several tests change the data after loading
 * a scene, to see that widgets already on screen follow it.
 */
#include "engine/widgets/Controls.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "trees/sale/TreeSaleWidgets.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeSaleServices.h"

namespace kavo {
namespace {

using testing::Contains;
using testing::Not;

class TreeWidgetsTest : public OnlineTest {
protected:
    // Changes only the client's balance; the account in box keeps its own.
    static void SetBalance(MoneyType type, int value) { NetworkService::PlayerInfo().inventory.SetMoney(type, value); }

    /// A sale whose phases end this many seconds after the server's present time.
    void ReceiveSale(qint64 whitelistEnds, qint64 saleEnds, const QString& info = "2022-06-01T12:00:00.000Z") {
        // One reading of the clock serves all the times, so the phases keep their distances from
        // each other. The start always lies ten seconds back, and ISODate text carries whole
        // seconds only.
        const QDateTime now = TimeManager::Instance()->ServerNow();
        const auto iso = [&](qint64 seconds) { return now.addSecs(seconds).toString(Qt::ISODate); };
        const QString body =
            QString(R"({"can_open":true,"info":"%1","time":{"start":"%2","whitelist":"%3","end":"%4"}})")
                .arg(info, iso(-10), iso(whitelistEnds), iso(saleEnds));
        CheckWhiteListBuyTreeService::OnResponse(body.toUtf8(), true);
    }
};

TEST_F(TreeWidgetsTest, TheSaleStageFollowsItsTimes) {
    Launch();
    Load("Item { TreeEventTimeSetter {} }");
    ReceiveSale(1, 100);
    EXPECT_EQ(Bus::Data<BuyTreeStage>("CheckEventInfo"), BuyTreeStage::WhiteListStart);
    ReceiveSale(-1, 100);
    EXPECT_EQ(Bus::Data<BuyTreeStage>("CheckEventInfo"), BuyTreeStage::WhiteListEnd);
    // An end at the present second already counts as over, and it outweighs a whitelist phase that
    // still has a second to run.
    ReceiveSale(1, 0);
    EXPECT_EQ(Bus::Data<BuyTreeStage>("CheckEventInfo"), BuyTreeStage::TimeOut);
    EXPECT_EQ(TreeEventTimeSetter::GetEventStage(), BuyTreeStage::TimeOut);
    // With times that cannot be read there is no stage at all; the earlier TimeOut must not
    // linger.
    CheckWhiteListBuyTreeService::OnResponse(R"({"time":{"whitelist":"soon","end":"later"}})", true);
    EXPECT_EQ(TreeEventTimeSetter::GetEventStage(), std::nullopt);
}

TEST_F(TreeWidgetsTest, TheCountdownRunsToAStartOnALaterDayAndThenOpensTheWay) {
    Launch();
    Load(R"(Item {
        Label { id: start; objectName: "start" }
        Label { id: left; objectName: "left" }
        Button { id: enter; objectName: "enter" }
        TreeEventCountDownText { eventTime: start; countDown: left; countDownObject: left; button: enter; defaultEventText: "Soon" }
    })");
    const QDateTime now = TimeManager::Instance()->ServerNow();
    // Puts the same moment in both info and start, since arg replaces each %1, and then runs long
    // enough for the countdown to show it.
    const auto receiveStart = [&](const QString& start) {
        const QString body = QString(R"({"info":"%1.000Z","time":{"start":"%1Z"}})").arg(start);
        CheckWhiteListBuyTreeService::OnResponse(body.toUtf8(), false);
        Run(1.5);
    };
    // Two days and an hour make 49 hours, which the label shows without splitting off days. The
    // extra 30 seconds keep the minutes at 00 while the test runs, and only the seconds are left
    // unchecked.
    const QDateTime later = now.addSecs(2 * 86400 + 3600 + 30);
    receiveStart(later.toString("yyyy-MM-ddTHH:mm:ss"));
    EXPECT_EQ(Find<Label>("start").Text(), later.toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(Find<Label>("left").Text().startsWith("49:00:")) << Find<Label>("left").Text().toStdString();
    EXPECT_FALSE(Find<Button>("enter").IsInteractable());

    // The start is counted from the time read at the top, of which 1.5 seconds are already spent.
    // The two runs that follow bring the total to 6, well past the 3 needed.
    receiveStart(now.addSecs(3).toString("yyyy-MM-ddTHH:mm:ss"));
    Run(3);
    EXPECT_TRUE(Find<Button>("enter").IsInteractable());
    // The label serves as both countDown and countDownObject, so it disappears itself once the
    // start is reached.
    EXPECT_FALSE(IsActiveSelf(&Find("left")));
    receiveStart(later.toString("yyyy-MM-ddTHH:mm:ss"));
    EXPECT_FALSE(Find<Button>("enter").IsInteractable()) << "a sale moved later closes the way again";

    // Neither field holds a date now, so the label falls back to its defaultEventText.
    receiveStart("someday");
    EXPECT_EQ(Find<Label>("start").Text(), "Soon");
}

TEST_F(TreeWidgetsTest, TheSaleStartReadsAsADateOrAsANoticeAndOtherwiseAsTheDefault) {
    using Text = std::optional<QString>;
    // A date loses its T, its milliseconds and its Z, while a plain notice passes through
    // unchanged.
    EXPECT_EQ(TreeEventCountDownText::StartText("2022-06-01T13:00:00.000Z"), Text("2022-06-01 13:00:00"));
    EXPECT_EQ(TreeEventCountDownText::StartText("Closed for now"), Text("Closed for now"));
    // Text that is neither gives no value, which leaves the choice of a default to the caller.
    EXPECT_EQ(TreeEventCountDownText::StartText("T1"), std::nullopt);
    EXPECT_EQ(TreeEventCountDownText::StartText(""), std::nullopt);
}

TEST_F(TreeWidgetsTest, TheBuyButtonLeadsByTheTreesLeft) {
    Launch();
    // Until the counts have been published there is no stage to report.
    EXPECT_EQ(BuyTreeButton::IsAvaiableTrees(), std::nullopt);
    // Wanting exactly what is left is allowed. With none left the answer is SoldOut, although 1
    // wanted of 0 would also be insufficient, and a negative count reads the same as zero.
    for (const auto& [left, quantity, stage] : {std::tuple{5, 5, TreesStage::BuyTree},
                                                {5, 6, TreesStage::Insufficient},
                                                {0, 1, TreesStage::SoldOut},
                                                {-2, 1, TreesStage::SoldOut}}) {
        Bus::Emit("RemainingTree", left);
        Bus::Emit("TreeQuantity", quantity);
        EXPECT_EQ(BuyTreeButton::IsAvaiableTrees(), stage) << left << " left, " << quantity << " wanted";
    }
}

TEST_F(TreeWidgetsTest, APayButtonTakesABalanceEqualToThePriceAndNeedsBothOfItsSetters) {
    LogIn();
    Bus::Emit("SelectTree", Tree{.id = 1, .healthPoint = 5, .numberLimitFertilizing = 2});
    // Both setters hold the same two buttons, so neither may open one that the other still has
    // reason to keep closed.
    Load(R"(Item {
        Button { id: veko; objectName: "veko" }
        Button { id: pebran; objectName: "pebran" }
        Slider { id: water; maxValue: 2; wholeNumbers: true }
        Slider { id: fertiliser; maxValue: 3; wholeNumbers: true }
        Item { id: note; objectName: "note" }
        Item { id: warning; objectName: "warning" }
        Label { id: limit }
        CareTreeBuyButtonSetter { veko: veko; pebran: pebran; note: note; warning: warning }
        CareTreePopupSetter { wateringSlider: water; fertilizingSlider: fertiliser; wateringLimitText: limit; fertilizingLimitText: limit; veko: veko; pebran: pebran }
    })");
    auto& veko = Find<Button>("veko");
    auto& pebran = Find<Button>("pebran");
    // Against a price of 45, one balance is exactly enough and the other is one short.
    SetBalance(MoneyType::Pebran, 45);
    SetBalance(MoneyType::VeKo, 44);
    Bus::Emit("CareTreeVekoPrice", 45);
    Bus::Emit("CareTreePebranPrice", 45);
    EXPECT_FALSE(pebran.IsInteractable()) << "nothing is chosen yet";

    Find<Slider>().SetValue(1);
    Bus::Emit("Watering", 1);
    EXPECT_TRUE(pebran.IsInteractable());
    EXPECT_FALSE(veko.IsInteractable());
    EXPECT_TRUE(IsActiveSelf(&Find("warning")));
    // No price or slider event follows this change, so the button must react to the balance
    // itself.
    SetBalance(MoneyType::VeKo, 45);
    EXPECT_TRUE(veko.IsInteractable());
    EXPECT_TRUE(IsActiveSelf(&Find("note")));

    // A price of zero leaves nothing to pay, so the button closes although the balance would cover
    // it.
    Bus::Emit("CareTreePebranPrice", 0);
    EXPECT_FALSE(pebran.IsInteractable());
}

TEST_F(TreeWidgetsTest, AHeroTendsUpToFiveTreesAndAFreeHeroNone) {
    LogIn();
    // These are references into box's account, so editing them changes what the next replies
    // contain.
    sandbox::Account& alice = box.Player("alice");
    sandbox::Hero& tending = alice.heroes.first();
    sandbox::Hero& free = alice.heroes.last();
    tending.state = sandbox::Hero::ActiveTree;
    free.state = sandbox::Hero::Free;
    // Clearing the trees makes the loop below the only source of the hero's count.
    alice.trees.clear();
    for (int id = 1; id <= 5; ++id) {
        alice.trees.append({.id = id, .element = 1, .heroIds = {tending.Id()}});
    }
    // The account is edited without the client being told, so both lists are fetched on every
    // call; an old tree list would leave the old count in place.
    const auto plantable = [this] {
        GetListTreeServerService::SendRequest();
        GetHeroListServerService::SendRequest(GameMode::PVE);
        Settle();
        HeroIds ids;
        for (const HeroResponse& hero : Roster().SoftCanActiveTreeHeroes()) {
            ids.append(HeroResponseUtils::GetID(hero));
        }
        return ids;
    };
    EXPECT_THAT(plantable(), Not(Contains(tending.Id())));
    // Going from five trees to four brings the hero back under the limit.
    alice.trees.removeLast();
    EXPECT_THAT(plantable(), Contains(tending.Id()));
    EXPECT_EQ(Roster().GetHeroInfo(tending.Id()).CaringTreeCount(), 4);
    // Having no trees is not enough: a hero in the Free state is still not offered.
    EXPECT_THAT(plantable(), Not(Contains(free.Id())));
}

TEST_F(TreeWidgetsTest, PlantingWaitsForEnoughLandFragmentsAndAnInventoryWithoutFragmentsHasNone) {
    LogIn();
    // The reference points into the container of fragments, so it must not be used after the clear
    // further down.
    int& fragments = box.Player("alice").inventory.fragments[sandbox::rules::LandFragment];
    // Exactly the required number is enough to plant.
    fragments = sandbox::rules::FragmentsToPlant;
    QQuickItem* popup = Load(R"(Button { objectName: "plant"; ActivateConfirmButtonSetter {} })");
    Settle();
    auto& plant = Find<Button>("plant");
    EXPECT_TRUE(plant.IsInteractable());

    // This removes the entry altogether instead of setting it to zero, and a missing entry must
    // count as no fragments.
    box.Player("alice").inventory.fragments.clear();
    // Switching the popup off and on makes it look at the inventory again.
    SetActive(popup, false);
    SetActive(popup, true);
    Settle();
    EXPECT_FALSE(plant.IsInteractable());
}

} // namespace
} // namespace kavo
