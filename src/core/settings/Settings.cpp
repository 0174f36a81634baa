/*
 * Keeps one `Settings` per game, which `Apply` replaces as a whole before it hands the
 * certificates of a given `caFile` to `Tls`.
 */
#include "core/settings/Settings.h"

#include "engine/core/Game.h"
#include "engine/net/Tls.h"

namespace kavo {

const Settings& Settings::Current() {
    return PerGame<Settings>();
}

void Settings::Apply(const Settings& settings) {
    PerGame<Settings>() = settings;
    if (!settings.caFile.isEmpty()) {
        Tls::Trust(Tls::ReadCertificates(settings.caFile));
    }
}

} // namespace kavo
