#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroEnums.h"
#endif

namespace kavo {

/// How many heroes the picker lists in the present mode.
class TotalHeroesText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, contentText)
    /// While nobody is logged in.
    KAVO_FIELD(QString, contentDefault)

    void UpdateView();

private:
    void OnCreated() override;
    void OnEnabled() override;

    SelectHeroMode _selectHeroMode = SelectHeroMode::None;
};

/// Says so when the picker lists nobody. It shows and hides `text`, and stays on itself, so that it comes back when
/// the list is empty again.
class EmptyHeroListText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, emptyHeroListString)

private:
    void OnEnabled() override;
    void OnModeChanged();
    void UpdateView();

    SelectHeroMode _selectHeroMode = SelectHeroMode::None;
};

} // namespace kavo
