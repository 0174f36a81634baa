/*
 * Drives PvP chests from key count to paid reward. A button asks the server to open chests, and
 * when the reply event arrives the matching button opens its panel. The panel follows the reply
 * through a PvpChestRewardLedger, which pays each row once, on a claim or when the panel is
 * disabled, and after the last row asks for the reward history and announces a key update. Other
 * widgets show keys, odds and conversion results, and two show the reward of the last battle. They
 * read shared service responses, so most refresh on enable as well as on events.
 */
#include "inventory/pvpchests/PvpChestWidgets.h"

#include "battle/services/EndGameServerService.h"
#include "engine/core/Saturate.h"
#include "inventory/services/PvpKeyServices.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {
namespace {

using Opening = OpenPvpBoxRewardEarnKeyServerService;

/// The opening reply as the router publishes it, refusals included.
const MessageResponse<QList<OpenPvpChestResponse>>* PublishedOpening() {
    // The pointer form of any_cast gives null, not an exception, when the slot is empty or holds
    // another type. The result points into the slot, so use it at once and do not keep it across a
    // later publish.
    return std::any_cast<MessageResponse<QList<OpenPvpChestResponse>>>(
        &Bus::Slot(EventName::Server::OpenPvpBoxRewardEarnKey));
}

bool IsPebran(const OpenPvpChestResponse& row) {
    return row.type == Config::Pvp::PebranType;
}

// Changes the local balance for Pebran rows alone; a fragment row passes through without any local
// change.
void Credit(const OpenPvpChestResponse& row) {
    if (IsPebran(row)) {
        NetworkService::PlayerInfo().inventory.AddMoney(MoneyType::Pebran, row.amount);
    }
}

/// Once every reward of a reply is paid: the locked Pebran may have changed, and so have the keys.
void AfterLastClaim() {
    GetRewardHistoryAllServerService::SendRequest();
    Bus::Emit(EventName::Client::EventPvpKeyUpdate);
}

int SumOf(const QList<OpenPvpChestResponse>& rows, int type) {
    // Added up in 64 bits because a total can exceed an int: two rows of 1,500,000,000 make
    // 3,000,000,000, above the int limit of 2,147,483,647. Saturate narrows it once at the end.
    qint64 sum = 0;
    for (const OpenPvpChestResponse& row : rows) {
        sum += row.type == type ? row.amount : 0;
    }
    return Saturate<int>(sum);
}

} // namespace

void PlayerPvpKeyText::OnEnabled() {
    ListenWhileEnabled(EventName::Client::EventPvpKeyUpdate, &PlayerPvpKeyText::UpdateView);
    ListenWhileEnabled(EventName::Server::OpenPvpBoxRewardEarnKey, &PlayerPvpKeyText::UpdateView);
    ListenWhileEnabled(EventName::Server::ConvertPvpKeyToReward, &PlayerPvpKeyText::UpdateView);
    // Shows the present count at once; the three events cover later changes while the text is
    // enabled.
    UpdateView();
}

void PlayerPvpKeyText::UpdateView() {
    text->SetText(LoginServerService::IsLoggedIn()
                      ? FormatNumber(LoginServerService::Response().data.numberPVPKey, u"N0")
                      : defaultValue);
}

void OpenPvpChestButton::OnCreated() {
    On(button, &Button::clicked, &OpenPvpChestButton::OpenPvpChestRequest);
}

void OpenPvpChestButton::OnEnabled() {
    ListenWhileEnabled(EventName::Server::OpenPvpBoxRewardEarnKey, &OpenPvpChestButton::OnOpenScreen);
}

void OpenPvpChestButton::OpenPvpChestRequest() const {
    // The server decides whether the player holds enough keys.
    Opening::SendRequest(numberKey);
}

void OpenPvpChestButton::OnOpenScreen() const {
    // The button that asked opens its panel on whatever chests the reply holds, fewer than asked for included.
    const auto* reply = PublishedOpening();
    // Every enabled button hears the same event, so the asked key count tells them apart. With
    // buttons for 1 and 10 keys, a reply to an opening with 10 opens the second one's panel, even
    // if it holds 7 rows. The null test must come first, since the slot may hold no reply.
    if (reply && !reply->IsError() && !reply->data.isEmpty() && Opening::AskedKeys() == numberKey) {
        screenRequest->SendRequest();
    }
}

void PvpChestRewardItem::UpdateView(PvpRewardType type, int numberReward, int typeFragment) {
    // The list is ordered by the enum's values, so index 0 shows Pebran and index 1 a fragment.
    // Reordering either one alone would show the wrong reward.
    for (qsizetype i = 0; i < rewards.size(); ++i) {
        SetActive(rewards[i], i == static_cast<int>(type));
    }
    // Pebran rows pass 0 here, which leaves the icon as it was; its object is hidden in that case.
    if (typeFragment > 0) {
        fragmentIcon->SetSprite(fragmentArtSet->GetFragmentIcon(typeFragment));
    }
    // Both labels get the number, since the loop above has already left visible just the one that
    // matters.
    pebranText->SetText(FormatNumber(numberReward, u"N0"));
    numberFragmentText->SetText(FormatNumber(numberReward, u"N0"));
}

void PvpChestRewardItem::ShowReward(const OpenPvpChestResponse& row) {
    if (IsPebran(row)) {
        UpdateView(PvpRewardType::Pebran, row.amount, 0);
    } else {
        // Whatever is not Pebran is taken as a fragment, and the row's type then serves as the
        // fragment type for the icon.
        UpdateView(PvpRewardType::Fragment, row.amount, row.type);
    }
}

// Claim hides the rewards and offers the button; Claimed just removes the button and does not
// reveal anything. A claimed item therefore also needs ShowReward, and it must come after any
// switch to Claim, which would hide the reward again.
void PvpChestRewardItem::SetActiveState(PvpRewardActiveState state) {
    switch (state) {
    case PvpRewardActiveState::Claim:
        for (QQuickItem* reward : rewards) {
            SetActive(reward, false);
        }
        SetActive(claimButton, true);
        return;
    case PvpRewardActiveState::Claimed:
        SetActive(claimButton, false);
        return;
    }
    throw std::out_of_range("pvpRewardActiveState");
}

// The panels here call this once per item, when the item is set up, and not on refresh, so that
// one click does not run several callbacks.
void PvpChestRewardItem::AddOnClickListenerClaimButton(std::function<void()> callback) {
    On(claimButton, &Button::clicked, std::move(callback));
}

// True means that the ledger now matches the latest good reply. Calling it again for the same
// reply keeps the claim marks, which is what lets a reopened panel know what was paid. A new reply
// number starts a fresh list: a reply with 3 rows gives three unpaid marks. An error returns false
// and changes nothing.
bool PvpChestRewardLedger::Follow() {
    const auto& reply = Opening::Response();
    if (reply.IsError() || _reply == Opening::ReplyNumber()) {
        return !reply.IsError() && _reply == Opening::ReplyNumber();
    }
    _reply = Opening::ReplyNumber();
    _claimed = QList<bool>(reply.data.size(), false);
    return true;
}

bool PvpChestRewardLedger::Claim(qsizetype row) {
    // Only the reply that the ledger follows is paid, and each of its rows once; another player's login forgets it.
    if (_reply != Opening::ReplyNumber() || IsClaimed(row) || row >= Opening::Response().data.size()) {
        return false;
    }
    // Marked before the money is added, so a second claim of this row that arrives as a result of
    // the payment is refused.
    _claimed[row] = true;
    Credit(Opening::Response().data[row]);
    // Reached only by a row that has just been paid, so the closing step runs once per reply: with
    // 3 rows, on the third successful claim, in whatever order they were claimed.
    if (IsAllClaimed()) {
        AfterLastClaim();
    }
    return true;
}

// Goes through Claim, so rows already paid are skipped and the last unpaid one still triggers the
// closing step. It does nothing for a ledger that has no rows.
void PvpChestRewardLedger::ClaimAll() {
    for (qsizetype row = 0; row < _claimed.size(); ++row) {
        Claim(row);
    }
}

void PvpBoxByKeySimpleRewardPanel::OnCreated() {
    chestItem->AddOnClickListenerClaimButton([this] { OnClaimReward(); });
}

// Without a login the panel neither updates nor listens until it is enabled again.
void PvpBoxByKeySimpleRewardPanel::OnEnabled() {
    if (LoginServerService::IsLoggedIn()) {
        UpdateView();
        ListenWhileEnabled(EventName::Server::OpenPvpBoxRewardEarnKey, &PvpBoxByKeySimpleRewardPanel::UpdateView);
    }
}

void PvpBoxByKeySimpleRewardPanel::UpdateView() {
    // A refused reply leaves the panel as it stands.
    if (!_ledger.Follow()) {
        return;
    }
    const auto& rows = Opening::Response().data;
    // A reply that was paid already, on an earlier showing, shows its reward at once.
    SetActiveWidgetByReward(!rows.isEmpty() && !_ledger.IsClaimed(0));
    // Depends on _isReward, which the call above has just set. An unclaimed reward stays hidden,
    // so its content is not filled in until the claim.
    if (!rows.isEmpty() && !_isReward) {
        chestItem->ShowReward(rows.first());
    }
}

// True means that a reward waits to be claimed: the claim button shows, and the OK button and the
// received text are held back. False is the state after payment and also the one for a reply
// without rows.
void PvpBoxByKeySimpleRewardPanel::SetActiveWidgetByReward(bool isReward) {
    _isReward = isReward;
    SetActive(oKButton, !isReward);
    chestItem->SetActiveState(isReward ? PvpRewardActiveState::Claim : PvpRewardActiveState::Claimed);
    receiveText->SetText(isReward ? QString() : receiveString);
}

void PvpBoxByKeySimpleRewardPanel::OnClaimReward() {
    // Ignores a click when nothing waits to be claimed, including a second click on the same
    // reward.
    if (!_isReward) {
        return;
    }
    // Switches to the claimed state first, which clears _isReward, then reveals the reward and
    // pays row 0.
    SetActiveWidgetByReward(false);
    if (const auto& rows = Opening::Response().data; !rows.isEmpty()) {
        chestItem->ShowReward(rows.first());
        _ledger.Claim(0);
    }
}

void PvpBoxByKeyMultipleRewardPanel::OnEnabled() {
    if (LoginServerService::IsLoggedIn()) {
        UpdateView();
        ListenWhileEnabled(EventName::Server::OpenPvpBoxRewardEarnKey, &PvpBoxByKeyMultipleRewardPanel::UpdateView);
    }
}

// Closing counts as claiming: rows left unclaimed are paid here. The cells are hidden, not
// destroyed, and are used again at the next showing.
void PvpBoxByKeyMultipleRewardPanel::OnDisabled() {
    HideItems(0);
    _ledger.ClaimAll();
}

void PvpBoxByKeyMultipleRewardPanel::UpdateView() {
    // Hides the sum of an earlier reply before the new cells appear.
    SetActive(pvpTotalRewardFrame->Object(), false);
    StartRoutine(DelayShowReward());
}

Routine PvpBoxByKeyMultipleRewardPanel::DelayShowReward() {
    // The ledger follows the reply before the wait below, so closing the panel during that second
    // still pays the rows in OnDisabled.
    if (!_ledger.Follow()) {
        co_return;
    }
    // A copy and not a reference, because the routine is suspended below and the shared response
    // may be replaced meanwhile. QList shares its data until it is changed, so the copy is cheap.
    const QList<OpenPvpChestResponse> rows = Opening::Response().data;
    // Also true for a reply without rows, which goes straight to the totals.
    if (_ledger.IsAllClaimed()) {
        // Paid on an earlier showing: only the sum is left to see.
        ShowTotals();
        co_return;
    }
    co_await Seconds(1);
    UpdateItemList(rows);
}

void PvpBoxByKeyMultipleRewardPanel::UpdateItemList(const QList<OpenPvpChestResponse>& rows) {
    HideItems(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Cells are kept and the list grows only when a reply needs more: with 3 cells and 5 rows,
        // two are created. One is appended per missing index, so the lookup after this block is
        // always in range.
        if (i == _chestItems.size()) {
            QQuickItem* cell = Scene::Instantiate(chestItemTemplate, rewardPanel);
            auto* item = FindComponentBelow<PvpChestRewardItem>(cell);
            if (!item) {
                throw std::logic_error("the reward cell has no PvpChestRewardItem");
            }
            // The index is captured by value and stays right because cells are appended and not
            // moved or removed; each cell keeps serving the row with its own index.
            item->AddOnClickListenerClaimButton([this, i] { OnClaimReward(i); });
            _chestItems.append(item);
        }
        PvpChestRewardItem* item = _chestItems[i];
        SetActive(item->Object(), true);
        // Resets a reused cell first, which hides the reward it showed before. Rows claimed
        // earlier are then revealed again.
        item->SetActiveState(PvpRewardActiveState::Claim);
        if (_ledger.IsClaimed(i)) {
            item->ShowReward(rows[i]);
            item->SetActiveState(PvpRewardActiveState::Claimed);
        }
    }
}

void PvpBoxByKeyMultipleRewardPanel::OnClaimReward(qsizetype index) {
    const auto& rows = Opening::Response().data;
    // Claim stands last because it pays: the bounds are checked first, and a row that was already
    // paid or belongs to another reply stops here.
    if (index >= rows.size() || index >= _chestItems.size() || !_ledger.Claim(index)) {
        return;
    }
    _chestItems[index]->SetActiveState(PvpRewardActiveState::Claimed);
    _chestItems[index]->ShowReward(rows[index]);
    // Checked after a successful claim, so the totals are started by the last row and not by
    // repeated clicks.
    if (_ledger.IsAllClaimed()) {
        StartRoutine(ShowPvpTotalRewardFrame());
    }
}

Routine PvpBoxByKeyMultipleRewardPanel::ShowPvpTotalRewardFrame() {
    // Leaves the last reward visible for a second, since ShowTotals hides the cells.
    co_await Seconds(1);
    ShowTotals();
}

void PvpBoxByKeyMultipleRewardPanel::ShowTotals() {
    HideItems(0);
    const auto& rows = Opening::Response().data;
    const int land = GetTotalLandFragment(rows);
    QList<FragmentItemInfo> fragments;
    // Without land fragments the list stays empty, so the frame gets no entry with a zero count.
    if (land > 0) {
        fragments.append(FragmentItemInfo(static_cast<int>(FragmentType::Land), land));
    }
    SetActive(pvpTotalRewardFrame->Object(), true);
    pvpTotalRewardFrame->UpdateView(GetTotalPebran(rows), fragments);
}

void PvpBoxByKeyMultipleRewardPanel::HideItems(qsizetype from) {
    for (qsizetype i = from; i < _chestItems.size(); ++i) {
        SetActive(_chestItems[i]->Object(), false);
    }
}

int PvpBoxByKeyMultipleRewardPanel::GetTotalPebran(const QList<OpenPvpChestResponse>& rows) {
    return SumOf(rows, Config::Pvp::PebranType);
}

int PvpBoxByKeyMultipleRewardPanel::GetTotalLandFragment(const QList<OpenPvpChestResponse>& rows) {
    return SumOf(rows, static_cast<int>(FragmentType::Land));
}

void OpenPvpChestInfoRateText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::LoadGameConfig, &OpenPvpChestInfoRateText::UpdateView);
    UpdateView();
}

void OpenPvpChestInfoRateText::UpdateView() {
    // Both services are needed: without a login or a good configuration the default text stands in
    // for the number.
    if (LoginServerService::IsNotLoggedIn() || LoadGameConfigServerService::Response().IsError()) {
        text->SetText(textDefault);
        return;
    }
    text->SetText(Format(textFormat, FormatNumber(GetTotalRate(), u"F")));
}

double OpenPvpChestInfoRateText::GetTotalRate() const {
    const auto& pvp = GameConfig().pvp;
    // The configured rates are multiplied by 100 to give percent: a total of 0.25 becomes 25,
    // which the default format shows with a percent sign.
    return 100 * (pvpRewardType == PvpRewardType::Fragment ? pvp.GetTotalRateOpenPvpChestFragment()
                                                           : pvp.GetTotalRateOpenPvpChestPebran());
}

void OpenPvpChestInfoValueText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::LoadGameConfig, &OpenPvpChestInfoValueText::UpdateView);
    UpdateView();
}

void OpenPvpChestInfoValueText::UpdateView() {
    if (LoginServerService::IsNotLoggedIn() || LoadGameConfigServerService::Response().IsError()) {
        text->SetText(textDefault);
        return;
    }
    const auto& pvp = GameConfig().pvp;
    // The configuration looks up its limits by reward type, and the fragment choice means land
    // fragments here. Limits of 5 and 20 read "5 - 20" in the default format.
    const int type =
        pvpRewardType == PvpRewardType::Fragment ? static_cast<int>(FragmentType::Land) : Config::Pvp::PebranType;
    text->SetText(
        Format(textFormat, FormatNumber(pvp.GetMinValue(type), u"N0"), FormatNumber(pvp.GetMaxValue(type), u"N0")));
}

void ConvertPvpKeyRequestButton::OnCreated() {
    On(button, &Button::clicked, [] { ConvertPvpKeyToRewardServerService::SendRequest(); });
}

bool ButtonByPvpKeySetter::HasPvpKey() {
    // The login test comes first, so the key count is read from a login response only when there
    // is one.
    return LoginServerService::IsLoggedIn() && LoginServerService::Response().data.numberPVPKey > 0;
}

void ButtonByPvpKeySetter::OnEnabled() {
    // Registers on the first enable alone: the exchange returns the old flag, false once and true
    // afterwards, so enabling again adds no second listener. Listen is used instead of
    // ListenWhileEnabled so that events still arrive while this component is disabled, as it can
    // be if it sits on the button that UpdateView hides.
    if (!std::exchange(_isListening, true)) {
        Listen(EventName::Server::ConvertPvpKeyToReward, &ButtonByPvpKeySetter::UpdateView);
        Listen(EventName::Client::EventPvpKeyUpdate, &ButtonByPvpKeySetter::UpdateView);
    }
    UpdateView();
}

void ButtonByPvpKeySetter::UpdateView() {
    switch (stage) {
    case PvpKeyTypeSetter::Active:
        SetActive(button, HasPvpKey());
        return;
    case PvpKeyTypeSetter::Interactable:
        button->SetInteractable(HasPvpKey());
        return;
    }
    // Reached only when the field holds a value outside the enum.
    throw std::out_of_range("stage");
}

void ConvertPvpKeyRewardInfoPanel::OnCreated() {
    // Remembers the normal places before UpdateView can move either object.
    _pebranPosition = pebranObject->position();
    _fragmentPosition = fragmentObject->position();
}

void ConvertPvpKeyRewardInfoPanel::OnEnabled() {
    ListenWhileEnabled(EventName::Server::ConvertPvpKeyToReward, &ConvertPvpKeyRewardInfoPanel::UpdateView);
    UpdateView();
}

void ConvertPvpKeyRewardInfoPanel::UpdateView() {
    if (LoginServerService::IsNotLoggedIn() || ConvertPvpKeyToRewardServerService::Response().IsError()) {
        return;
    }
    const int pebran = ConvertPvpKeyToRewardServerService::TotalPebran();
    const int fragments = ConvertPvpKeyToRewardServerService::TotalFragment();
    // Puts both back first, because an earlier conversion may have left one of them at the place
    // for a lone reward.
    pebranObject->setPosition(_pebranPosition);
    fragmentObject->setPosition(_fragmentPosition);
    // With 50 Pebran and 0 fragments, the Pebran object stands alone at simpleTransform. The
    // Pebran test decides first, so when both are 0 the fragment object is the one shown, with a
    // count of 0.
    if (pebran < 1 || fragments <= 0) {
        QQuickItem* alone = pebran < 1 ? fragmentObject : pebranObject;
        SetActive(alone, true);
        SetActive(alone == pebranObject ? fragmentObject : pebranObject, false);
        alone->setPosition(simpleTransform->position());
    } else {
        SetActive(pebranObject, true);
        SetActive(fragmentObject, true);
    }
    infoText->SetText(Format(formatString1, ConvertPvpKeyToRewardServerService::Data().size()));
    pebranText->SetText(Format(formatString2, pebran));
    fragmentCountText->SetText(Format(formatString3, fragments));
    fragmentImage->SetSprite(fragmentArtSet->GetFragmentIcon(FragmentType::Land));
}

void PvpRewardChest::OnCreated() {
    // Listens from creation, so a battle that ends while the chest is disabled still updates it.
    // OnEnabled covers the other case, a reply that arrived before this component existed.
    Listen(EventName::Server::EndGame, &PvpRewardChest::UpdateView);
}

void PvpRewardChest::OnEnabled() {
    // The flag limits this catch-up to the time before the first update; later results come
    // through the event.
    if (!EndGameServerService::Response().IsError() && !_isFirstUpdated) {
        UpdateView();
    }
}

void PvpRewardChest::UpdateView() {
    _isFirstUpdated = true;
    const QString& chest = EndGameServerService::IsGoldChest() ? goldChest : silverChest;
    for (Picture* picture : {rewardChest, spriteMask}) {
        // Either picture may be left unset, so each is tested. The mask gets the same sprite as
        // the chest, which keeps their outlines equal.
        if (picture) {
            picture->SetSprite(chest);
        }
    }
}

void PvpOpenChestRewardBattle::OnCreated() {
    Listen(EventName::Server::EndGame, &PvpOpenChestRewardBattle::UpdateView);
}

void PvpOpenChestRewardBattle::OnEnabled() {
    if (!EndGameServerService::Response().IsError() && !_isFirstUpdated) {
        UpdateView();
    }
}

void PvpOpenChestRewardBattle::UpdateView() {
    _isFirstUpdated = true;
    const EndGameResponse::PlayerInfo self = EndGameServerService::Data().GetSelfInfo();
    QList<MaterialInfo> materials;
    // The fragment reward is optional. Without one the list stays empty and the frame is updated
    // with the Pebran amount alone.
    if (self.rewardFragment) {
        materials.append(MaterialInfo::Of(*self.rewardFragment));
    }
    pvpTotalRewardFrame->UpdateView(self.rewardPebran, materials);
}

KAVO_REGISTER(PvpRewardType, PvpRewardActiveState, PvpKeyTypeSetter, PvpKeyQuantityText, PvpKeyChestImage,
              PlayerPvpKeyText, OpenPvpChestButton, PvpChestRewardItem, PvpBoxByKeySimpleRewardPanel,
              PvpBoxByKeyMultipleRewardPanel, OpenPvpChestInfoRateText, OpenPvpChestInfoValueText,
              ConvertPvpKeyRequestButton, ButtonByPvpKeySetter, ConvertPvpKeyRewardInfoPanel, PvpRewardChest,
              PvpOpenChestRewardBattle)

} // namespace kavo

#include "moc_PvpChestWidgets.cpp"
