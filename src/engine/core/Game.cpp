/*
 * Holds one run's objects in slots by type and drives its frames. An object is made at the first
 * `Get` for its type, and static code finds the run through the global `currentGame`. `Step` moves
 * the clock first and deletes destroyed components last.
 */
#include "engine/core/Game.h"

#include "engine/core/Random.h"
#include "engine/scene/QmlHost.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tween.h"

namespace kavo {
namespace {

Game* currentGame = nullptr;

} // namespace

Game::Game(const GameOptions& options) {
    if (currentGame) {
        qFatal("Only one game can run at a time");
    }
    // Set before the options are applied, because `Random::Seed` reaches its generator through
    // `Current`.
    currentGame = this;
    if (options.startTime) {
        Clock::SetNow(*options.startTime);
    }
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    if (options.shuffleEqualOrders) {
        Get<ComponentOrder>().Shuffle(*options.shuffleEqualOrders);
    }
}

Game::~Game() {
    _quitting = true;
    Get<Scheduler>().Clear();
    Get<Scene>().Clear();
    while (!_creationOrder.empty()) {
        const size_t slot = _creationOrder.back();
        _creationOrder.pop_back();
        // The slot is emptied before the object dies, so a destructor that asks for the same type
        // gets a fresh one, which a later turn of the loop destroys.
        std::exchange(_slots[slot], nullptr).reset();
    }
    currentGame = nullptr;
}

Game& Game::Current() {
    if (!currentGame) {
        qFatal("No game is running");
    }
    return *currentGame;
}

void Game::Step(double seconds) {
    auto& scene = Get<Scene>();
    Get<Clock>().Advance(seconds);
    scene.StartNewComponents();
    for (int steps = Get<Clock>().TakeFixedSteps(); steps > 0; --steps) {
        scene.RunPhase(FramePhase::FixedStep);
    }
    scene.RunPhase(FramePhase::Frame);
    Get<Scheduler>().Advance();
    Get<TweenPlayer>().Advance(seconds);
    QmlHost::Instance().AdvanceAnimations(seconds);
    scene.StartNewComponents();
    scene.RunPhase(FramePhase::AfterFrame);
    scene.DeleteDestroyed();
}

size_t Game::NextSlot() {
    static size_t next = 0;
    return next++;
}

void Game::Keep(size_t slot, std::shared_ptr<void> object) {
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = std::move(object);
    // The object's constructor has already run, so whatever it fetched with `Get` was recorded
    // earlier and is destroyed later.
    _creationOrder.push_back(slot);
}

} // namespace kavo
