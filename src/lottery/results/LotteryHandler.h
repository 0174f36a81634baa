#pragma once

#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// Loads the lottery's state whenever its popup shows, and again at each draw, purchase, win and roster change. It
/// assembles the winners of the cycle that has just ended, the jackpot first, and publishes them as the selection of a
/// `GetLotteryResultByDateResponse`.
class LotteryHandler : public Component {
    KAVO_COMPONENT
    /// Only the winners, once, when it is first shown.
    KAVO_FIELD(bool, isLoadOneWhenActive)

    void OnLoadLottery();
    void SendResult();
    static GetLotteryResultByDateRequest GetPreviousLotterySessionDateKey(LotteryType draw) {
        return GetLotteryResultByDateRequest::OfPreviousCycle(draw);
    }

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// Both steps of the winners, each with its own reply.
    Routine SendRequestTop();
    void OnGetLotteryResultResponse(const GetLotteryResultByDateResponse& daily);

    GetLotteryResultByDateResponse _lotteryResult;
};

/// Announces the lottery's popups; they only show their widgets.
class LuckyMenPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

class LotteryWinnersPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

class WhatIsLuckyMenPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

} // namespace kavo
