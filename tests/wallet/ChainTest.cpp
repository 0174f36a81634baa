#include "core/events/EventName.h"
#include "engine/platform/Application.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "wallet/balances/ApproveButtons.h"
#include "wallet/balances/BalanceTexts.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {
namespace {

class ChainTest : public OnlineTest {
protected:
    // Settling first lets the pending answers arrive; Result() is read only after that.
    template <class T>
    T Await(const Task<T>& task) {
        Settle();
        return task.Result();
    }

    static Web3Controller& Web3() { return *Web3Controller::Instance(); }
    static int Stored(MoneyType type) { return NetworkService::PlayerInfo().inventory.GetMoney(type); }
    // Reads the toast from the data last stored for its event, with a default ToastData when there
    // is none. An old toast therefore stays visible here until it is overwritten.
    static QString LastToast() { return Bus::DataOr<ToastData>(EventName::ScreenEvent::ShowToastPanel).content; }
};

// With 18 decimals a token is 10^18 units and fractions are cut off: eighteen nines give 0, and 7
// followed by eighteen nines gives 7. Values beyond an int, such as 2147483648 tokens, are held at
// INT_MAX, and text that is not a decimal number gives no value.
TEST(Web3ConvertTest, AnAmountBecomesWholeTokens) {
    const QString ether(18, '0');
    const std::tuple<QString, int, std::optional<int>> cases[] = {
        {"12", 18, 0},
        {QString(18, '9'), 18, 0},
        {"7" + QString(18, '9'), 18, 7},
        {"-7" + ether, 18, -7},
        {"2147483648" + ether, 18, INT_MAX},
        {QString(70, '9'), 18, INT_MAX},
        {"123" + ether, 9, 123},
        {QString(12, '9'), 9, 0},
        {"0x" + ether, 18, std::nullopt},
    };
    for (const auto& [amount, decimals, tokens] : cases) {
        EXPECT_EQ(Web3Convert::EtherToInt(amount, decimals), tokens) << amount.toStdString();
    }
    EXPECT_EQ(Web3Convert::IntToEther(5).ToString(), "5" + ether);
}

TEST_F(ChainTest, TheWrappersReadForWhoeverIsLoggedInNow) {
    Launch();
    // With nobody logged in, the result is read at once, without settling.
    EXPECT_EQ(Web3().KavoToken().GetToken().Result(), 0);

    LogIn("alice");
    box.Player("alice").wallet.kavo = 11;
    box.Player("alice").wallet.isApprovedForAll = true;
    EXPECT_EQ(Await(Web3().KavoToken().GetToken()), 11);
    EXPECT_TRUE(Await(Web3().OridaneHero().CheckApproveTreeNFT()));
    // Started for alice and never awaited, so bob logs in right after it. The toast check below
    // also covers what this call might report.
    Web3().GetTotalClaim(Web3Contract::Account());

    LogIn("bob");
    box.Player("bob").wallet.kavo = 22;
    // The wrapper must look up the account at each call; one that remembered it would still return
    // alice's 11.
    EXPECT_EQ(Await(Web3().KavoToken().GetToken()), 22);
    EXPECT_EQ(LastToast(), "");

    box.AnswerNext("/rpc", "{}");
    // An answer without a result gives -1, which cannot be mistaken for a real allowance of 0.
    EXPECT_EQ(Await(Web3().BusdToken().CheckAllowance()), BigInteger(-1));
    EXPECT_EQ(LastToast(), "Got Error Allowance");
}

TEST_F(ChainTest, AFeeThatCannotBeHadIsTheWholeAmount) {
    LogIn();
    // The fee is a fraction of the amount, so 1 means all of it. An error code, missing data and
    // an unreadable body all lead there.
    const std::pair<const char*, float> cases[] = {
        {R"({"error_code":0,"data":{"fee":0.05}})", 0.05F},
        {R"({"error_code":3,"data":{"fee":0}})", 1},
        {R"({"error_code":0})", 1},
        {"<html>", 1},
    };
    for (const auto& [body, fee] : cases) {
        // Clears the toast of the previous case, so the check below sees this case's own.
        Bus::SetData(EventName::ScreenEvent::ShowToastPanel, {});
        box.AnswerNext("/player/get-with-draw-fee", body);
        EXPECT_EQ(Await(Web3Controller::GetWithdrawTokenInfo(Web3Contract::Account())).fee, fee) << body;
        // A toast is expected exactly when the fee could not be had, that is, when it is 1.
        EXPECT_EQ(LastToast().isEmpty(), fee < 1) << body;
    }
}

TEST_F(ChainTest, SwappingOpensThePageThatBuysTheTokenForTheStablecoin) {
    Launch();
    QUrl opened;
    // Catches the page instead of opening it, so its query can be compared.
    Application::SetBrowser([&](const QUrl& page) { opened = page; });
    Web3().PebranToken().SwapToken();
    EXPECT_EQ(opened.query(),
              "inputCurrency=" + Web3().BusdToken().Contract() + "&outputCurrency=" + Web3().PebranToken().Contract());
}

TEST_F(ChainTest, ABalanceTextReadsOnceAMinuteAndKeepsItsReadingThroughAFailure) {
    LogIn();
    box.Player("alice").wallet.solix = 1234;
    QQuickItem* text = Load(R"(Label { CoinBalanceText { coinType: CoinType.Solix; textFormat: "{0} B" } })");
    const auto& label = dynamic_cast<Label&>(*text);
    // Nothing has been read yet, so the label shows its placeholder.
    EXPECT_EQ(label.Text(), "-");
    Run(1);
    EXPECT_EQ(label.Text(), "1,234 B");

    // Hiding and showing the text starts its reading again; the old loop must end, leaving one
    // reading a minute.
    SetActive(text, false);
    SetActive(text, true);
    Run(1);
    box.Player("alice").wallet.solix = 5;
    // A second loop would get past this one failure and read the new balance.
    box.AnswerNext("/rpc", "{}");
    // Takes in the next minute's reading, which gets the broken answer, so both the label and the
    // stored balance stay at 1234.
    Run(61);
    EXPECT_EQ(label.Text(), "1,234 B");
    EXPECT_EQ(Stored(MoneyType::Solix), 1234);

    Run(60);
    EXPECT_EQ(label.Text(), "5 B");
    EXPECT_EQ(Stored(MoneyType::Solix), 5);
}

// Two texts of one token on screen at once read the chain at their own moments: the one that reads the new balance
// stores it, and the other shows what was stored, so that the screen never shows two balances of one token.
TEST_F(ChainTest, EveryTextOfATokenShowsTheBalanceThatAnyOfThemReadLast) {
    LogIn();
    box.Player("alice").wallet.kavo = 1200;
    Load(R"(Item {
        Label { objectName: "hall"; KavoText {} }
        Item { objectName: "window"; Label { objectName: "breeding"; KavoText {} } }
        Label { objectName: "solix"; CoinBalanceText { coinType: CoinType.Solix } }
    })");
    Run(1);
    ASSERT_EQ(Find<Label>("hall").Text(), "1,200");
    const QString solix = Find<Label>("solix").Text();
    box.Player("alice").wallet.kavo = 1190;
    // Hiding and showing the window makes its text read ahead of the hall's next minute, so the
    // hall can know 1,190 only through the shared balance.
    SetActive(&Find<QQuickItem>("window"), false);
    SetActive(&Find<QQuickItem>("window"), true);
    Run(1);
    EXPECT_EQ(Find<Label>("breeding").Text(), "1,190");
    EXPECT_EQ(Find<Label>("hall").Text(), "1,190");
    EXPECT_EQ(Find<Label>("solix").Text(), solix) << "another token's text";
    EXPECT_EQ(Stored(MoneyType::Kavo), 1190);

    // Hidden while the other read, a text shown again shows that reading before its own comes.
    SetActive(&Find<QQuickItem>("window"), false);
    box.Player("alice").wallet.kavo = 1180;
    // Just over a minute, so the hall's text reads again while the window's is hidden.
    Run(61);
    ASSERT_EQ(Find<Label>("hall").Text(), "1,180");
    SetActive(&Find<QQuickItem>("window"), true);
    // Checked with no time run since the window came back, so the text must come from the stored
    // balance.
    EXPECT_EQ(Find<Label>("breeding").Text(), "1,180");
}

TEST_F(ChainTest, TheSolixTotalIsMultipliedBeforeItIsDivided) {
    LogIn();
    // One unit costs 2.5 tokens here, which shows as 2. The slider's 3.9 counts as 3, and 3 * 2.5
    // = 7.5 shows as 7; dividing before multiplying would give 3 * 2 = 6.
    LoadGameConfigServerService::Response().data.tree.price = {{.quantity = 2'500'000'000}};
    Load(R"(Item {
        Slider { id: count; minValue: 1; maxValue: 5; value: 1 }
        Label { objectName: "solix"; SolixPriceText { slider: count } }
        Label { objectName: "busd"; BUsdPriceText { slider: count } }
    })");
    EXPECT_EQ(Find<Label>("solix").Text(), "2");
    Find<Slider>().SetValue(3.9);
    EXPECT_EQ(Find<Label>("solix").Text(), "7");
    EXPECT_EQ(Find<Label>("busd").Text(), "0");
}

TEST_F(ChainTest, ApprovingHidesTheControlOnlyWhenThereWasNoAllowance) {
    LogIn();
    Load(R"(Item {
        Button { id: solixButton; ApproveMetamaskButton { moneyType: MoneyType.Solix } }
        Item { id: busdButton; objectName: "busd" }
        ApproveButtonSetter { solix: solixButton; bUsd: busdButton }
    })");
    // The allowance of 0 comes last because approving then hides the button, which the first pass
    // still needs to be visible.
    for (const int allowance : {5, 0}) {
        box.Player("alice").wallet.allowance = allowance;
        emit Find<Button>().clicked();
        EXPECT_TRUE(IsWaitPanelUp());
        Settle();
        EXPECT_FALSE(IsWaitPanelUp());
        EXPECT_EQ(IsActiveSelf(&Find<Button>()), allowance > 0);
    }
    // Approving one token must leave the other token's control alone.
    EXPECT_TRUE(IsActiveSelf(&Find("busd")));
}

} // namespace
} // namespace kavo
