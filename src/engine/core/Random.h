#pragma once

#include "engine/core/Game.h"

#include <QRandomGenerator>

namespace kavo {

/// The run's source of chance, which a test seeds. Not for secrets.
class Random {
public:
    static void Seed(quint32 seed) { Generator().seed(seed); }

    /// A whole number from 0 up to, but not including, `count`; 0 when there is nothing to choose from.
    static int Below(qsizetype count) { return count > 0 ? Generator().bounded(static_cast<int>(count)) : 0; }
    static double Between(double low, double high) { return low + Generator().generateDouble() * (high - low); }

    static QRandomGenerator& Generator() { return PerGame<Random>()._generator; }

private:
    QRandomGenerator _generator = QRandomGenerator::securelySeeded();
};

} // namespace kavo
