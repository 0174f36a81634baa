/*
 * Loads small pieces of interface with the inventory widgets in them and checks what the player
 * would see and could press. Data reaches the widgets by three ways: balances written into the
 * player's inventory, server frames, and direct updates of a view or a slider. After that a test
 * reads labels, visibility and buttons, or the events collected in heard. Time is advanced by hand
 * with Step, Run and Settle, so a check has to follow the call that lets the widgets catch up.
 */
#include "engine/widgets/RecyclingList.h"
#include "inventory/chest/ChestStaging.h"
#include "inventory/chest/MysteryChestWidgets.h"
#include "inventory/lists/InventorySelection.h"
#include "inventory/services/LuckyPointServices.h"
#include "inventory/services/OpenMysteryChestServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "support/Player.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class InventoryWidgetsTest : public OnlineTest {
protected:
    // Writes the client's copy of the balances, which lets a test choose amounts without a
    // purchase or a reply.
    static void SetBalances(int pebran, int kavo) {
        Inventory& balances = NetworkService::PlayerInfo().inventory;
        balances.SetMoney(MoneyType::Pebran, pebran);
        balances.SetMoney(MoneyType::Kavo, kavo);
    }

    // Asks for the button's effective state, which is what the setters under test change.
    bool CanPress(const QString& button) { return Find<Button>(button).IsInteractable(); }
    bool IsShown(const QString& item) { return IsActiveInHierarchy(&Find(item)); }

    // Gets a function that advances the fixture by one step, so that it can let time pass by
    // itself.
    Player player{[this] { Step(); }};
};

TEST_F(InventoryWidgetsTest, AGridHasRowsOfAFixedLengthAndResetsTheSlotsPastItsEnd) {
    Launch();
    Load(R"(Item {
        width: 600
        height: 2000
        ScrollList { id: grid; anchors.fill: parent }
        FragmentPanelViewer {
            listScroller: grid
            fragmentTemplate: Component {
                Item {
                    FragmentItemCellViewGroup { fragmentItemCoreViews: [a.view, b.view, c.view] }
                    Row { FragmentCard { id: a } FragmentCard { id: b } FragmentCard { id: c } }
                }
            }
        }
    })");
    // Seven fragments in rows of three need three cells, and the last one covers indexes 6 to 8
    // with two slots unused. Types 1 and 2 occur twice and stay separate entries in the order
    // sent.
    Receive(R"({"id":"LOAD_INVENTORY","data":{"fragments":[{"type":1,"number":1},{"type":2,"number":2},
        {"type":3,"number":3},{"type":4,"number":4},{"type":9,"number":5},{"type":1,"number":6},{"type":2,"number":7}]}})");
    Run(0.1);
    auto& grid = Find<RecyclingList>();
    ASSERT_EQ(grid.Count(), 3);
    EXPECT_EQ(grid.CellAt(2)->objectName(), "Cell 6 to 8");
    // Exactly seven texts: the two slots past the end must show nothing, not a zero or the
    // template's text.
    EXPECT_THAT(player.Texts(), ElementsAre("x1", "x2", "x3", "x4", "x5", "x6", "x7"));

    // A refused reload keeps the rows that are already on view.
    Receive(R"({"id":"LOAD_INVENTORY","error":"busy"})");
    EXPECT_EQ(grid.Count(), 3);
    Receive(R"({"id":"LOAD_INVENTORY","data":{"fragments":[{"type":9,"number":8}]}})");
    Run(0.1);
    EXPECT_EQ(grid.Count(), 1);
    // The remaining row held three fragments before. Its second and third slots must be reset, or
    // the old x2 and x3 would still be there.
    EXPECT_THAT(player.Texts(), ElementsAre("x8"));
}

TEST_F(InventoryWidgetsTest, EachReplyPicksTheFirstRecordOfEachTabAndPacksAreNeverPickedForThePlayer) {
    LogIn();
    Load("Item { FragmentItemDefaultSelect {} BoxItemDefaultSelect {} ItemInventoryDefaultSelect {} }");
    // The fragment of type 9 comes before type 1 to show that the first record sent is picked, not
    // the lowest type. The pack is the only thing a box selection could take, and it must be left
    // alone. The fusion stone is preferred to the training house.
    Receive(R"({"id":"LOAD_INVENTORY","data":{"fragments":[{"type":9,"number":3},{"type":1,"number":4}],
        "packs":[{"id":5,"type":9,"number":10}],"fusionStones":[{"id":"s1"}],"trainingHouses":[{"id":"h1"}]}})");
    EXPECT_EQ(Bus::Data<FragmentItemInfo>(EventName::UI::Select<FragmentItemInfo>())->type, 9);
    EXPECT_FALSE(Bus::HasData(EventName::UI::Select<BoxItemInfo>()));
    const auto item = Bus::DataOr<ItemInventoryRecord>(EventName::UI::Select<ItemInventory>());
    // Stops the test here if nothing was selected, since the next lines use the record through its
    // pointer.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "s1");
    // The selection is published under the common item type, but the object behind it must keep
    // its concrete type.
    EXPECT_TRUE(dynamic_cast<const FusionStoneItem*>(item.get()));

    // A reply without fragments has to remove the earlier fragment selection, which would
    // otherwise point at something the player no longer has.
    Receive(R"({"id":"LOAD_INVENTORY","data":{"boxes":[{"id":7,"type":2}]}})");
    EXPECT_FALSE(Bus::HasData(EventName::UI::Select<FragmentItemInfo>()));
    EXPECT_EQ(Bus::Data<BoxItemInfo>(EventName::UI::Select<BoxItemInfo>())->id, 7);
}

TEST_F(InventoryWidgetsTest, AssemblingTakesTheFragmentsOfABoxAndBothPrices) {
    LogIn();
    // Everything hangs on one view, so a single update drives the button, the warning and the
    // price. Type 4 is ignored by the button and the price but not by the warning.
    Load(R"(Item {
        FragmentItemCoreView { id: view }
        Button { objectName: "assemble"; FragmentAssembleButtonInteractSetter { coreView: view; ignoreTypeList: [4] } }
        Item { objectName: "short"; FragmentItemInsufficientBalanceActiveSetter { coreView: view } }
        Label { objectName: "price"; FragmentItemAssemblePebranText { coreView: view; ignoreTypeList: [4] } }
    })");
    auto& view = Find<FragmentItemCoreView>();
    struct Case {
        int count;
        int pebran;
        int kavo;
        bool canAssemble;
    };
    // The first case meets all three needs exactly: 100 fragments, 3000 Pebran and 10 Kavo. Each
    // of the others is short by one in a single place, so a limit that is off by one or not
    // checked shows up.
    for (const Case& test :
         {Case{100, 3000, 10, true}, {99, 3000, 10, false}, {100, 2999, 10, false}, {100, 3000, 9, false}}) {
        // The balances go in first, so that the update of the view already finds them.
        SetBalances(test.pebran, test.kavo);
        view.UpdateView(FragmentItemInfo(1, test.count));
        EXPECT_EQ(CanPress("assemble"), test.canAssemble) << test.count << " " << test.pebran << " " << test.kavo;
        EXPECT_EQ(IsShown("short"), !test.canAssemble);
    }
    EXPECT_EQ(Find<Label>("price").Text(), "3,000");

    // An ignored kind is never assembled here, but its warning still tells the truth.
    SetBalances(3000, 10);
    // The fragments and both balances are sufficient here, which leaves the ignored type as the
    // one reason for the disabled button and the dash.
    view.UpdateView(FragmentItemInfo(4, 100));
    EXPECT_FALSE(CanPress("assemble"));
    EXPECT_FALSE(IsShown("short"));
    EXPECT_EQ(Find<Label>("price").Text(), "-");
}

TEST_F(InventoryWidgetsTest, PackingAsksForTheFragmentsAndThePriceOfEveryPackOnTheSlider) {
    LogIn();
    Load(R"(Item {
        FragmentItemCoreView { id: view }
        Slider { id: packs; maxValue: 9; wholeNumbers: true; FragmentPackageSliderReset { coreView: view } }
        Button { objectName: "pack"; FragmentPackButtonInteractSetter { coreView: view; slider: packs } }
        Item { objectName: "short"; InsufficientBalancePackActiveSetter { coreView: view; slider: packs } }
    })");
    auto& slider = Find<Slider>();
    struct Case {
        // The slider counts from 0, so its value is one less than the number of packs: 1 stands
        // for two packs and 2 for three.
        qreal slider;
        int pebran;
        int kavo;
        bool canPack;
    };
    // Two packs of land cost 2 x (2,000 Pebran and 8 Kavo); three need 30 of the 25 fragments.
    for (const Case& test :
         {Case{1, 4000, 16, true}, {1, 3999, 16, false}, {1, 4000, 15, false}, {2, 9999, 99, false}}) {
        SetBalances(test.pebran, test.kavo);
        Find<FragmentItemCoreView>().UpdateView(FragmentItemInfo(9, 25));
        // Updating the view puts the slider back to 0. The case's value therefore has to be set
        // afterwards, or it would be lost.
        EXPECT_EQ(slider.Value(), 0);
        slider.SetValue(test.slider);
        EXPECT_EQ(CanPress("pack"), test.canPack) << test.slider << " " << test.pebran << " " << test.kavo;
        EXPECT_EQ(IsShown("short"), !test.canPack);
    }
}

TEST_F(InventoryWidgetsTest, ChestsCanBeOpenedOnlyWhileThePlayerCanPayForAllOfThem) {
    LogIn();
    Load(R"(Item {
        NumberChestOpenRequester { id: ten; numberChest: 10 }
        Button { objectName: "open"; MysteryChestButtonByMaterialSetter { numberChestRequest: ten } }
    })");
    // Ten chests cost 10000 in all here, so 9999 must disable the button although it would pay for
    // nine.
    for (const auto& [pebran, canOpen] : {std::pair{10000, true}, {9999, false}}) {
        SetBalances(pebran, 0);
        // Asks for the chest information again under the new balance and waits for the answer
        // before the button is read.
        GetMysteryChestInfoServerService::SendRequest();
        Settle();
        EXPECT_EQ(CanPress("open"), canOpen) << pebran;
    }
}

TEST_F(InventoryWidgetsTest, ARefusedClaimShowsNothingAndAGoodOneIsNotChargedAsAChest) {
    LogIn();
    // The handler is given a ready-made chest reply, which it plays when a claim succeeds. It
    // looks like the reply to a bought chest, so the test has to make sure that nothing is charged
    // for it.
    Load(R"(Item {
        GetMysteryChestRequestHandler {
            claimFragmentByLuckyPoint: '{"id":"OPEN_MYSTERY_CHEST","data":[{"type":"LAND_FRAGMENT","number":1}]}'
        }
        Button { objectName: "open"; OpenMysteryChestButton {} }
    })");
    Record({EventName::Server::OpenMysteryChest, EventName::Server::SoundEffect});
    // Remembered before the claim, because the amount after the login is the server's choice.
    const int pebran = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);

    emit Find<Button>("open").clicked();
    Settle();
    // The click makes its sound and sends no chest request. The sound stays the first entry of
    // heard, which collects events until the end of the test.
    EXPECT_THAT(heard, ElementsAre(EventName::Server::SoundEffect));
    EXPECT_TRUE(box.Received("OPEN_MYSTERY_CHEST").isEmpty());

    box.RefuseNext("CLAIM_MYSTERY_CHEST_LUCKY_POINT", "Not enough lucky points");
    ClaimMysteryChestLuckyPointServerService::SendRequest();
    Settle();
    // The list is unchanged after the refusal: no chest event means that no panel opens for a
    // claim that gave nothing.
    EXPECT_THAT(heard, ElementsAre(EventName::Server::SoundEffect));

    ClaimMysteryChestLuckyPointServerService::SendRequest();
    Settle();
    EXPECT_THAT(heard, ElementsAre(EventName::Server::SoundEffect, EventName::Server::OpenMysteryChest));
    EXPECT_EQ(OpenMysteryChestServerService::Soft(),
              QList<OpenMysteryChestResponse>({{1, RewardMysteryType::LAND_FRAGMENT}}));
    // One row would normally cost one chest; a claim paid with lucky points must leave the Pebran
    // as they were.
    EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran), pebran);
}

TEST_F(InventoryWidgetsTest, ATapOpensTheChestAndTheLightsComeOnASecondAfterItOpens) {
    Launch();
    // The chest has a closed and an opened picture, a button for the tap and an area that blocks
    // input while it opens. Hovering is a separate widget inside the closed picture, and
    // EnableHoverMysteryChest switches it on and off.
    Load(R"(Item {
        PressMysteryChest {
            chestButton: tap
            lid: lid
            chest: body
            chestOpened: opened
            chestClose: closed
            block: block
            clickButtonConfig: Effects.click
            fadeConfig: Effects.chestReveal
        }
        EnableHoverMysteryChest { chest: closed }
        Item {
            id: closed
            objectName: "closed"
            HoverMysteryChest { lid: lid; chest: body; hoverButtonConfig: Effects.hover; area: tap }
            Picture { id: body }
            Picture { id: lid }
        }
        Picture { id: opened; objectName: "opened" }
        Button { id: tap }
        PointerArea { id: block; objectName: "block" }
    })");
    Record({EventName::Server::PressMysteryChest, EventName::Server::MysteryChestDecor});
    auto& tap = Find<Button>();
    auto& hover = Find<HoverMysteryChest>();
    EXPECT_FALSE(IsShown("block"));
    // The signals are sent in the order of a real tap, so that widgets listening to the press or
    // the release take part as well as those waiting for the click.
    emit tap.pointerDown({});
    emit tap.pointerUp();
    emit tap.clicked();
    // The block appears and hovering stops at once, before the animation has run, so no further
    // input can disturb the opening.
    EXPECT_TRUE(IsShown("block"));
    EXPECT_FALSE(hover.IsEnabled());
    // Waits for the moment of the swap instead of a fixed time, with 3 seconds as the limit. The
    // waits below are measured from here, so the test ends if it never comes.
    ASSERT_TRUE(RunUntil([this] { return !IsShown("closed"); }, 3));
    EXPECT_TRUE(IsShown("opened"));
    // Checks both sides of the one-second delay: at 0.9 seconds the lights are still off, and 0.2
    // seconds later they are on. Hovering returns in the same interval, not when the chest opens.
    Run(0.9);
    EXPECT_THAT(heard, ElementsAre(EventName::Server::PressMysteryChest));
    EXPECT_FALSE(hover.IsEnabled());
    Run(0.2);
    EXPECT_THAT(heard, ElementsAre(EventName::Server::PressMysteryChest, EventName::Server::MysteryChestDecor));
    EXPECT_TRUE(hover.IsEnabled());
}

} // namespace
} // namespace kavo
