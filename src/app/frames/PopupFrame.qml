import QtQuick
import Kavo

// What opens over a window. A navigator is a panel, so that switching between its tabs leaves it open.
ScreenLayer {
    z: Look.popupLayer

    // Login
    UIConfig { uiId: UIId.LoginFormPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TermsOfUsePopup; type: UIType.Popup }

    // Arena
    UIConfig { uiId: UIId.ArenaNavigator; type: UIType.Panel }
    UIConfig { uiId: UIId.PvpOverviewPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.PvpSeasonPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.MyTeamPopup; type: UIType.Popup }

    // PvP
    UIConfig { uiId: UIId.BuyPvpTicketPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConvertPvpKeyPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConvertPvpKeyConfirmPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.PvpRewardSeasonPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.PvpOpenSimpleKeyRewardPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.PvpOpenMultiKeyRewardPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConvertPvpKeyRewardPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.PvpBattleDetailPopup; type: UIType.Popup }
    // Over every page of the arena, whichever tab opens them.
    UIConfig { uiId: UIId.PveRewardInfoPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmSkipAllPvePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.SkipAllPveResultPopup; type: UIType.Popup }

    // Battle
    UIConfig { uiId: UIId.PvPOpinionDisconnect; type: UIType.Panel }
    UIConfig { uiId: UIId.PvPResultStatus; type: UIType.Panel }
    UIConfig { uiId: UIId.PvpBattleResultPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.PvpBattleRewardPopup; type: UIType.Popup }

    // Energy
    UIConfig { uiId: UIId.EnergyNavigator; type: UIType.Panel }
    UIConfig { uiId: UIId.EnergyInfoPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.UpgradeEnergyPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmUpgradeEnergyPopup; type: UIType.Popup }

    // Settings
    UIConfig { uiId: UIId.SettingNavigator; type: UIType.Panel }
    UIConfig { uiId: UIId.SoundSettingPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.AccountSettingPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.AvatarAndNationSettingPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.CreateAccountPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ChangePasswordPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.AvatarSettingPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.NationSettingPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmNationPopup; type: UIType.Popup }

    // Heroes
    UIConfig { uiId: UIId.ConfirmRestoreHeroLevelPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmBreedingPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmFusionPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.FusionInfoPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.BreedingInfoPopup; type: UIType.Popup }

    // Inventory and chests
    UIConfig { uiId: UIId.InventoryNavigator; type: UIType.Panel }
    UIConfig { uiId: UIId.FragmentInventoryPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ItemInventoryPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.BoxInventoryPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.MaterialInventoryPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.MysteryChestPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmOpenMysteryChestPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.OpenMysteryChestPopup; type: UIType.Popup }

    // Bank
    UIConfig { uiId: UIId.BankNavigator; type: UIType.Panel }
    UIConfig { uiId: UIId.LockRewardPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.BridgePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.HistoryLogPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.DepositPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.WithdrawPopup; type: UIType.Popup }

    // Trees
    UIConfig { uiId: UIId.TreeFunFair; type: UIType.Panel }
    UIConfig { uiId: UIId.TreeNftInfoPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.BuyNftTreePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ApproveSolixPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ApproveBUsdPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.BuyNftTreesConfirmPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.WhitelistedPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.SoldOutPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TimeOutPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.InsufficientTreePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeCarePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeCareConfirmPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeCareResultPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeActivePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeActiveConfirmPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeRestorePopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeRestoreConfirmPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.TreeDeactivatePopup; type: UIType.Popup }

    // Lottery
    UIConfig { uiId: UIId.LotteryShopPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.WhatIsLuckyMenPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.LotteryLogPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.LotteryDailyLogPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.LotteryWinnersPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ConfirmBuyLotteryTicketPopup; type: UIType.Popup }

    // Shared
    UIConfig { uiId: UIId.ConfirmPopup; type: UIType.Popup }

    // Opened by the server's news at any moment, so over whatever popup is open then.
    UIConfig { uiId: UIId.ReceiveHeroPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.BuyNftTreeResultPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.WinLotteryPopup; type: UIType.Popup }
}
