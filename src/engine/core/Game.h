#pragma once

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

namespace kavo {

/// What a run takes from its host. A test fixes all of it, so that the run repeats exactly.
struct GameOptions {
    /// When set, the wall clock starts here and moves only with the frames.
    std::optional<QDateTime> startTime;
    std::optional<quint32> seed;
    /// When set, components that share an execution order are called in an order drawn from this seed at every
    /// activation instead of in tree order, so that a scene which needs an order that it does not declare fails.
    std::optional<quint32> shuffleEqualOrders;
};

/// One run of the client. It owns the scene and all that is reached statically, so nothing mutable outlives it.
class Game {
public:
    explicit Game(const GameOptions& options = {});
    ~Game();
    Q_DISABLE_COPY_MOVE(Game)

    static Game& Current();

    /// Plays one frame that lasts `seconds`.
    void Step(double seconds);

    /// True while the run is being taken down.
    bool IsQuitting() const { return _quitting; }

    template <class T>
    T& Get() {
        static const size_t slot = NextSlot();
        if (slot >= _slots.size() || !_slots[slot]) {
            Keep(slot, std::make_shared<T>());
        }
        return *static_cast<T*>(_slots[slot].get());
    }

private:
    static size_t NextSlot();
    void Keep(size_t slot, std::shared_ptr<void> object);

    std::vector<std::shared_ptr<void>> _slots;
    std::vector<size_t> _creationOrder;
    bool _quitting = false;
};

/// The current run's one `T`, made at first use and destroyed with the run: what other code would keep in a static.
template <class T>
T& PerGame() {
    return Game::Current().Get<T>();
}

} // namespace kavo
