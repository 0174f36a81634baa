/*
 * Fills room views from their records and keeps a pool of them, matched by index to the rooms of
 * the current house. Views beyond the room count are hidden and kept for a larger house.
 */
#include "inventory/details/ItemKindViews.h"

namespace kavo {

void TrainingHouseRoomView::UpdateView(const TrainingHouseRoom& room) {
    background->SetSprite(starRarityArtSet->GetIcon(room.rarity));
    starText->SetText(QString::number(room.star));
}

void TrainingHouseRoomSetter::UpdateRoomView(const QList<TrainingHouseRoom>& rooms) {
    while (_trainingHouseRoomViews.size() < rooms.size()) {
        _trainingHouseRoomViews.append(Scene::Instantiate(roomTemplate, parent));
    }
    // Runs over the views, not the rooms, so that surplus ones get hidden: after 5 rooms, a house
    // of 2 hides the last three.
    for (qsizetype i = 0; i < _trainingHouseRoomViews.size(); ++i) {
        QQuickItem* view = _trainingHouseRoomViews[i];
        // The QPointer reads null once its view has been destroyed.
        if (!view) {
            continue;
        }
        SetActive(view, i < rooms.size());
        if (i < rooms.size()) {
            if (auto* room = FindComponentBelow<TrainingHouseRoomView>(view)) {
                room->UpdateView(rooms[i]);
            }
        }
    }
}

KAVO_REGISTER(ExpCardCoreViewSetter, FusionStoneCoreViewSetter, TrainingHouseCoreViewSetter, ExpCardBattleNumberText,
              ExpCardBattleNumberTextColor, ExpCardStarText, ExpCardXBoosterText, ExpCardRarityBackground,
              FusionStonePointText, FusionPointTextColor, FusionStoneStarText, FusionStoneElementImage,
              FusionStoneRarityBackground, TrainingHouseRarityBackground, TrainingHouseRoomView,
              TrainingHouseRoomSetter)

} // namespace kavo

#include "moc_ItemKindViews.cpp"
