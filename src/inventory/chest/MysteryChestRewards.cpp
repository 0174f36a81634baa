/*
 * Shows what the last opening of mystery chests gave, and the list of odds. For the rewards, a
 * panel reads the totals from the opening service, keeps one viewer per total, and each viewer
 * passes its amount to the core view of that reward type; the backgrounds also look at how many
 * chests were chosen. For the odds, a viewer loads the sorted rates into a recycling list, whose
 * cells pass each rate to the name, percentage and colour members. Views read the services' stored
 * replies, so they can redraw on being enabled as well as on an event.
 */
#include "inventory/chest/MysteryChestRewards.h"

#include "inventory/chest/MysteryChestWidgets.h"
#include "net/services/NetworkService.h"

namespace kavo {

// Clears all four views before filling one, because the panel reuses its viewers and the same one
// may have shown another reward before. An unlisted type leaves all four at their default.
void MysteryItemViewer::UpdateView(const OpenMysteryChestResponse& total) {
    const QList<FragmentItemCoreView*> views{missCoreView, veKoCoreView, pebranCoreView, fragmentCoreView};
    for (FragmentItemCoreView* view : views) {
        view->UpdateDefault();
    }
    switch (total.type) {
    case RewardMysteryType::MISS:
        missCoreView->UpdateView({0, total.number});
        break;
    case RewardMysteryType::VEKO:
        veKoCoreView->UpdateView({0, total.number});
        break;
    case RewardMysteryType::PEBRAN:
        pebranCoreView->UpdateView({0, total.number});
        break;
    case RewardMysteryType::LAND_FRAGMENT:
        // Land is the one case that passes a fragment type; the other three give 0 there and use
        // just the amount.
        fragmentCoreView->UpdateView({static_cast<int>(FragmentType::Land), total.number});
        break;
    default:
        break;
    }
}

// Hides the content first, so after an error reply the totals of an earlier opening don't stay in
// view.
void OpenMysteryChestReceivedPanel::Redraw() {
    SetActive(contentParent, false);
    if (OpenMysteryChestServerService::Response().IsError()) {
        return;
    }
    const QList<OpenMysteryChestResponse> totals = OpenMysteryChestServerService::Soft();
    // Items are added when there are too few and never removed. After an opening with three
    // totals, one with two hides the third item and keeps it for later.
    while (_items.size() < totals.size()) {
        _items.append(Scene::Instantiate(itemTemplate, contentParent));
    }
    SetActive(contentParent, true);
    for (qsizetype i = 0; i < _items.size(); ++i) {
        QQuickItem* item = _items[i];
        // The list holds guarded pointers, which turn null when an item is destroyed elsewhere.
        if (!item) {
            continue;
        }
        SetActive(item, i < totals.size());
        if (i < totals.size()) {
            if (auto* viewer = FindComponentBelow<MysteryItemViewer>(item)) {
                viewer->UpdateView(totals[i]);
            }
        }
    }
}

namespace {

// Gives 0 when no requester is chosen, which both backgrounds below treat as a reason to show
// their default.
int ChosenChests() {
    const NumberChestOpenRequester* chosen = NumberChestOpenRequester::Chosen();
    return chosen ? chosen->numberChest : 0;
}

} // namespace

void RewardMissBackgroundImage::UpdateDefault() {
    SetActive(icon, false);
    backGround->SetSprite(simpleSprite);
}

// Goes by the number of chests opened, not by the total: 0 or 1 gives the simple drawing, 2 or
// more the heap with its icon.
void RewardMissBackgroundImage::UpdateView(const FragmentItemInfo& /*total*/) {
    if (ChosenChests() < 2) {
        UpdateDefault();
        return;
    }
    SetActive(icon, true);
    backGround->SetSprite(multiSprite);
}

// Reports an empty table because UpdateDefault draws the first pair, and UpdateView falls back on
// it.
void RewardTokenBackgroundImage::Validate() {
    MemberOf::Validate();
    if (sprites.customPairs.isEmpty()) {
        ReportFault(this, "a token background needs at least one drawing");
    }
}

void RewardTokenBackgroundImage::Show(const QString& sprite) {
    backGround->SetSprite(sprite);
}

void RewardTokenBackgroundImage::UpdateDefault() {
    Show(sprites.customPairs.value(0).value);
}

// Chooses by amount for 1 to 9 chests; for none or for 10 and more it shows the first drawing.
void RewardTokenBackgroundImage::UpdateView(const FragmentItemInfo& total) {
    const int chests = ChosenChests();
    if (chests == 0 || chests > 9) {
        UpdateDefault();
        return;
    }
    for (const auto& pair : std::as_const(sprites.customPairs)) {
        // Takes the first key that is not below the amount, so the pairs must be in rising order.
        // With keys 100 and 500, an amount of 300 or 500 gets the second drawing, while 600 is
        // past the last key and gets the default.
        if (pair.key >= total.count) {
            Show(pair.value);
            return;
        }
    }
    UpdateDefault();
}

// An error reply leaves the buttons as they were. Land together with any other total counts as a
// usual claim and keeps the history button.
void ChangeStageMysteryButton::Redraw() {
    if (OpenMysteryChestServerService::Response().IsError()) {
        return;
    }
    const QList<OpenMysteryChestResponse> totals = OpenMysteryChestServerService::Soft();
    const bool isLandAlone = totals.size() == 1 && totals.first().type == RewardMysteryType::LAND_FRAGMENT;
    SetActive(historyButton, !isLandAlone);
    goButton->setPosition(isLandAlone ? claimByPointPos : goPos);
}

// Null means there is no rate for this cell; resetting it clears what a recycled cell showed
// before.
void MysteryChestRewardRateFrameCellView::UpdateView(const MysteryChestRateResponse* rate) {
    if (rate) {
        mysteryChestRewardRateFrameCoreView->UpdateView(*rate);
    } else {
        mysteryChestRewardRateFrameCoreView->UpdateDefault();
    }
}

// Tries at once, in case the reply is already there, and listens for a later one. After a good
// load, enabling again neither reloads nor listens.
void MysteryChestRewardRateViewer::OnEnabled() {
    if (!_hasContent) {
        Load();
        ListenWhileEnabled(EventName::Server::CalculateMysteryChestRate, &MysteryChestRewardRateViewer::Load);
    }
}

void MysteryChestRewardRateViewer::Load() {
    // Returns before the flag is set, so a failed attempt is repeated at the next enabling or
    // event.
    if (NetworkService::IsNotLogged() || CalculateMysteryChestRateServerService::Response().IsError()) {
        return;
    }
    _hasContent = true;
    _dataList = CalculateMysteryChestRateServerService::SortDataList();
    QQmlComponent* row = cellView;
    scroller->Show({.count = _dataList.size(),
                    .bind =
                        [this](QQuickItem* cell, qsizetype index) {
                            cell->setObjectName(QString::number(index));
                            if (auto* view = FindComponentBelow<MysteryChestRewardRateFrameCellView>(cell)) {
                                // An index past the end becomes null, which the cell shows as its
                                // default.
                                view->UpdateView(index < _dataList.size() ? &_dataList[index] : nullptr);
                            }
                        },
                    .templateAt = [row](qsizetype) { return row; },
                    .sizeAt = [](qsizetype) { return RowHeight; }});
}

// Passes amount and name to the text format: with the one set in the constructor, 5 Pebran reads
// "5 Pebran". Other types write a fixed text straight to the label, without the format or the
// quantity.
void MysteryChestRewardRateNameText::UpdateView(const MysteryChestRateResponse& rate) {
    switch (rate.rewardType) {
    case RewardMysteryType::PEBRAN:
        Show(rate.quantity, QString("Pebran"));
        return;
    case RewardMysteryType::LAND_FRAGMENT:
        Show(rate.quantity, QString("Land Fragment"));
        return;
    case RewardMysteryType::VEKO:
        Show(rate.quantity, QString("VEKO"));
        return;
    default:
        text->SetText("1 Lucky Point");
        return;
    }
}

// The rate is a fraction: 0.25 becomes 25 and, with the constructor's format, reads "25%".
void MysteryChestRewardRateText::UpdateView(const MysteryChestRateResponse& rate) {
    Show(rate.rate * 100.0F);
}

// Depends on the numeric order of RewardMysteryType, so renumbering it changes colours. Kinds from
// 9 up are high whatever the quantity, and 1 to 8 are middle. Quantity decides just below 1: at
// kind 0, 50000 is middle and 49999 low.
void MysteryChestRateTextColor::UpdateView(const MysteryChestRateResponse& rate) {
    const int kind = static_cast<int>(rate.rewardType);
    if (kind >= HighStartIndex) {
        text->SetColor(highColor);
    } else if (kind >= 1 || rate.quantity >= LimitLowQuantity) {
        text->SetColor(midColor);
    } else {
        text->SetColor(lowColor);
    }
}

KAVO_REGISTER(MysteryItemViewer, OpenMysteryChestReceivedPanel, RewardMissBackgroundImage, RewardTokenBackgroundImage,
              TokenCoreViewText, ChangeStageMysteryButton, MysteryChestRewardRateFrameCoreView,
              MysteryChestRewardRateFrameCellView, MysteryChestRewardRateViewer, MysteryChestRewardRateNameText,
              MysteryChestRewardRateText, MysteryChestRateTextColor)

} // namespace kavo

#include "moc_MysteryChestRewards.cpp"
