/*
 * Keeps animated body parts and lends them to hero models. The pool announces itself on the bus; a
 * model asks it for a hero's parts and later hands them back. Each part is stored under the key of
 * its drawing, and its active flag doubles as the mark that it is lent. Recalling a part only
 * deactivates it, so it keeps its parent until another model takes it.
 */
#include "heroes/model/OptimizeHeroModelPool.h"

#include "core/events/EventName.h"
#include "heroes/art/KavoGameResources.h"

namespace kavo {
namespace {

Sprite DrawingOf(const QString& key) {
    return KavoGameResources::Instance()->BodyPartSprites().GetSprite(key);
}

/// A key without its element and version: "4_1" of "452_1".
QString PlaceOf(const QString& key) {
    // The characters at index 1 and 2 are dropped: "452_1" gives "4" and "_1".
    return key.left(1) + key.mid(3);
}

} // namespace

void OptimizeHeroModelPool::OnCreated() {
    Bus::Emit(EventName::Model::HeroModelPool, this);
}

QList<OptimizeHeroModelPool::Part*> OptimizeHeroModelPool::GetBodyPartModels(qint64 heroId) {
    QList<Part*> parts;
    for (const BodyPartTemplate* source : std::as_const(bodyPartTemplates)) {
        const QString key = BodyPartInfo(source->part, QString::number(heroId)).ToString();
        if (DrawingOf(key).isEmpty()) {
            // A hero is lent whole or not at all, so the parts activated in earlier rounds go back
            // before the empty list is returned.
            RecallBodyParts(parts);
            return {};
        }
        parts.append(GetPooledBodyPart(key));
    }
    return parts;
}

void OptimizeHeroModelPool::RecallBodyParts(const QList<Part*>& parts) {
    for (const Part* part : parts) {
        SetActive(part->Object(), false);
    }
}

const BodyPartTemplate& OptimizeHeroModelPool::GetBodyPartTemplates(const QString& key) const {
    const auto found = std::ranges::find_if(bodyPartTemplates, [&](const BodyPartTemplate* source) {
        // The template's key is built without a hero id, so only the places can be compared, not
        // the full keys.
        return PlaceOf(BodyPartInfo(source->part, {}).ToString()) == PlaceOf(key);
    });
    if (found == bodyPartTemplates.end()) {
        throw std::out_of_range("no body part template for the drawing " + key.toStdString());
    }
    return **found;
}

OptimizeHeroModelPool::Part* OptimizeHeroModelPool::GetPooledBodyPart(const QString& key) {
    // One key can hold several parts, because two models of the same hero on view at once each
    // need their own.
    const QList<Part*> pooled = _pooledBodyParts.values(key);
    const auto idle = std::ranges::find_if(pooled, [](const Part* part) { return !IsActiveSelf(part->Object()); });
    Part* part = idle == pooled.end() ? CreatePooledBodyPart(key) : *idle;
    // Activation marks the part as lent, so the next request for this key passes over it.
    SetActive(part->Object(), true);
    return part;
}

OptimizeHeroModelPool::Part* OptimizeHeroModelPool::CreatePooledBodyPart(const QString& key) {
    QQuickItem* object = Scene::Instantiate(GetBodyPartTemplates(key).skeleton, Object(), false);
    auto* part = FindComponent<Part>(object);
    if (!part) {
        throw std::logic_error("a body part's template has no OptimizedSkeletonAnimationModel");
    }
    object->setObjectName(key);
    part->meshRenderer->SetSprite(DrawingOf(key));
    // OptimizeHeroModel::SetOrderPartSkeletons expects this component on each part and uses it
    // without a null check.
    Scene::AddComponent<MeshRendererReorder>(object);
    _pooledBodyParts.insert(key, part);
    return part;
}

KAVO_REGISTER(BodyPartTemplate, OptimizeHeroModelPool)

} // namespace kavo

#include "moc_OptimizeHeroModelPool.cpp"
