#pragma once

#include "heroes/art/BodyPartInfo.h"
#include "heroes/model/PartSkeleton.h"

namespace kavo {

/// The skeleton that all drawings of one body part share.
class BodyPartTemplate : public SceneData {
    KAVO_DATA
    Q_CLASSINFO("DefaultProperty", "skeleton")
    KAVO_FIELD(PartID, part)
    KAVO_REF(QQmlComponent, skeleton)
};

/// Lends out animated body parts. A part is made when no idle one has its key, and kept for the run.
class OptimizeHeroModelPool : public Component {
    KAVO_COMPONENT
    /// In the order in which a model holds its parts.
    KAVO_LIST(BodyPartTemplate, bodyPartTemplates)

    using Part = OptimizedSkeletonAnimationModel;

    /// The hero's parts, activated; none when one of them has no drawing.
    QList<Part*> GetBodyPartModels(qint64 heroId);
    static void RecallBodyParts(const QList<Part*>& parts);
    /// The template for the slot and side that a drawing's key names.
    const BodyPartTemplate& GetBodyPartTemplates(const QString& key) const;

private:
    void OnCreated() override;
    Part* GetPooledBodyPart(const QString& key);
    Part* CreatePooledBodyPart(const QString& key);

    QMultiHash<QString, Part*> _pooledBodyParts;
};

} // namespace kavo
