import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Buy tickets?"
    confirmText: "Buy"

    LuckyMenConfirmPanel {
        contentText: question
        request: UIRequest { action: UIAction.Close; uiId: UIId.ConfirmBuyLotteryTicketPopup; haveAnimation: true }
    }
    ConfirmBuyTicketButton { button: popup.confirmButton }
    BuyTicketConfirmationButtonInteroperabilitySetter { confirmButton: popup.confirmButton }

    Spotlight { icon: "icon/lottery-ticket" }
    Sentence { id: question; objectName: "question" }
}
