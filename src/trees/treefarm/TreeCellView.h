#pragma once

#include "heroes/art/HeroArtSets.h"
#include "trees/record/Tree.h"
#include "ui/views/DataViews.h"

namespace kavo {

/// A cell of a list of trees: it shows its tree through its own members, and then through its data view, if any.
class TreeCellView : public CoreView<Tree> {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(DV::ViewData::DataCoreView, dataCoreView)

    void UpdateDefault() override;
    void UpdateView(const Tree& tree) override;
    void AddCallbackUpdate(IMemberView<Tree>* member) { AddCallBackUpdateView(member); }
};

/// The drawing of the tree's element.
class TreeImage : public MemberOf<TreeCellView> {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_REF(ElementArtSet, artSet)
    KAVO_FIELD(HeroElement, elementDefault, HeroElement::None)

    void UpdateDefault() override { image->SetSprite(artSet->GetSprite(elementDefault)); }
    void UpdateView(const Tree& tree) override { image->SetSprite(artSet->GetSprite(tree.Element())); }
};

/// The icon of the tree's element; an empty cell keeps the last one.
class TreeElementImage : public MemberOf<TreeCellView> {
    KAVO_COMPONENT
    KAVO_REF(Picture, element)
    KAVO_REF(ElementArtSet, treeElementArtSet)

    void UpdateDefault() override {}
    void UpdateView(const Tree& tree) override { element->SetSprite(treeElementArtSet->GetSprite(tree.Element())); }
};

/// The tree's fruit rate.
class TreeRatityRateText : public MemberOf<TreeCellView> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault)

    void UpdateDefault() override { text->SetText(textDefault); }
    void UpdateView(const Tree& tree) override { text->SetText(Format(textFormat, tree.fruitRate)); }
};

} // namespace kavo
