#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QVariantMap>
#endif

// clang-format off
/// A `DefaultableDictionary<Key, Value>` field. A scene writes it as
/// `name: ({ customPairs: [[key, value], ...], defaultValue: value })`.
#define KAVO_TABLE(Key, Value, name) \
    Q_PROPERTY(QVariantMap name READ name##Source WRITE name##Load) \
    QVariantMap name##Source() const { return name.Source(); } \
    void name##Load(const QVariantMap& source) { name.Load(source, this); } \
    kavo::DV::Collection::DefaultableDictionary<Key, Value> name;
// clang-format on

namespace kavo::DV::Collection {

template <class K, class V>
struct KeyValuePair {
    K key{};
    V value{};
};

/// A small lookup table in the scene's order, with one answer for all the keys that it lacks.
template <class K, class V>
class DefaultableDictionary {
public:
    QList<KeyValuePair<K, V>> customPairs;
    V defaultValue{};

    /// The value of the first pair with that key.
    const V& GetValue(const K& key) const {
        for (const auto& pair : customPairs) {
            if (pair.key == key) {
                return pair.value;
            }
        }
        return defaultValue;
    }

    const V& operator[](const K& key) const { return GetValue(key); }

    const QVariantMap& Source() const { return _source; }

    /// Takes the table from a scene, and reports at `place` whatever has the wrong shape or type.
    void Load(const QVariantMap& source, const QObject* place) {
        _source = source;
        customPairs.clear();
        for (const auto& [field, content] : source.asKeyValueRange()) {
            if (field == "defaultValue") {
                defaultValue = Convert<V>(content, place);
            } else if (field == "customPairs") {
                for (const QVariant& entry : content.toList()) {
                    const QVariantList pair = entry.toList();
                    customPairs.append({Convert<K>(pair.value(0), place), Convert<V>(pair.value(1), place)});
                }
            } else {
                ReportFault(place, "a table has no field " + field);
            }
        }
    }

private:
    template <class T>
    static T Convert(QVariant value, const QObject* place) {
        if (!value.convert(QMetaType::fromType<T>())) {
            ReportFault(place, QString("a table entry is missing or not a %1").arg(QMetaType::fromType<T>().name()));
        }
        return value.value<T>();
    }

    QVariantMap _source;
};

} // namespace kavo::DV::Collection
