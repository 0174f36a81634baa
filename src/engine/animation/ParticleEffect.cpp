/*
 * Makes its pictures once and reuses them for every later burst or stream. Launching draws a
 * particle's random origin, velocity and spin; from then on only its age changes. Position, turn,
 * size and opacity are worked out afresh from that age, so frames that are not shown lose nothing.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/graphics/Picture.h"
#include "engine/time/Clock.h"

#include <QLineF>

namespace kavo {

void ParticleEffect::Validate() {
    if (sprites.isEmpty() || lifetime <= 0) {
        ReportFault(this, "particles need sprites and a lifetime");
        // With a count of 0, `Play` never takes a remainder by the empty sprite list.
        count = 0;
    }
}

void ParticleEffect::OnCreated() {
    Each(FramePhase::Frame, &ParticleEffect::Advance);
}

void ParticleEffect::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleEffect::Play() {
    while (_particles.size() < count) {
        auto* picture = new Picture(Object());
        picture->setSize({particleSize, particleSize});
        picture->SetSprite(sprites[_particles.size() % sprites.size()]);
        _particles.append({picture});
    }
    for (int i = 0; i < count; ++i) {
        Launch(_particles[i]);
        // A stream staggers its particles over one lifetime: with a lifetime of 0.8 and 4
        // particles the ages start at 0, -0.2, -0.4 and -0.6.
        _particles[i].age = loop ? -lifetime * i / count : 0;
        Show(_particles[i]);
    }
    _playing = true;
}

void ParticleEffect::Stop() {
    _playing = false;
    for (const Particle& particle : std::as_const(_particles)) {
        particle.picture->setVisible(false);
    }
}

void ParticleEffect::Advance() {
    if (!_playing) {
        return;
    }
    const bool shows = !ambient || Clock::IsPaceStep(Clock::AmbientPace);
    for (Particle& particle : _particles) {
        particle.age += Clock::DeltaTime();
        if (particle.age >= lifetime) {
            if (!loop) {
                // Particles of a burst all start at age 0, so the first to expire ends it for all.
                Stop();
                return;
            }
            Launch(particle);
            // The overshoot carries into the next life, 0.83 becoming 0.03 for a lifetime of 0.8,
            // which keeps the stagger even.
            particle.age = std::fmod(particle.age, lifetime);
        }
        if (shows) {
            Show(particle);
        }
    }
}

void ParticleEffect::Launch(Particle& particle) const {
    // The spread is halved to lie on both sides: direction 90 and spread 60 give angles from 60 to
    // 120.
    const qreal angle = direction + Random::Between(-spread, spread) / 2;
    particle.origin = {Random::Between(0, Object()->width()), Random::Between(0, Object()->height())};
    particle.velocity = QLineF::fromPolar(speed * Random::Between(0.5, 1), angle).p2();
    particle.spin = Random::Between(-spin, spin);
}

void ParticleEffect::Show(const Particle& particle) const {
    const double age = particle.age;
    const double lived = age / lifetime;
    const QPointF centre = particle.origin + particle.velocity * age + QPointF(0, gravity * age * age / 2);
    particle.picture->setVisible(age >= 0);
    particle.picture->setPosition(centre - QPointF(particleSize, particleSize) / 2);
    particle.picture->setRotation(particle.spin * age);
    // It pops up in the first fifth of its life and fades in the last third.
    particle.picture->setScale(std::clamp(lived * 5, 0.0, 1.0));
    particle.picture->setOpacity(std::clamp((1 - lived) * 3, 0.0, 1.0));
}

KAVO_REGISTER(ParticleEffect)

} // namespace kavo

#include "moc_ParticleEffect.cpp"
