#pragma once

#include <QString>

namespace kavo {

/// The contracts that the wallet reads; the defaults are the sandbox's.
struct ChainSettings {
    QString pebranTokenContract = "0x0000000000000000000000000000000000000101";
    QString kavoTokenContract = "0x0000000000000000000000000000000000000102";
    QString solixTokenContract = "0x0000000000000000000000000000000000000103";
    QString busdTokenContract = "0x0000000000000000000000000000000000000104";
    QString treeNFTContract = "0x0000000000000000000000000000000000000105";
    QString rewardContract = "0x0000000000000000000000000000000000000106";
    QString transporterContract = "0x0000000000000000000000000000000000000107";
    QString approveContract = transporterContract;
    QString breedingContract = "0x0000000000000000000000000000000000000108";
    QString fusionContract = "0x0000000000000000000000000000000000000109";
    QString plantTreeNFT = "0x000000000000000000000000000000000000010a";
    /// The site of the token-swap page.
    QString urlSwapToken = "https://swap.kavo.example";
};

/// How long, in seconds, the player waits for the server before being told and let go. A phone's network can take
/// seconds to answer, so each is well above a slow reply and well below the time a player gives up.
struct WaitBounds {
    /// A reply behind the wait panel.
    double reply = 15;
    /// From a granted battle to its start.
    double battleStart = 20;
    /// From one push of a running battle to the next; a round lasts under half a minute.
    double battleSilence = 75;
    /// From one answer of the loads after a login to the next, past which the loading screen offers a way on.
    double load = 20;
};

/// Whom the client talks to; the defaults point at the sandbox. No base address ends in a slash.
struct Settings {
    QString server = "ws://127.0.0.1:7350";
    /// The game's REST API.
    QString serverUrl = "http://127.0.0.1:7350";
    QString claimApi = "http://127.0.0.1:7350";
    QString rpc = "http://127.0.0.1:7350/rpc";
    /// A PEM file of authorities to trust beside the system's, or empty.
    QString caFile;
    ChainSettings chain;
    WaitBounds waits;

    static const Settings& Current();
    /// Call it before the scene starts.
    static void Apply(const Settings& settings);
};

} // namespace kavo
