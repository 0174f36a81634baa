#pragma once

#include <QObject>

namespace kavo {

/// The player's energy from one login to the next. It follows the server's pushes, pays for PvE battles, and
/// announces every change as "update_energy" with a `const EnergyInfo*` as the data.
class EnergyInfo : public QObject {
public:
    EnergyInfo();

    int Level() const { return _level; }
    int Current() const { return _current; }
    int Capacity() const { return _capacity; }
    /// Also takes the level's capacity from the game configuration.
    void SetLevel(int level);
    void SetCurrent(int current);
    void SetCapacity(int capacity);

    bool IsMaxCapacity() const { return _current >= _capacity; }
    /// By the star of the main hero; 0 without one.
    static int EnergyNeedForBattle();
    bool CanPlayPVE() const { return _current >= EnergyNeedForBattle(); }
    /// Pays for a battle that the server started; the energy never goes below 0.
    void Sub(int value);

private:
    void OnUpdateEnergy();
    void OnStartGame();
    void Announce() const;

    int _level = 0;
    int _current = 0;
    int _capacity = 0;
};

} // namespace kavo
