/*
 * Shows how many land fragments are held against how many are needed, once on creation and again
 * at each inventory reply.
 */
#include "inventory/details/LandFragment.h"

#include "engine/text/Format.h"
#include "inventory/items/ItemEnums.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void LandFragment::OnCreated() {
    Listen(EventName::Server::LoadInventory, &LandFragment::Setup);
    Setup();
}

void LandFragment::Setup() {
    const auto& reply = LoadInventoryServerService::Response();
    // The count and the threshold come from different replies, so an error in either leaves the
    // label as it was.
    if (reply.IsError() || NetworkService::IsNotLogged() || LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    const int need = GameConfig().tree.general.numberFragmentToActiveTree;
    const int have =
        Config::FirstRow(reply.data.fragments, &FragmentResponse::type, static_cast<int>(FragmentType::Land)).number;
    // Holding exactly the needed number is enough: with 5 needed, 4 is red and 5 is normal.
    text->SetText(Format(have < need ? redTextFormat : normalTextFormat, have, need));
}

KAVO_REGISTER(LandFragment)

} // namespace kavo

#include "moc_LandFragment.cpp"
