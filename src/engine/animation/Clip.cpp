/*
 * Turns a scene's key lists into typed keys once, at validation, and later finds the keys around a
 * given time to write a blended or switched value to the target property.
 */
#include "engine/animation/Clip.h"

namespace kavo {

void Keyframes::Validate() {
    _property = QQmlProperty(target, property);
    if (!_property.isWritable()) {
        ReportFault(this, "the target has no writable property " + property);
        return;
    }
    _restValue = _property.read();
    for (const QVariant& entry : std::as_const(keys)) {
        const QVariantList key = entry.toList();
        // `Duration()` is the time of the last key taken so far. Equal times therefore pass; an
        // earlier one ends the reading, and the keys before it stay.
        if (key.size() < 2 || key[0].toDouble() < Duration()) {
            ReportFault(this, "keys are [seconds, value] in rising order");
            return;
        }
        _keys.append({key[0].toDouble(), key[1], key.size() > 2 ? static_cast<Ease>(key[2].toInt()) : ease});
    }
}

void Keyframes::Apply(double time) const {
    if (_keys.isEmpty()) {
        return;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    // Before the first key, that key's value holds. Between keys at 1 and 3 seconds, time 2 gives
    // a progress of 0.5 before easing.
    const Key& last = next == _keys.begin() ? *next : *std::prev(next);
    if (next == _keys.begin() || next == _keys.end() || _property.propertyType() != QMetaType::Double) {
        _property.write(last.value);
        return;
    }
    const double progress = next->curve.valueForProgress((time - last.time) / (next->time - last.time));
    _property.write(std::lerp(last.value.toDouble(), next->value.toDouble(), progress));
}

double Clip::Duration() const {
    double duration = 0;
    for (const Keyframes* track : keyframes) {
        duration = std::max(duration, track->Duration());
    }
    for (const Cue* cue : cues) {
        duration = std::max(duration, cue->time);
    }
    return duration;
}

KAVO_REGISTER(Keyframes, Cue, Clip)

} // namespace kavo

#include "moc_Clip.cpp"
