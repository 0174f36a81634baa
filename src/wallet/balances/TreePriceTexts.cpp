/*
 * Multiplies the configured price of one tree by the slider's count, and writes the total again at
 * each enabling and each move.
 */
#include "wallet/balances/TreePriceTexts.h"

#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void TreeTokenPriceText::Setup() {
    // Without a login or a usable config the earlier quantity stays, which is zero at first.
    if (!NetworkService::IsNotLogged() && !LoadGameConfigServerService::Response().IsError()) {
        _quantity = GameConfig().tree.price.value(_row).quantity;
    }
    ShowTotal();
}

void TreeTokenPriceText::OnValueChanged() {
    _count = Saturate<int>(slider->Value());
    ShowTotal();
}

void TreeTokenPriceText::ShowTotal() {
    // Multiplying first keeps part tokens: 1,500,000,000 times 2 over a unit of 1,000,000,000
    // gives 3, not 2.
    text->SetText(Format(textFormat, SaturatingMultiply<qint64>(_quantity, _count) / _unit));
}

KAVO_REGISTER(TreeTokenPriceText, SolixPriceText, BUsdPriceText)

} // namespace kavo

#include "moc_TreePriceTexts.cpp"
