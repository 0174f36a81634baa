/*
 * Instantiates decoration templates and switches the instances on and off by id as bus events
 * arrive. ResourcesManager makes its set at creation and matches it against the list in the
 * current theme, while DecorPool waits for a request and matches a single id. DecorUser knows
 * neither: it emits its id when enabled and Hide when disabled.
 */
#include "core/themes/Decorations.h"

#include "core/events/EventName.h"

namespace kavo {

namespace {

// A template without a DecoObject is reported and left out, so the list holds no null but may be
// shorter than the templates.
QList<DecoObject*> CreateHidden(const QList<QQmlComponent*>& templates, const Component* owner) {
    QList<DecoObject*> decorations;
    for (QQmlComponent* source : templates) {
        if (auto* decoration = FindComponent<DecoObject>(Scene::Instantiate(source, owner->Object(), false))) {
            decorations.append(decoration);
        } else {
            ReportFault(owner, "a decoration needs a DecoObject on its root");
        }
    }
    return decorations;
}

} // namespace

void ResourcesManager::OnCreated() {
    Listen(EventName::WidgetEvent::CHANGE_THEME, &ResourcesManager::OnChaneTheme);
    s_decoInstances = CreateHidden(decoTemplates, this);
}

void ResourcesManager::OnChaneTheme() {
    const Theme* theme = Theme::Current();
    for (const DecoObject* decoration : std::as_const(s_decoInstances)) {
        // Without a current theme the condition is false for all of them, which hides the whole
        // set.
        SetActive(decoration->Object(), theme && theme->decoIds.contains(static_cast<int>(decoration->decoObjectId)));
    }
}

void DecorPool::OnCreated() {
    Listen(EventName::UI::Select<DecoObjectId>(), &DecorPool::OnDecorSelect);
}

void DecorPool::OnDecorSelect() {
    const auto selected = Bus::DataOr(EventName::UI::Select<DecoObjectId>(), DecoObjectId::None);
    // None also stands for a missing selection, and leaves what is shown as it is.
    if (selected == DecoObjectId::None) {
        return;
    }
    // Hide does not fill an empty pool, since nothing is showing yet.
    if (_decoObjects.isEmpty() && selected != DecoObjectId::Hide) {
        // A template tells its id only once it is instantiated, so the first request makes them all.
        _decoObjects = CreateHidden(decoObjects, this);
    }
    for (const DecoObject* decoration : std::as_const(_decoObjects)) {
        SetActive(decoration->Object(), decoration->decoObjectId == selected);
    }
}

void DecorUser::OnEnabled() {
    Bus::Emit(EventName::UI::Select<DecoObjectId>(), decorID);
}

void DecorUser::OnDisabled() {
    Bus::Emit(EventName::UI::Select<DecoObjectId>(), DecoObjectId::Hide);
}

KAVO_REGISTER(DecoObject, ResourcesManager, DecorPool, DecorUser)

} // namespace kavo

#include "moc_Decorations.cpp"
