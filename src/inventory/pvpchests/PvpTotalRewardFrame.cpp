/*
 * Fills a reward summary from an amount and two lists, pairing the views that the frame already
 * holds with the records by position. The overloads of `Show` let one template serve both kinds of
 * view.
 */
#include "inventory/pvpchests/PvpTotalRewardFrame.h"

#include "net/config/BattleSections.h"

namespace kavo {
namespace {

/// Through the cell of a tile that can also show tickets, so that the tickets give way.
void Show(FragmentItemCoreView* view, const FragmentItemInfo& item) {
    if (FragmentItemCellView* cell = FindComponent<FragmentItemCellView>(view->Object())) {
        cell->UpdateView(item);
    } else {
        view->UpdateView(item);
    }
}

void Show(MaterialCoreView* view, const MaterialInfo& leaf) {
    view->UpdateView(leaf);
}

template <class View, class Record>
void ShowEach(const QList<View*>& views, const QList<Record>& records) {
    // The loop runs over the views, not the records: with 5 views and 3 records, views 0 to 2 are
    // filled and 3 and 4 hidden, while 7 records would leave the last 2 unshown.
    for (qsizetype i = 0; i < views.size(); ++i) {
        SetActive(views[i]->Object(), i < records.size());
        if (i < records.size()) {
            Show(views[i], records[i]);
        }
    }
}

} // namespace

void PvpTotalRewardFrame::UpdateView(int pebran, const QList<FragmentItemInfo>& fragmentInfos,
                                     const QList<MaterialInfo>& materialInfos) {
    SetActive(pebranView->Object(), pebran > 0);
    Show(pebranView, FragmentItemInfo(Config::Pvp::PebranType, pebran));
    ShowEach(fragments, fragmentInfos);
    ShowEach(materials, materialInfos);
}

KAVO_REGISTER(PvpTotalRewardFrame)

} // namespace kavo

#include "moc_PvpTotalRewardFrame.cpp"
