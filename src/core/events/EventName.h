/*
 * Names the events and data slots of the bus as shared strings, grouped by namespace, with helpers
 * that build a name from a command, an enum value or a type. `UI::Select<T>()` builds its text
 * anew at each call and its listeners still meet its emitters, so events match by text, not by
 * constant. Namespaces therefore do not keep equal texts apart, and a new event needs a text that
 * no other group uses. The alias at the end lets code in `kavo` write `EventName::` directly.
 */
#pragma once

#include "engine/core/Enums.h"
#include "engine/core/TypeName.h"

/// The vocabulary of the bus. The texts under `Server` are also the command ids on the wire, misspellings included.
namespace kavo::KEvent::EventName {

namespace Client {
inline const QString LoadEssentialData = "LoadEssentialData";
/// Another player has logged in: whatever is held for the earlier one must go.
inline const QString PlayerChanged = "PlayerChanged";
/// A wait for the server passed its bound; the data is the id that was awaited.
inline const QString WaitTimedOut = "WaitTimedOut";
/// An answer came after its wait was given up, and was let fall before any service heard it; the data is its id.
inline const QString AnswerLetFall = "AnswerLetFall";
/// The trees left in the sale could not be learnt, and the player has been told.
inline const QString TreesUncounted = "TreesUncounted";
// Texts come in several styles, such as snake case here and capitals elsewhere. `QString` equality
// heeds case, so use the constant rather than typing the text again.
inline const QString MainHeroOldable = "main_hero_oldable";
inline const QString EventSystem = "event_system";
inline const QString EventPvpKeyUpdate = "EVENT_PVP_KEY_UPDATE";
inline const QString SelectSkeleton = "Select_Skeleton";
inline const QString UnSelectSkeleton = "Un_Select_Skeleton";
} // namespace Client

namespace Client::Login {
inline const QString TermAgreed = "event_term_agreed";
} // namespace Client::Login

namespace Client::Battle {
// Look for this event in logged output by its text, which shares little with the constant's name.
inline const QString BattleData = "ClientDataBattleChanged";
inline const QString OpenSkipBattleConfirmPanel = "open_skip_battle_confirm_panel";
inline const QString OpenSkipAllBattleConfirmPanel = "open_skip_all_battle_confirm_panel";
inline const QString BattleMode = "BattleMode";
// Neither this text nor the next comes from the error helpers under `Server`, which put "_ERROR"
// at the end or "ERROR" at the front.
inline const QString NextPvpBattleByTicketError = "NextPvpBattleError";
inline const QString NextPvpBattleInTimeLimitError = "NextPvpBattleInTimeLimitError";
inline const QString PvpRoom = "PvpRoom";
} // namespace Client::Battle

namespace Client::Energy {
// Differs from `Server::UpdateEnergy` by case alone, which is enough to make it a separate event.
inline const QString UpdateEnergy = "update_energy";
// The same text as `Server::UpgradeEnergyCapacity`, so on the bus the two constants are one event.
// Changing one text would part them.
inline const QString UpgradeEnergyCapacity = "UPGRADE_ENERGY_CAPACITY";
inline const QString OpenUpgradeEnergyReconfirmPanel = "open_upgrade_energy_reconfirm_panel";
inline const QString ReconfirmUpgradeEnergy = "reconfirm_upgrade_energy";
} // namespace Client::Energy

namespace Client::Lottery {
inline const QString OpenLuckyMenConfirmPanel = "open_lucky_men_confirm_panel";
inline const QString AllowLottery = "AllowLottery";
inline const QString ShowWinner = "ShowWinner";
} // namespace Client::Lottery

namespace Client::Inventory {
// Inside `Client`, a bare `Inventory::` finds this group and not the outer one that holds
// `Change`; write `EventName::Inventory::` to reach that one. None of these four texts equals a
// command under `Server`.
inline const QString FakeAssembleFragment = "FAKE_ASSEMBLE_FRAGMENT";
inline const QString FakePackFragment = "FAKE_PACK_FRAGMENT";
inline const QString FakeUnbox = "FAKE_UNBOX";
inline const QString FakeUnpack = "FAKE_UNPACKs";
} // namespace Client::Inventory

namespace PlayerEvent {
inline const QString SelectHero = "select_hero";
inline const QString BattleHeroes = "BattleHeroes";
inline const QString BreedingHeroes = "BreedingHeroes";
// Has a slot of its own, so publishing new `BreedingHeroes` does not by itself replace these.
// `FusionHeroes` and `LastFusionHero` are kept apart likewise.
inline const QString LastBreedingHeroes = "LastBreedingHeroes";
inline const QString FusionHeroes = "FusionHeroes";
inline const QString LastFusionHero = "LastFusionHero";
inline const QString RestoreLevelsHero = "RestoreLevelsHero";
inline const QString LoseTurnBattle = "LoseTurnBattle";
inline const QString ConfirmRestoreLevels = "ConfirmRestoreLevels";
inline const QString SelectTicket = "SelectTicket";
inline const QString SelectedTickets = "SelectedTickets";
inline const QString EndCountdownLottery = "EndCountdownLottery";
inline const QString EndOpenBuyLottery = "EndOpenBuyLottery";
inline const QString ViewRewardDateDetail = "view_reward_date_detail";
inline const QString CollapseRewardDateDetail = "collapse_view_detail";
inline const QString PlayerInfoChange = "player_info_change";
inline const QString BlockRaycastCollider = "block_raycast_collider";
inline const QString SelectHeroMode = "HeroSelectSlotInteractableMode";
inline const QString UseFeaturesPermission = "UseFeaturesPermission";
} // namespace PlayerEvent

namespace ScreenEvent {
inline const QString RequestOpenScreen = "RequestOpenScreen";
inline const QString RequestCloseScreen = "RequestCloseScreen";
inline const QString RequestCloseCurrentPopup = "RequestCloseCurrentPopup";
inline const QString ScreenOpeningID = "ScreenOpeningId";
inline const QString RequestOpenCustomTextPopup = "request_open_custom_text_popup";
inline const QString ShowToastPanel = "show_toast_panel";

// An enumerator that `EnumName` gives as "Home" yields "HomeClientScreenData". The enum's type is
// not added here, so values of two enums with equal `EnumName` texts would share a slot.
template <class ScreenID>
QString GetScreenDataEventName(ScreenID screen) {
    return EnumName(screen) + "ClientScreenData";
}
} // namespace ScreenEvent

namespace ScreenEvent::Battle {
// `Client` has a `Battle` group too. Code inside either parent that writes a bare `Battle::` gets
// the group of that parent.
inline const QString ENTER_SCREEN = "enter_battle_screen";
inline const QString EXIT_SCREEN = "exit_battle_screen";
inline const QString START_BATTLE = "start_battle";
inline const QString END_BATTLE = "end_battle";
inline const QString HERO_ATTACK = "hero_attack";
inline const QString BOSS_ANIMATION = "boss_animation";
inline const QString PLAY_EFFECT_ATTACK = "play_effect_attack";
inline const QString CHANGE_BOSS_HEALTH = "change_boss_health";
inline const QString SELECTING_CARD = "CLIENT_SLECTING_CARD";
} // namespace ScreenEvent::Battle

namespace WidgetEvent {
// `AudioManager` answers by reading `Theme::Current()`, not the event's data, so the new theme
// must be current before this is emitted, or the earlier theme's music is looked up.
inline const QString CHANGE_THEME = "change_theme";
// The data is the clip to play. `AudioManager` starts it from the beginning even when it is the
// clip already loaded, so quick repeats cut each other short.
inline const QString PLAY_SOUND_EFFECT = "play_sound_effect";
// Carries a clip as `PLAY_SOUND_EFFECT` does, but it goes to another player, so an action sound
// does not cut off an effect. A `SoundCue` uses this channel unless `isAction` is turned off.
inline const QString PLAY_SOUND_ACTION = "play_sound_action";
} // namespace WidgetEvent

namespace CameraEvent {
inline const QString MAIN_CAMERA = "main_camera";
} // namespace CameraEvent

namespace Model {
inline const QString CreateHeroModel = "CreateHeroModel";
inline const QString ShowHeroModel = "ShowHeroModel";
inline const QString ShowBossModel = "ShowBossModel";
// This and `HidingAllModels` are two events whose names are easily mixed up; listening to one does
// not bring the other.
inline const QString HideAllModels = "HideAllModels";
inline const QString HidingAllModels = "HidingAllModels";
inline const QString HeroModelPool = "HERO_MODEL_POOL";
} // namespace Model

namespace Inventory {
// The text has no prefix, so another event called "CHANGE" in any group would be this one.
// `PlayerPVPTicketText` reads the balance from `NetworkService` when it hears this, so the
// inventory must be updated before the event goes out.
inline const QString Change = "CHANGE";
inline const QString Add = "ADD";
inline const QString Sub = "SUB";
inline const QString UpdateMaxEnergy = "UPDATE_MAX_ENERGY";
} // namespace Inventory

namespace Select {
// This namespace is separate from the function `UI::Select<T>()`: the constants here are fixed
// texts, while the function derives one from a type.
inline const QString BuyPvpTicketQuantity = "SelectBuyPvpTicketQuantity";
inline const QString BattleCard = "BattleCard";
// Begins with "Select" as the texts of `UI::Select<T>()` do. A type whose `FullName` were "Tree"
// would land in this slot.
inline const QString Tree = "SelectTree";
inline const QString TreeStats = "SelectTreeStat";
inline const QString TreeFeature = "SelectTreeFeature";
inline const QString TreeQuantity = "TreeQuantity";
// The same text as `Server::RemainingTree`, so data published under either constant is found under
// both.
inline const QString RemainingTree = "RemainingTree";
inline const QString AllTreesOpened = "AllTreesOpened";
// "ActiveTree" here, "ActivateTree" at the end of this group and "ACTIVE_TREE" under `Server` are
// three different events.
inline const QString ActiveTree = "ActiveTree";
inline const QString ActiveTreeStatus = "ActiveTreeStatus";
inline const QString Watering = "Watering";
inline const QString Fertilizing = "Fertilizing";
// The text speaks of a total price where the name says config; go by the constant when tracing its
// users.
inline const QString CareTreeConfig = "CareTreeTotalPrice";
inline const QString IsCheckWhiteList = "IsCheckWhiteList";
// One syllable away from `Server::SelectedPlantHero`, whose text is "SelectedPlantHero"; the two
// do not meet on the bus.
inline const QString PlantHero = "SelectPlantHero";
inline const QString NftTreeFeatureStatus = "NftTreeFeatureStatus";
inline const QString CareTreeVekoPrice = "CareTreeVekoPrice";
inline const QString CareTreePebranPrice = "CareTreePebranPrice";
inline const QString ApprovedBUSD = "ApprovedBUSD";
inline const QString ApprovedSOLIX = "ApprovedSOLIX";
inline const QString CurrentFruitsByWatering = "CurrentFruitsByWatering";
inline const QString CurrentFruitsByFertilizing = "CurrentFruitsByFertilizing";
inline const QString CurrentCareTreeId = "CurrentCareTreeId";
inline const QString ActivateTree = "ActivateTree";
} // namespace Select

namespace Server {
// As with the rest of this group, the text is the id on the wire, so making it more readable would
// change the protocol as well. Its error event is "P_ERROR".
inline const QString Ping = "P";
inline const QString Info = "INFO";
inline const QString Connect = "CONNECT";
inline const QString ConnectStatus = "CONNECT_STATUS";
inline const QString Disconnect = "DISCONNECT";
inline const QString Stopped = "STOPED";
inline const QString GenNoneCode = "GEN_NONE_CODE";
inline const QString VerifySignature = "VERIFY_SIGNATURE";
inline const QString LoginByMetamask = "LOGIN_BY_METAMASK";
inline const QString LoginByPassword = "LOGIN_BY_PASSWORD";
inline const QString LoginTesting = "LOGIN_TESTING";
// `TimeManager` takes the server's time when this arrives, provided that `NetworkService` has a
// configuration by then. The stored configuration must therefore be in place before the event is
// emitted.
inline const QString LoadGameConfig = "LOAD_GAME_CONFIG";
inline const QString GetLatestClientRelease = "GET_LATEST_CLIENT_RELEASE";
inline const QString SetPassword = "SET_PASSWORD";
inline const QString SetNation = "SET_NATION";
inline const QString LoadInventory = "LOAD_INVENTORY";
inline const QString TokenHasChanged = "TOKEN_HAS_CHANGED";
inline const QString UpdateEnergy = "UPDATE_ENERGY";
inline const QString UpgradeEnergyCapacity = "UPGRADE_ENERGY_CAPACITY";
inline const QString GetListHero = "GET_LIST_HERO";
inline const QString SelectTeamHero = "SELECT_TEAM_HERO";
inline const QString HeroHasChanged = "HERO_HAS_CHANGED";
inline const QString CalculateHeroTeamPower = "CALCULATE_HERO_TEAM_POWER";
inline const QString RestoreHeroLevel = "RESTORE_HERO_LEVEL";
inline const QString BreedingHero = "BREEDING_HERO";
inline const QString BreedingCancel = "BREEDING_CANCEL";
inline const QString BreedingSuccess = "BREEDING_SUCCESS";
inline const QString FusionHero = "FUSION_HERO";
inline const QString FusionCancel = "FUSION_CANCEL";
inline const QString FusionSuccess = "FUSION_SUCCESS";
inline const QString JoinArena = "JOIN_ARENA";
inline const QString PlayPve = "PLAY_PVE";
inline const QString PlayPvp = "PLAY_PVP";
inline const QString LeaveArena = "LEAVE_ARENA";
inline const QString CancelPlayPvp = "CANCEL_PLAY_PVP";
inline const QString StartGame = "START_GAME";
inline const QString CancelGame = "CANCEL_GAME";
inline const QString EndGame = "END_GAME";
inline const QString StartPhase = "START_PHASE";
inline const QString StartRound = "START_ROUND";
inline const QString SelectCard = "SELECT_CARD";
inline const QString AttackBoss = "ATTACK_BOSS";
inline const QString ChatInGame = "CHAT_IN_GAME";
inline const QString SkipGame = "SKIP_GAME";
inline const QString SkipAllGame = "SKIP_ALL_GAME";
inline const QString GetPvpContestDetail = "GET_PVP_CONTEST_DETAIL";
inline const QString ConvertPvpKeyToReward = "CONVERT_PVP_KEY_TO_REWARD";
inline const QString OpenPvpBoxRewardEarnKey = "OPEN_PVP_BOX_REWARD_EARNKEY";
inline const QString OpenPvpBoxRewardLeaderboard = "OPEN_PVP_BOX_REWARD_LEADERBOARD";
inline const QString GetLogPvp = "GET_LOG_PVP";
inline const QString GetLogMysteryChest = "GET_LOG_MYSTERY_CHEST";
inline const QString GetLogLottery = "GET_LOG_LOTTERY";
inline const QString GetRewardHistoryAll = "GET_REWARD_HISTORY_ALL";
inline const QString GetRewardHistoryByDate = "GET_REWARD_HISTORY_BY_DATE";
inline const QString ClaimRewardByDate = "CLAIM_REWARD_BY_DATE";
inline const QString GetTransactionHistory = "GET_TRANSACTION_HISTORY";
// The same text as `WithDrawTokenSuccess` below: two names for one event. Code that listens under
// both names would be subscribed twice to the same thing.
inline const QString WithdrawSuccess = "WITH_DRAW_TOKEN_SUCCESS";
inline const QString DepositToken = "DEPOSIT_TOKEN";
inline const QString WithDrawToken = "WITH_DRAW_TOKEN";
inline const QString WithDrawTokenCancel = "WITH_DRAW_TOKEN_CANCEL";
inline const QString WithDrawTokenSuccess = "WITH_DRAW_TOKEN_SUCCESS";
inline const QString BuyLotteryTicket = "BUY_LOTTERY_TICKET";
inline const QString WinLottery = "WIN_LOTTERY";
inline const QString GetLotteryResult = "GET_LOTTERY_RESULT";
inline const QString GetMyCurrentLotteryTicket = "GET_MY_CURRENT_LOTTERY_TICKET";
inline const QString CheckExistCurrentLotteryLuckyNumber = "CHECK_EXIST_CURRENT_LOTTERY_LUCKY_NUMBER";
inline const QString BuyPvpTicket = "BUY_PVP_TICKET";
inline const QString GetLotteryDetail = "GET_LOTTERY_DETAIL";
inline const QString GetListTree = "GET_LIST_TREE";
inline const QString ActiveTree = "ACTIVE_TREE";
inline const QString InactiveTree = "INACTIVE_TREE";
inline const QString WateringTree = "WATERING_TREE";
inline const QString FertilizingTree = "FERTILIZING_TREE";
inline const QString RestoreDyingTree = "RESTORE_DYING_TREE";
inline const QString HarvestTreeFruit = "HARVEST_TREE_FRUIT";
inline const QString TreeHasChanged = "TREE_HAS_CHANGED";
inline const QString BuyTreeCancel = "BUY_TREE_CANCEL";
// From here on, mixed case and capitals alternate. Do not bring them into one style, as a changed
// text is a changed command id.
inline const QString HaveNewTree = "HaveNewTree";
inline const QString SelectedPlantHero = "SelectedPlantHero";
inline const QString CheckWhiteListBuyTree = "CheckWhiteListBuyTree";
inline const QString RemainingTree = "RemainingTree";
inline const QString SetEventTime = "SetEventTime";
// The id on the wire is "CheckEventInfo", so that is the text to look for in traffic, not the
// constant's name.
inline const QString BuyTreeStage = "CheckEventInfo";
inline const QString OpenTreeSuccess = "OPEN_TREE_SUCCESS";
inline const QString CheckCanWithdraw = "CheckCanWithdraw";
inline const QString GetMysteryChestInfo = "GET_MYSTERY_CHEST_INFO";
inline const QString CalculateMysteryChestRate = "CALCULATE_MYSTERY_CHEST_RATE";
inline const QString OpenMysteryChest = "OPEN_MYSTERY_CHEST";
inline const QString ClaimMysteryChestLuckyPoint = "CLAIM_MYSTERY_CHEST_LUCKY_POINT";
inline const QString MysteryChestDecor = "MysteryChestDecor";
// Not a request to play a clip: `AudioManager` listens to `WidgetEvent::PLAY_SOUND_EFFECT`, whose
// text is different.
inline const QString SoundEffect = "SoundEffect";
inline const QString PressMysteryChest = "PressMysteryChes";
inline const QString RenewMysteryChest = "RenewMysteryChest";

/// Carries the error text of a refused command.
inline QString GetErrorEventName(const QString& command) {
    // `LoadInventory` gives "LOAD_INVENTORY_ERROR". That is an event of its own, so code that
    // waits for a command must listen to this name too if it is to learn of a refusal.
    return command + "_ERROR";
}

// Here the word goes in front, without an underscore: a case that `EnumName` gives as "NotFound"
// yields "ERRORNotFound". The name depends on the case and not on the command that failed.
template <class ErrorCase>
QString GetErrorCaseEventName(ErrorCase errorCase) {
    return "ERROR" + EnumName(errorCase);
}
} // namespace Server

namespace Mechanism {
inline const QString Confirm = "Confirm";

// Gives each confirmation its own slot, apart from the shared `Confirm`: an id that `EnumName`
// gives as "Buy" yields "ConfirmValueBuy".
template <class ConfirmID>
QString ConfirmValue(ConfirmID confirm) {
    return "ConfirmValue" + EnumName(confirm);
}
} // namespace Mechanism

namespace UI {
// The name speaks of a start and the text of a loaded queue; both stand for this one event.
inline const QString StartLoadSession = "LoadedAllQueue";
inline const QString AddLoadingQueue = "AddLoadingQueue";
inline const QString RequestScreen = "ScreenRequest";
inline const QString ActiveUIsChanged = "ActiveUIChanged";

/// The slot that holds the `T` picked in a list.
template <class T>
QString Select() {
    // Publisher and reader must name the same `T`, as a base class or a similar struct gives
    // another slot. A `using` alias is the same type, so `kavo::SoundSettingData` and its fully
    // qualified name lead to one slot.
    return "Select" + FullName<T>();
}
} // namespace UI

} // namespace kavo::KEvent::EventName

namespace kavo {
namespace EventName = KEvent::EventName;
} // namespace kavo
