/*
 * Carries out screen requests for one frame. The listener hands over requests from the bus, and
 * the frame finds or creates the screen and holds it in _createdUis, sorted by layer, which is
 * also the stacking order. Opened screens that are not marked keep stand in _byUse as well. Making
 * a screen schedules a pass over that second list, which destroys closed screens opened longest
 * ago. A screen must leave both lists when its object is destroyed, or a dangling pointer would
 * stay behind.
 */
#include "ui/flow/UIFrame2.h"

#include "core/events/EventName.h"
#include "ui/flow/ActiveUIs.h"
#include "ui/flow/UIListExtension.h"

namespace kavo {

void UIFrame2::OnCreated() {
    Listen(EventName::Client::PlayerChanged, &UIFrame2::LetGoOfClosed);
}

void UIFrame2::Request(const UIRequest& request) {
    switch (request.action) {
    case UIAction::Unset:
        break;
    case UIAction::Open:
        if (UIObject* screen = GetOrCreate(request.id)) {
            Used(screen);
            screen->Open(request);
        }
        break;
    case UIAction::OpenNew: {
        // A closed copy is used first, so another is made only when all copies with this id are
        // showing, or none exists.
        UIObject* spare = UIListExtension::GetUINotActive(_createdUis, request.id);
        if (UIObject* screen = spare ? spare : Create(request.id)) {
            Used(screen);
            screen->Open(request);
        }
        break;
    }
    case UIAction::Close:
        // For All, haveAnimation is ignored and the screens disappear at once.
        request.id == UIId::All ? CloseAll() : Close(request.id, request.haveAnimation);
        break;
    case UIAction::Switch:
        Switch(request);
        break;
    case UIAction::New:
        Create(request.id);
        break;
    case UIAction::Destroy:
        Destroy(request.id);
        break;
    }
}

UIObject* UIFrame2::Create(UIId id) {
    const QList<UIConfig*>& configs = setting->uiConfigs;
    const auto config = std::ranges::find(configs, id, &UIConfig::uiId);
    if (config == configs.end()) {
        return nullptr;
    }
    LetGoOfUnusedSoon();
    QQuickItem* object = Scene::Instantiate((*config)->SceneName(), Object(), false);
    auto* screen = FindComponent<UIObject>(object);
    if (!screen) {
        ReportFault(*config, "no screen with a UIObject on its root was made for " + EnumName(id));
        return nullptr;
    }
    // The layer is the index in uiConfigs, and Used relies on that to find the screen's setting
    // again.
    screen->Identify(id, (*config)->type, config - configs.begin());

    // Finds the first screen of a higher layer, so copies of one layer stay in the order they were
    // made: with layers 0, 2, 2, 5, a new 2 goes to index 3, before the 5, and a new 6 goes to the
    // end.
    const auto above = std::ranges::upper_bound(std::as_const(_createdUis), screen->Layer(), {}, &UIObject::Layer);
    const qsizetype index = above - _createdUis.cbegin();
    // Placed before the screen above it, since screens let go of are still children until the frame ends.
    if (above != _createdUis.cend()) {
        object->stackBefore((*above)->Object());
    }
    _createdUis.insert(index, screen);
    return screen;
}

UIObject* UIFrame2::GetOrCreate(UIId id) {
    UIObject* screen = UIListExtension::GetUI(_createdUis, id);
    return screen ? screen : Create(id);
}

void UIFrame2::Close(UIId id, bool haveAnimation) {
    for (UIObject* screen : UIListExtension::GetActiveUIs(_createdUis, id)) {
        screen->Close(haveAnimation);
        // A screen stays active while its closing animation plays, so targets that led back to
        // this id would recurse without end.
        for (const UIId used : screen->UseScreens()) {
            Close(used, haveAnimation);
        }
    }
}

void UIFrame2::CloseAll() {
    // A copy: a screen that is disabled may have another created.
    for (const UIObject* screen : QList(_createdUis)) {
        if (UIListExtension::IsActive(screen)) {
            // This bypasses UIObject::Close, so no animation plays and no requests go out for used
            // screens.
            SetActive(screen->Object(), false);
            ActiveUIs::Remove(screen->Id());
        }
    }
}

void UIFrame2::Switch(const UIRequest& request) {
    UIObject* screen = GetOrCreate(request.id);
    if (!screen) {
        return;
    }
    Used(screen);
    // The requested screen can be among these: if it is open already, it is hidden with the others
    // and then opened afresh.
    const auto replaced = UIListExtension::GetHidedOnSwitchUIs(_createdUis, screen->Type());
    // The ids leave the active list before the first screen is hidden, so code that runs on hiding
    // does not find the replaced screens listed as open.
    for (const UIObject* other : replaced) {
        ActiveUIs::Remove(other->Id());
    }
    for (UIObject* other : replaced) {
        other->Hide();
    }
    screen->Open(request);
}

void UIFrame2::Destroy(UIId id) {
    ActiveUIs::Remove(id);
    // Takes all copies with this id, open or closed, and plays no closing animation.
    for (UIObject* screen : UIListExtension::GetUIs(_createdUis, id)) {
        _createdUis.removeOne(screen);
        _byUse.removeOne(screen);
        Scene::Destroy(screen->Object());
    }
}

void UIFrame2::Used(UIObject* screen) {
    // Only a screen that was opened may be let go of: one made only to be ready stays, as does one its setting keeps.
    if (!setting->uiConfigs.at(screen->Layer())->keep) {
        // Moves the screen to the end, the most recent place; removing it first keeps it listed
        // once.
        _byUse.removeOne(screen);
        _byUse.append(screen);
    }
}

void UIFrame2::LetGoOfUnusedSoon() {
    // Not in the frame that draws the new screen first: tearing down an old one would hold up its opening.
    constexpr double Delay = 0.05;
    // Screens made within the delay share one pass. The flag is cleared before the pass runs, so a
    // screen made during it can schedule the next.
    if (!std::exchange(_lettingGo, true)) {
        Scheduler::After(this, Delay, [this] {
            _lettingGo = false;
            LetGoOfUnused();
        });
    }
}

void UIFrame2::LetGoOfUnused() {
    // Counts closed screens from the most recently opened back. With keepClosed at 4 and six
    // closed screens, the last four stay and the two oldest are candidates. Open screens use up no
    // place, as the test below skips the count for them.
    int kept = 0;
    std::optional<QSet<const QObject*>> waiting;
    for (qsizetype i = _byUse.size() - 1; i >= 0; --i) {
        UIObject* screen = _byUse[i];
        if (UIListExtension::IsActive(screen) || kept++ < keepClosed) {
            continue;
        }
        // Fetched when the first candidate turns up, then shared by the rest of the pass.
        if (!waiting) {
            waiting = Scheduler::WaitingOwners();
        }
        const QList<Component*> components = ComponentsBelow(screen->Object());
        if (std::ranges::none_of(components,
                                 [&](const Component* component) { return waiting->contains(component); })) {
            _createdUis.removeOne(screen);
            // Going backwards, a removal shifts only entries that have been visited already.
            _byUse.removeAt(i);
            Scene::Destroy(screen->Object());
        }
    }
}

void UIFrame2::LetGoOfClosed() {
    // A copy: destroying a screen disables the components below it, which may ask for screens of their own.
    for (UIObject* screen : QList(_createdUis)) {
        if (!UIListExtension::IsActive(screen)) {
            _createdUis.removeOne(screen);
            _byUse.removeOne(screen);
            Scene::Destroy(screen->Object());
        }
    }
}

void RequestUIEventListener::OnCreated() {
    Listen(EventName::UI::RequestScreen, [this] {
        // The request is read from the bus at the moment of hearing, which is why
        // UIRequest::SendRequest puts an outer request back after a nested one.
        if (const auto request = Bus::Data<UIRequest>(EventName::UI::RequestScreen)) {
            frame->Request(*request);
        }
    });
}

KAVO_REGISTER(UIConfig, UIFrameSetting, UIFrame2, RequestUIEventListener)

} // namespace kavo

#include "moc_UIFrame2.cpp"
