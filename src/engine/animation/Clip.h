#pragma once

#include "engine/scene/SceneData.h"
#include "engine/tween/Tween.h"

#ifndef Q_MOC_RUN
#include <QQmlProperty>
#endif

namespace kavo {

/// One property of one object over time. Numbers glide from key to key; other values switch at their key.
class Keyframes : public SceneData {
    KAVO_DATA
    KAVO_REF(QObject, target)
    KAVO_FIELD(QString, property)
    /// `[seconds, value]` or `[seconds, value, ease]`, in rising order; the ease leads up to its key.
    KAVO_FIELD(QVariantList, keys)
    KAVO_FIELD(Ease, ease, Ease::InOutSine)

public:
    double Duration() const { return _keys.isEmpty() ? 0 : _keys.last().time; }
    void Apply(double time) const;
    /// Puts back what the property held when the scene loaded.
    void Rest() const { _property.write(_restValue); }

private:
    struct Key {
        double time;
        QVariant value;
        QEasingCurve curve;
    };

    void Validate() override;

    QQmlProperty _property;
    QVariant _restValue;
    QList<Key> _keys;
};

/// A moment of a clip at which something else happens, such as a sound.
class Cue : public SceneData {
    KAVO_DATA
    KAVO_FIELD(double, time)

signals:
    void reached();
};

/// A named animation: the keyframes written in its braces, and its cues.
class Clip : public SceneData {
    KAVO_DATA
    Q_CLASSINFO("DefaultProperty", "keyframes")
    KAVO_FIELD(QString, name)
    KAVO_LIST(Keyframes, keyframes)
    KAVO_LIST(Cue, cues)

public:
    /// Up to the last key or cue.
    double Duration() const;
};

} // namespace kavo
