import QtQuick
import Kavo

ApproveTokenPopup { token: "BUSD"; moneyType: MoneyType.BUsd; icon: "icon/busd"; approvedEvent: "ApprovedBUSD" }
