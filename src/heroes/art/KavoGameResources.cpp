/*
 * Looks up body part sprites through a cache and creates the portrait generator on first use.
 */
#include "heroes/art/KavoGameResources.h"

#include "heroes/art/HeroIconGenerator.h"

namespace kavo {

Sprite BodyPartResources::GetSprite(const QString& fileName) {
    // Testing for the key rather than for an empty sprite means a drawing that isn't found is
    // looked up only once too.
    if (!_spriteDic.contains(fileName)) {
        _spriteDic.insert(fileName, bodyPartArtSet->GetArt(fileName));
    }
    return _spriteDic.value(fileName);
}

HeroIconGenerator& KavoGameResources::HeroIcon() {
    if (!_heroIcon) {
        _heroIcon = Scene::Instantiate(resourcesConfig->heroIcon, Object());
    }
    // Searched for on each call; a template without the component throws instead of yielding a
    // null reference.
    auto* generator = FindComponent<HeroIconGenerator>(_heroIcon);
    if (!generator) {
        throw std::logic_error("the portrait template has no HeroIconGenerator");
    }
    return *generator;
}

KAVO_REGISTER(BodyPartResources, KavoGameResourcesConfig, KavoGameResources)

} // namespace kavo

#include "moc_KavoGameResources.cpp"
