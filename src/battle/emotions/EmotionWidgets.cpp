/*
 * Emotions travel as ids: a tapped cell sends its id to the server, and the chat reply on the bus
 * drives the rest. The presenter shows the emotion at its sender's anchor, using pooled cells,
 * while the player's own echo closes the input panel and puts the chat button to rest. The art set
 * turns an id into a picture and a bubble for panel and stage alike.
 */
#include "battle/emotions/EmotionWidgets.h"

#include "battle/services/InGameServices.h"
#include "login/account/LoginServerService.h"
#include "ui/motion/Rotate.h"

namespace kavo {
namespace {

/// The player's own emotion has come back from the server.
bool IsOwnEcho() {
    const auto& reply = ChatInGameServerService::Response();
    return !reply.IsError() && !reply.data.Player();
}

} // namespace

const EmotionData& EmotionArtSet::Get(const QString& id) const {
    const auto found = std::ranges::find(emotions, id, &EmotionData::emotionId);
    // Cells keep a pointer to the entry returned here, so the set must outlive them.
    return found == emotions.end() ? *defaultEmotion : **found;
}

QStringList EmotionArtSet::Ids() const {
    QStringList ids;
    for (const EmotionData* emotion : emotions) {
        ids.append(emotion->emotionId);
    }
    return ids;
}

// A turn exists only for a picture that is present, which is why the flip methods test their turn
// for null.
void EmotionCellView::OnCreated() {
    if (image) {
        _iconTurn = new AxisRotation(image);
    }
    if (background) {
        _backgroundTurn = new AxisRotation(background);
    }
    if (button) {
        On(button, &Button::clicked, &EmotionCellView::SelectEmotion);
    }
}

void EmotionCellView::SelectEmotion() const {
    ChatInGameServerService::SendRequest({_content, LoginServerService::Response().data.id});
}

void EmotionCellView::UpdateView(const QString& newContent) {
    // The id is kept as given, even when the art falls back to the default, and it is this id that
    // a tap sends.
    _content = newContent;
    _emotionData = &artSet->Get(newContent);
    if (image) {
        image->SetSpriteName(_emotionData->art);
    }
    if (background) {
        background->SetSpriteName(artSet->emotionBackgrounds[_emotionData->emotionType]);
    }
}

void EmotionCellView::FlipBackground(bool isFlipped) {
    if (_backgroundTurn) {
        _backgroundTurn->SetAngles(isFlipped ? FlipEuler : NoneFlipEuler);
    }
}

void EmotionCellView::FlipIcon(bool isFlipped) {
    if (_iconTurn) {
        // The kind of emotion is known only after UpdateView, so that has to come first. A reused
        // cell that may not flip is set back to no turn.
        const bool canFlip = _emotionData && _emotionData->CanFlipped();
        _iconTurn->SetAngles(isFlipped && canFlip ? FlipEuler : NoneFlipEuler);
    }
}

void EmotionInputPanel::OnCreated() {
    _allEmotionIds = artSet->Ids();
    Listen(EventName::Server::ChatInGame, &EmotionInputPanel::OnChatResponse);
}

void EmotionInputPanel::LoadInput() {
    // The panel calls this at each opening; once there are as many cells as ids, nothing more is
    // built.
    if (_emotionCellViews.size() == _allEmotionIds.size()) {
        return;
    }
    for (const QString& id : _allEmotionIds) {
        auto* cell = FindComponentBelow<EmotionCellView>(Scene::Instantiate(cellViewTemplate, content));
        cell->UpdateView(id);
        _emotionCellViews.append(cell);
    }
}

void EmotionInputPanel::OnChatResponse() {
    // An emotion from the opponent leaves the panel open.
    if (IsOwnEcho()) {
        SetActive(Object(), false);
    }
}

void EmotionPresenter::Validate() {
    for (const Owner side : {Owner::Self, Owner::Opponent}) {
        // ShowEmotion uses the side's config without testing it, so a gap is reported here.
        if (!presentConfigs[side]) {
            ReportFault(this, "a side has nowhere to show its emotions");
        }
    }
}

void EmotionPresenter::OnEnabled() {
    // A side left in the showing list would have its later emotions ignored, so each enabling
    // starts with an empty list and hidden cells.
    ResetPresent();
    ListenWhileEnabled(EventName::Server::ChatInGame, &EmotionPresenter::UpdateView);
}

void EmotionPresenter::UpdateView() {
    const auto message = Bus::Data<ChatInGameResponse>(EventName::Server::ChatInGame);
    // A message from a side whose emotion is still showing is dropped, not queued.
    if (message && !_showingPlayer.contains(message->Side())) {
        StartRoutine(ShowEmotion(*message));
    }
}

Routine EmotionPresenter::ShowEmotion(ChatInGameResponse message) {
    const Owner side = message.Side();
    // The side is marked before the wait, so a second message within delayHide finds it busy. The
    // message itself is held by value to last through the wait.
    _showingPlayer.append(side);
    EmotionCellView* cell = GetPooledEmotion();
    const PresentEmotionConfig* config = presentConfigs[side];
    cell->UpdateView(message.text);
    // Held by its anchor, so that it stays beside the sender whatever the shape of the screen.
    cell->Object()->setParentItem(config->position);
    cell->Object()->setPosition({});
    cell->FlipBackground(config->isFlipBackground);
    cell->FlipIcon(config->isFlipIcon);
    if (!sound.isEmpty()) {
        Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_EFFECT, sound);
    }
    co_await Seconds(delayHide);
    // Hiding the cell is what gives it back to the pool.
    SetActive(cell->Object(), false);
    _showingPlayer.removeOne(side);
}

// A cell counts as free when it is not active in the hierarchy. A new one is made only if none is
// free, so the pool grows to the number shown at once.
EmotionCellView* EmotionPresenter::GetPooledEmotion() {
    for (EmotionCellView* cell : _pooledEmotion) {
        if (!IsActiveInHierarchy(cell->Object())) {
            SetActive(cell->Object(), true);
            return cell;
        }
    }
    auto* cell = FindComponentBelow<EmotionCellView>(Scene::Instantiate(emotionTemplate, content));
    _pooledEmotion.append(cell);
    return cell;
}

void EmotionPresenter::ResetPresent() {
    _showingPlayer.clear();
    for (EmotionCellView* cell : _pooledEmotion) {
        SetActive(cell->Object(), false);
    }
}

void ChatButton::OnCreated() {
    _button = Own<Button>();
    Listen(EventName::Server::ChatInGame, &ChatButton::OnChatResponse);
}

void ChatButton::OnChatResponse() {
    if (IsOwnEcho()) {
        // The rest starts with the server's echo, not with the tap, so a refused message costs no
        // waiting.
        StartRoutine(DeInteractableOnSeconds());
    }
}

Routine ChatButton::DeInteractableOnSeconds() {
    _button->SetAllowedBy(this, false);
    co_await Seconds(delaySeconds);
    _button->SetAllowedBy(this, true);
}

KAVO_REGISTER(EmotionData, EmotionArtSet, PresentEmotionConfig, EmotionCellView, EmotionInputPanel, EmotionPresenter,
              ChatButton)

} // namespace kavo

#include "moc_EmotionWidgets.cpp"
