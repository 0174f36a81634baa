#include "heroes/model/OptimizeHeroModelPool.h"

#include "core/events/EventName.h"
#include "heroes/art/KavoGameResources.h"

namespace kavo {
namespace {

Sprite DrawingOf(const QString& key) {
    return KavoGameResources::Instance()->BodyPartSprites().GetSprite(key);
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
            RecallBodyParts(parts);
            return {};
        }
        parts.append(GetPooledBodyPart(*source, key));
    }
    return parts;
}

void OptimizeHeroModelPool::RecallBodyParts(const QList<Part*>& parts) {
    for (const Part* part : parts) {
        SetActive(part->Object(), false);
    }
}

OptimizeHeroModelPool::Part* OptimizeHeroModelPool::GetPooledBodyPart(const BodyPartTemplate& source,
                                                                      const QString& key) {
    const QList<Part*> pooled = _pooledBodyParts.values(key);
    const auto idle = std::ranges::find_if(pooled, [](const Part* part) { return !IsActiveSelf(part->Object()); });
    Part* part = idle == pooled.end() ? CreatePooledBodyPart(source, key) : *idle;
    SetActive(part->Object(), true);
    return part;
}

OptimizeHeroModelPool::Part* OptimizeHeroModelPool::CreatePooledBodyPart(const BodyPartTemplate& source,
                                                                         const QString& key) {
    QQuickItem* object = Scene::Instantiate(source.skeleton, Object(), false);
    auto* part = FindComponent<Part>(object);
    if (!part) {
        throw std::logic_error("a body part's template has no OptimizedSkeletonAnimationModel");
    }
    object->setObjectName(key);
    part->meshRenderer->SetSprite(DrawingOf(key));
    Scene::AddComponent<MeshRendererReorder>(object);
    _pooledBodyParts.insert(key, part);
    return part;
}

KAVO_REGISTER(BodyPartTemplate, OptimizeHeroModelPool)

} // namespace kavo

#include "moc_OptimizeHeroModelPool.cpp"
