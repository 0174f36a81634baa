/*
 * Answers the bus events that show and hide hero models. A show request takes a model from a
 * shared list, or creates one when none is idle, then places, orders and scales it. A hide event
 * or a disconnect deactivates the whole list, but the models stay in it for later requests. While
 * a hide runs, a flag on the bus holds back new requests.
 */
#include "heroes/model/HeroModelPoolEventHandler.h"

#include "core/events/EventName.h"
#include "engine/core/Game.h"
#include "engine/world/Camera.h"
#include "heroes/model/ShowHeroModelRequest.h"

namespace kavo {

QList<OptimizeHeroModel*>& HeroModelPoolEventHandler::PooledHeroModels() {
    return PerGame<QList<OptimizeHeroModel*>>();
}

// The first model with this id answers, idle ones included. Reuse gives a model a new id, so a
// hero shown earlier may have no model left and then yields the origin.
QPointF HeroModelPoolEventHandler::GetHandPositionHeroModel(qint64 heroId) {
    const auto model = std::ranges::find(PooledHeroModels(), heroId, &OptimizeHeroModel::HeroID);
    return model == PooledHeroModels().end() ? QPointF() : (*model)->HandPosition();
}

void HeroModelPoolEventHandler::OnCreated() {
    Bus::SetData(EventName::Model::HidingAllModels, false);
    Listen(EventName::Model::ShowHeroModel, [this] { StartRoutine(Show()); });
    Listen(EventName::Model::HideAllModels, HideAll);
    Listen(EventName::Server::Disconnect, HideAll);
}

Routine HeroModelPoolEventHandler::Show() {
    constexpr double RetrySeconds = 0.25;
    // A request that arrives during HideAll waits in steps of 0.25 seconds, because the same pass
    // could otherwise switch off the model it takes.
    while (Bus::DataOr<bool>(EventName::Model::HidingAllModels)) {
        co_await Seconds(RetrySeconds);
    }
    const auto request = Bus::DataOr<ShowHeroModelRequest>(EventName::Model::ShowHeroModel);
    // The model must be taken first: it borrows its parts on activation, and the order and scale
    // below act on the parts it holds.
    OptimizeHeroModel& model = TakeModel(request.heroId);
    SetWorldPosition(model.Object(), request.position);
    model.SetOrderPartSkeletons(request.addOrderInLayer);
    // A negative x scale mirrors the model: a scale of (0.5, 0.5) with isFlip becomes (-0.5, 0.5).
    model.SetScalePartSkeletons(request.isFlip ? -request.scale.x() : request.scale.x(), request.scale.y());
}

void HeroModelPoolEventHandler::HideAll() {
    Bus::SetData(EventName::Model::HidingAllModels, true);
    // The loop runs over a copy, so the pool may change during a deactivation without breaking the
    // iteration.
    for (const OptimizeHeroModel* model : QList(PooledHeroModels())) {
        SetActive(model->Object(), false);
    }
    Bus::SetData(EventName::Model::HidingAllModels, false);
}

OptimizeHeroModel& HeroModelPoolEventHandler::TakeModel(qint64 heroId) {
    auto& models = PooledHeroModels();
    const auto isIdle = [](const OptimizeHeroModel* model) { return !model->IsActiveAndEnabled(); };
    auto idle = std::ranges::find_if(
        models, [&](const OptimizeHeroModel* model) { return model->HeroID() == heroId && isIdle(model); });
    // A model takes its parts when it is shown, so an idle one of another hero serves as well: the pool grows only
    // with the heroes on view at once, not with every opponent ever met.
    if (idle == models.end()) {
        idle = std::ranges::find_if(models, isIdle);
    }
    OptimizeHeroModel* model = idle == models.end() ? nullptr : *idle;
    if (model) {
        // An inactive model only stores the id here; the activation below then changes its skin
        // once.
        model->SetHeroID(heroId);
    } else {
        model = FindComponent<OptimizeHeroModel>(Scene::Instantiate(heroModelTemplate, Object(), false));
        if (!model) {
            throw std::logic_error("the model template has no OptimizeHeroModel");
        }
        model->SetHeroID(heroId);
        models.append(model);
    }
    SetActive(model->Object(), true);
    return *model;
}

KAVO_REGISTER(HeroModelPoolEventHandler)

} // namespace kavo

#include "moc_HeroModelPoolEventHandler.cpp"
