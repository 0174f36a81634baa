#pragma once

#include "battle/season/PvpContestDetailResponse.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "ui/flow/UIRequest.h"

#include <optional>

namespace kavo {

/// The chest of last season's prize: open while there is one to claim, which a tap then claims; shut, it shows the
/// table of prizes.
class PvpSeasonRewardChest : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Picture, image)
    KAVO_FIELD(QString, closeChestSprite)
    KAVO_FIELD(QString, openChestSprite)
    /// Shown only while a prize can be claimed.
    KAVO_LIST(QQuickItem, claimObjects)
    /// The table of prizes, and the claimed prize.
    KAVO_REF(UIRequestAsset, screenRequest)
    KAVO_REF(UIRequestAsset, lastSeasonRewardScreenRequest)

    void UpdateView();
    void GetSeasonReward() const;
    void OpenSeasonRewardInfoScreen() const { screenRequest->SendFromControl(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OpenSeasonRewardScreen();

    QString _id;
    bool _isClaimable = false;
};

/// The base of the texts of a claimed prize, which follow each claim.
class ClaimedSeasonPrizeText : public Component {
    KAVO_BASE
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault)

protected:
    void OnEnabled() override;
    void UpdateView();
    /// Null while no claim has been granted.
    static const PvpPlayerInfo* Claimed();
    /// Nothing shows the default.
    virtual std::optional<qint64> Figure(const PvpPlayerInfo& prize) const = 0;
};

/// The season that a claimed prize was won in.
class LastSeasonIndexText : public ClaimedSeasonPrizeText {
    KAVO_COMPONENT

private:
    std::optional<qint64> Figure(const PvpPlayerInfo& prize) const override;
};

/// The rank that won a claimed prize.
class MyRankLastSeasonText : public ClaimedSeasonPrizeText {
    KAVO_COMPONENT

    MyRankLastSeasonText() { textDefault = "-----"; }

private:
    std::optional<qint64> Figure(const PvpPlayerInfo& prize) const override;
};

/// What a claimed prize was worth in Pebran.
class MyRewardLastPvpSeason : public ClaimedSeasonPrizeText {
    KAVO_COMPONENT

    static constexpr float PercentRewardPool = 0.05F;

    MyRewardLastPvpSeason() {
        textFormat = "{0:N0}";
        textDefault = "-----";
    }

    static float GetRatePvpSeasonReward(int rank);

private:
    void OnEnabled() override;
    std::optional<qint64> Figure(const PvpPlayerInfo& prize) const override;
};

} // namespace kavo
