#pragma once

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

namespace kavo::sandbox {

/// Repeatable chance: one seed and topic give the same throws on every machine, whatever else was thrown.
class Dice {
public:
    Dice(quint32 seed, const QString& topic)
        : _generator(seed ^ qFromLittleEndian<quint32>(
                                QCryptographicHash::hash(topic.toUtf8(), QCryptographicHash::Sha256).constData())) {}

    int Between(int lowest, int highest) { return _generator.bounded(lowest, highest + 1); }
    bool Chance(double probability) { return _generator.generateDouble() < probability; }

    template <typename Range>
    auto Pick(const Range& range) {
        return range[Between(0, static_cast<int>(std::size(range)) - 1)];
    }

    /// Picks a row by its `rate`; the rates add up to one.
    template <typename Range>
    auto PickByRate(const Range& rows) {
        double rest = _generator.generateDouble();
        for (const auto& row : rows) {
            rest -= row.rate;
            if (rest < 0) {
                return row;
            }
        }
        return rows.back();
    }

    template <typename T>
    void Shuffle(QList<T>& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            list.swapItemsAt(last, Between(0, last));
        }
    }

    QString Hex(int digits) {
        QString text = "0x";
        for (int i = 0; i < digits; ++i) {
            text += QString::number(Between(0, 15), 16);
        }
        return text;
    }

    QString Address() { return Hex(40); }

private:
    QRandomGenerator _generator;
};

} // namespace kavo::sandbox
