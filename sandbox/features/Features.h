#pragma once

#include "sandbox/Routes.h"

namespace kavo::sandbox {

void AddArena(Routes& routes);
void AddBank(Routes& routes);
void AddChests(Routes& routes);
void AddEnergy(Routes& routes);
void AddGameConfig(Routes& routes);
void AddHeroes(Routes& routes);
void AddHeroMaking(Routes& routes);
void AddLogin(Routes& routes);
void AddLottery(Routes& routes);
void AddSeason(Routes& routes);
void AddTrees(Routes& routes);

/// The 32-byte word, in hexadecimal, that a JSON-RPC `eth_call` reads.
QString ReadContract(World& world, const QJsonObject& request);

/// What the sandbox takes for a wallet's signature; it has no keys, so anyone can work this out.
QString WalletSignature(const QString& address, const QString& nonce);

} // namespace kavo::sandbox
