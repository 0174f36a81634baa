/*
 * Turns item records into names, descriptions and opening costs by looking up the item's type in
 * the configuration's inventory section. ConfigTextOf fetches that section through InventoryConfig
 * and calls TextFor only when there is one, so the lookups need no test of their own. The cost
 * text reads the configuration directly and falls back to its default.
 */
#include "inventory/details/ItemDetailTexts.h"

#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

// Points into the shared configuration, not at a copy; ConfigTextOf fetches it anew for each
// update.
const Config::Inventory* InventoryConfig() {
    return LoadGameConfigServerService::Response().IsError() ? nullptr : &GameConfig().inventory;
}

QString FragmentItemNameText::TextFor(const Config::Inventory& inventory, const FragmentItemInfo& fragment) const {
    return inventory.GetFragmentInventory(fragment.type).fragmentName;
}

QString FragmentItemDescriptionText::TextFor(const Config::Inventory& inventory,
                                             const FragmentItemInfo& fragment) const {
    return inventory.GetFragmentInventory(fragment.type).description;
}

// Shares its lookup with FragmentItemNameText, so a changed fragmentName shows in both.
QString BoxItemNameText::TextFor(const Config::Inventory& inventory, const BoxItemInfo& box) const {
    return inventory.GetFragmentInventory(box.type).fragmentName;
}

QString BoxItemDescriptionText::TextFor(const Config::Inventory& inventory, const BoxItemInfo& box) const {
    return inventory.GetFragmentInventory(box.type).description;
}

QString MaterialItemNameText::TextFor(const Config::Inventory& inventory, const MaterialInfo& leaf) const {
    return inventory.GetMaterialInventoryInfo(leaf.type).materialName;
}

QString MaterialItemDescriptionText::TextFor(const Config::Inventory& inventory, const MaterialInfo& leaf) const {
    return inventory.GetMaterialInventoryInfo(leaf.type).description;
}

void BoxItemTokenText::UpdateView(const BoxItemInfo& box) {
    if (NetworkService::IsNotLogged() || LoadGameConfigServerService::Response().IsError()) {
        ShowDefault();
        return;
    }
    Show(GetMoney(box));
}

// Does not test the configuration itself; UpdateView rules out a refused one before calling.
qint64 BoxItemTokenText::GetMoney(const BoxItemInfo& box) const {
    if (box.boxItemType != boxItemType) {
        return 0;
    }
    const Config::Inventory& inventory = GameConfig().inventory;
    // The kinds are known to match here, so the box's kind and the field pick the same price.
    const Config::Inventory::ItemPrice price = box.boxItemType == BoxItemType::Pack
                                                   ? inventory.GetPriceToUnpack(box.type)
                                                   : inventory.GetPriceToUnbox(box.type);
    return moneyType == BoxItemMoneyType::Pebran ? price.pebran : price.kavo;
}

KAVO_REGISTER(FragmentItemNameText, FragmentItemDescriptionText, BoxItemNameText, BoxItemDescriptionText,
              MaterialItemNameText, MaterialItemDescriptionText, FragmentItemCombineProcessText,
              FragmentItemHighlightProcessCombineText, BoxItemTitleImage, BoxItemTokenText,
              FragmentTitleActiveByPVPTicket)

} // namespace kavo

#include "moc_ItemDetailTexts.cpp"
