#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/core/DateTime.h"

#include <string>

namespace zorbel {

/// The dialog that asks for a rating and offers coins for it. The store's page is outside the game, so a rating counts
/// as done when the player leaves the game soon after tapping "rate now" and comes back after long enough to have
/// rated; coming back sooner earns a reminder instead.
class RateDialogUI : public Component {
public:
    /// The variants, whose names analytics receives.
    MEMBER_ENUM(Type, Default, CharacterInside, PenguinsInside, Airoplane, SignBoard, Parachute, Rocket,
                LatestAllInside2, NewRateDialog, IceWall, WaterFountain, WoodWall, ShipSparrow);

    /// Seconds away from the game that a rating takes at the least.
    static constexpr int RATE_ME_DELAY = 10;
    /// Leaving the game later than this after the tap is no visit to the store.
    static constexpr int LEAVE_WITHIN_SECONDS = 7;
    static constexpr float FAKE_REVIEW_TOAST_SECONDS = 8;

    Ref<PlaneTweener> tweenObj;
    MaybeRef<QelText> descriptionTxt;
    Ref<QelText> rewardedCoinsText;
    Type PopupType = Type::Default;
    FIELDS(tweenObj, descriptionTxt, rewardedCoinsText, PopupType)

    void RateNow();
    void LaterClicked();
    void ShowNewRateDialog();
    void Hide();
    ACTIONS(RateNow, LaterClicked, ShowNewRateDialog, Hide)

    void SendRateEvent(const std::string& label, int value);
    void AwardCoins();
    static void AddingCoins(int coins);

    int OfferedCoins() const { return offeredCoins; }
    const std::string& Message() const { return message; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    double SecondsSinceTap() const;
    void Returned();

    int offeredCoins = 0;
    bool addCoinsOnAppResume = false;
    DateTime exitTime = DateTime::MinValue();
    std::string message;
};

/// Opens the store's rating page, or first the store's own review sheet. It takes itself away where the player has
/// already answered.
class RateMeButton : public QelButtonInteractable {
public:
    bool destroyIfRated = true;
    MaybeRef<SceneObject> backupObjOnDestroy;
    bool showNativePopup = false;
    FIELDS(destroyIfRated, backupObjOnDestroy, showNativePopup)

    void OnClick() override;

private:
    void OnCreate() override;
};

/// Marks the place of the social network's recommendation button, which this game does not have.
class PlusOneButton : public Component {};

} // namespace zorbel
