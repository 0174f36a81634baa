#include "inventory/pvpchests/PvpTotalRewardFrame.h"

#include "net/config/BattleSections.h"

namespace kavo {
namespace {

template <class View, class Record>
void ShowEach(const QList<View*>& views, const QList<Record>& records) {
    for (qsizetype i = 0; i < views.size(); ++i) {
        SetActive(views[i]->Object(), i < records.size());
        if (i < records.size()) {
            views[i]->UpdateView(records[i]);
        }
    }
}

} // namespace

void PvpTotalRewardFrame::UpdateView(int pebran, const QList<FragmentItemInfo>& fragmentInfos,
                                     const QList<MaterialInfo>& materialInfos) {
    SetActive(pebranView->Object(), pebran > 0);
    pebranView->UpdateView(FragmentItemInfo(Config::Pvp::PebranType, pebran));
    ShowEach(fragments, fragmentInfos);
    ShowEach(materials, materialInfos);
}

KAVO_REGISTER(PvpTotalRewardFrame)

} // namespace kavo

#include "moc_PvpTotalRewardFrame.cpp"
