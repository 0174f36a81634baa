#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/text/Format.h"
#include "ui/views/CoreView.h"

namespace kavo {

/// The base of a core view's members.
class ViewMember : public Component {
    KAVO_BASE
    /// Unset, it is the nearest core view of the right type on the same or an enclosing object.
    KAVO_OPTIONAL_REF(Component, coreView)

protected:
    void ShowDefault() {}
};

/// A member that writes a label.
class TextMember : public ViewMember {
    KAVO_BASE
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, defaultString)

protected:
    void ShowDefault() { text->SetText(defaultString); }

    template <class... Values>
    void Show(const Values&... values) {
        text->SetText(Format(textFormat, values...));
    }
};

/// A member that chooses a picture's sprite.
class ImageMember : public ViewMember {
    KAVO_BASE
    KAVO_REF(Picture, image)
    KAVO_FIELD(QString, defaultSprite)

protected:
    void ShowDefault() { Show(defaultSprite); }
    void Show(const Sprite& sprite) { image->SetSprite(sprite); }
};

/// A member that shows or hides its own object.
class ActiveMember : public ViewMember {
    KAVO_BASE
    KAVO_FIELD(bool, activeDefault)

protected:
    void ShowDefault() { Show(activeDefault); }
    void Show(bool active) { SetActive(Object(), active); }
};

/// Makes one of the bases above a member of `Core`. A named member adds `UpdateView`, usually one call to `Show`.
template <class Core, class Base = ViewMember>
class MemberOf : public Base, public IMemberView<typename Core::Record> {
public:
    void UpdateDefault() override { Base::ShowDefault(); }

    /// Members register before ordinary components are created, which may show a record at once.
    int ExecutionOrder() const override { return -200; }

protected:
    Core* CoreOfMember() const {
        return this->coreView ? dynamic_cast<Core*>(this->coreView) : FindComponentAbove<Core>(this->Object());
    }

    void Validate() override {
        if (!CoreOfMember()) {
            ReportFault(this, QString("there is no %1 for this member").arg(Core::staticMetaObject.className()));
        }
    }

    void OnCreated() override {
        if (Core* core = CoreOfMember()) {
            core->AddCallBackUpdateView(this);
        }
    }
};

/// A member that switches its own object by whether there is a record at all.
class PresenceMember : public ActiveMember {
    KAVO_BASE
    KAVO_FIELD(bool, activeWhenUpdateView, true)
};

template <class Core>
class ActiveSetterOf : public MemberOf<Core, PresenceMember> {
public:
    void UpdateView(const typename Core::Record& /*data*/) override { this->Show(this->activeWhenUpdateView); }
};

} // namespace kavo
