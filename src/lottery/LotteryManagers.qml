import QtQuick
import Kavo

// What the lottery needs for the whole run: the catch-up of wins missed while away must hear the first login.
Item {
    LotteryRewardAfkHandler {}
    BuyLotteryTicketToastHandler {}
}
