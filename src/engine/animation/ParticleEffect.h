#pragma once

#include "engine/scene/Component.h"

namespace kavo {

class Picture;

/// Throws small pictures from random points of its object: once as a burst, or as a steady stream.
class ParticleEffect : public Component {
    KAVO_COMPONENT
    /// The particles take these in turn.
    KAVO_FIELD(QStringList, sprites)
    KAVO_FIELD(int, count, 12)
    KAVO_FIELD(qreal, particleSize, 32)
    KAVO_FIELD(double, lifetime, 0.8)
    /// Pixels a second for the fastest; the slowest has half of it.
    KAVO_FIELD(qreal, speed, 240)
    /// Degrees anticlockwise from the right, and the width of the fan around that.
    KAVO_FIELD(qreal, direction, 90)
    KAVO_FIELD(qreal, spread, 360)
    KAVO_FIELD(qreal, gravity)
    /// The most degrees a second by which a particle turns.
    KAVO_FIELD(qreal, spin, 180)
    KAVO_FIELD(bool, loop)
    /// Shows the particles where they have got to at the clock's ambient pace rather than at every frame, in the same
    /// frames as all other slow ambient motion, so that a screen at rest is drawn again only then.
    KAVO_FIELD(bool, ambient)
    KAVO_FIELD(bool, playOnEnable, true)
    KAVO_ACTION(play, Play)
    KAVO_ACTION(stop, Stop)

public:
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    struct Particle {
        Picture* picture;
        QPointF origin;
        QPointF velocity;
        qreal spin = 0;
        /// Negative while it waits for its turn in a stream.
        double age = 0;
    };

    void Validate() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Advance();
    void Launch(Particle& particle) const;
    void Show(const Particle& particle) const;

    QList<Particle> _particles;
    bool _playing = false;
};

} // namespace kavo
