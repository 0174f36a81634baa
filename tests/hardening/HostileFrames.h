#pragma once

#include <QJsonValue>
#include <QMultiHash>
#include <QStringList>

#include <random>

namespace kavo {

/// Makes what a broken or malicious game server could send: for each command id, its data absent, null, mistyped,
/// empty, huge or mutated from a real reply, refusals, repeats, bursts out of order, and bytes that are not JSON.
/// The same seed gives the same frames.
class HostileFrames {
public:
    /// `samples` are real replies' data by command id; `words` are texts worth trying (error texts, keys).
    HostileFrames(quint32 seed, QStringList ids, QMultiHash<QString, QJsonValue> samples, QStringList words);

    /// The next frames to deliver, in that order: usually one, several for a repeat or a burst.
    QList<QByteArray> Next();

    /// Any value, built from the samples' shapes and the words; used for REST and chain answers too.
    QJsonValue AnyValue(int depth = 0);
    /// Bytes that are not one JSON text.
    QByteArray NotJson();

private:
    int Below(qsizetype count) {
        return count > 0 ? std::uniform_int_distribution<int>(0, int(count) - 1)(_random) : 0;
    }
    bool Chance(double share) { return std::bernoulli_distribution(share)(_random); }
    QString AnyId();
    QString AnyText();
    QJsonValue AnyNumber();
    QJsonValue SampleOf(const QString& id);
    QJsonValue Mutate(const QJsonValue& value, int depth = 0);
    QJsonValue Huge();
    QByteArray Frame(const QString& id);

    std::mt19937 _random;
    QStringList _ids;
    QMultiHash<QString, QJsonValue> _samples;
    QStringList _words;
    QByteArray _last;
};

} // namespace kavo
