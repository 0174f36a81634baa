import QtQuick
import Kavo

ApproveTokenPopup { token: "Solix"; moneyType: MoneyType.Solix; icon: "icon/solix"; approvedEvent: "ApprovedSOLIX" }
