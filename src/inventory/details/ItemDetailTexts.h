#pragma once

#include "inventory/items/BoxItemViews.h"
#include "inventory/items/FragmentItemViews.h"
#include "inventory/items/MaterialViews.h"

namespace kavo {

namespace Config {
struct Inventory;
} // namespace Config

/// The inventory section of the configuration; null while the configuration is refused.
const Config::Inventory* InventoryConfig();

/// A text taken from the inventory section of the configuration. While that is refused, the text stays as it was.
template <class Core>
class ConfigTextOf : public MemberOf<Core, TextMember> {
public:
    void UpdateView(const typename Core::Record& record) override {
        if (const Config::Inventory* inventory = InventoryConfig()) {
            this->Show(TextFor(*inventory, record));
        }
    }

protected:
    virtual QString TextFor(const Config::Inventory& inventory, const typename Core::Record& record) const = 0;
};

class FragmentItemNameText : public ConfigTextOf<FragmentItemCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    QString TextFor(const Config::Inventory& inventory, const FragmentItemInfo& fragment) const override;
};

class FragmentItemDescriptionText : public ConfigTextOf<FragmentItemCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    QString TextFor(const Config::Inventory& inventory, const FragmentItemInfo& fragment) const override;
};

/// A box is named after the fragments it holds.
class BoxItemNameText : public ConfigTextOf<BoxItemCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    QString TextFor(const Config::Inventory& inventory, const BoxItemInfo& box) const override;
};

class BoxItemDescriptionText : public ConfigTextOf<BoxItemCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    QString TextFor(const Config::Inventory& inventory, const BoxItemInfo& box) const override;
};

class MaterialItemNameText : public ConfigTextOf<MaterialCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    QString TextFor(const Config::Inventory& inventory, const MaterialInfo& leaf) const override;
};

class MaterialItemDescriptionText : public ConfigTextOf<MaterialCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    QString TextFor(const Config::Inventory& inventory, const MaterialInfo& leaf) const override;
};

/// Writes how many fragments there are against how many make a box.
class FragmentItemCombineProcessText : public MemberOf<FragmentItemCoreView, TextMember> {
    KAVO_COMPONENT

    FragmentItemCombineProcessText() { textFormat = "{0}/{1}"; }

    void UpdateView(const FragmentItemInfo& fragment) override {
        Show(fragment.count, fragment.numberOfRequestsToCombine);
    }
};

/// The base of a member that colours a label.
class ColorMember : public ViewMember {
    KAVO_BASE
    KAVO_REF(Label, text)

public:
    void SetColor(const QColor& color) { text->SetColor(color); }
};

/// Lights the combine progress once there are enough fragments for a box.
class FragmentItemHighlightProcessCombineText : public MemberOf<FragmentItemCoreView, ColorMember> {
    KAVO_COMPONENT
    KAVO_FIELD(QColor, colorDefault)
    KAVO_FIELD(QColor, colorHighLight)

    void UpdateDefault() override { HighLightText(colorDefault); }
    void UpdateView(const FragmentItemInfo& fragment) override {
        HighLightText(fragment.count >= fragment.numberOfRequestsToCombine ? colorHighLight : colorDefault);
    }
    void HighLightText(const QColor& color) { SetColor(color); }
};

/// Shows the mark of a box or of a pack.
class BoxItemTitleImage : public MemberOf<BoxItemCoreView, ImageMember> {
    KAVO_COMPONENT
    Q_PROPERTY(Picture* icon MEMBER image)
    Q_PROPERTY(QString spriteDefault MEMBER defaultSprite)
    KAVO_REF(BoxItemTypeArtSet, artSet)

    void UpdateView(const BoxItemInfo& box) override { SetSprite(artSet->GetIcon(box.boxItemType)); }
    void SetSprite(const Sprite& sprite) { Show(sprite); }
};

/// Writes what opening a box, or unpacking a pack, costs in one token. It shows 0 for the other kind.
class BoxItemTokenText : public MemberOf<BoxItemCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(QString formatString MEMBER textFormat)
    KAVO_FIELD(BoxItemType, boxItemType, BoxItemType::Box)
    KAVO_FIELD(BoxItemMoneyType, moneyType, BoxItemMoneyType::Pebran)

    void UpdateView(const BoxItemInfo& box) override;
    qint64 GetMoney(const BoxItemInfo& box) const;
};

/// Shows its object only while a number of PvP tickets is 0.
class FragmentTitleActiveByPVPTicket : public MemberOf<PvpTicketCoreView, ActiveMember> {
    KAVO_COMPONENT

    void UpdateView(const PvpTicket& tickets) override { Show(tickets.quantity <= 0); }
};

} // namespace kavo
