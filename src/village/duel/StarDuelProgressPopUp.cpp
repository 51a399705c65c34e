/*
 * Fills the duel pop-up from the controller's current duel and carries the player from the result
 * to the prize. Both ways of opening it run SetData first, which compares the scores and sets
 * isBotAhead, and then choose text and buttons by that flag. A lost duel is finished as soon as
 * its result is shown. A won one goes on through the collect button to the chest, and is finished
 * when AwardGifts hands over the prize.
 */
#include "village/duel/StarDuelProgressPopUp.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "settings/tester/QelTesterTool.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "village/duel/StarDuelController.h"

#include <algorithm>

namespace zorbel {

COMPONENT(StarDuelProgressPopUp);

namespace {

constexpr float AWARD_DELAY = 0.5f, DIVIDER_HIDDEN_FROM = 0.98f;
constexpr int DUEL_COINS = 50;

Ref<StarDuelController> Duel() {
    return StarDuelController::Instance();
}

// The duel is tested first because DuelType reads it without a check; without a duel the pop-up
// takes its star look.
bool GoldPins() {
    return Duel()->starDuelData && Duel()->DuelType() == DuelType::GoldPin;
}

} // namespace

// Equal scores are handled first, which also keeps 0 against 0 from dividing by zero. 30 against
// 10 gives 0.75.
float StarDuelProgressPopUp::PlayerShare(int player, int opponent) {
    if (player == opponent)
        return 0.5f;
    return static_cast<float>(player) / static_cast<float>(player + opponent);
}

void StarDuelProgressPopUp::OnCreate() {
    SetUpdateConfig(0.5f, true);
}

// With no time left the text stays as it was, so the timer shows no zero or negative time.
void StarDuelProgressPopUp::QelUpdate() {
    const TimeSpan left = Duel()->GetRemainingTime();
    if (left > TimeSpan())
        timerText->Set(QelExtensions::ToQelString(left));
}

// Turns both action buttons off; the caller then turns on the one it needs. Callers must run this
// before they read isBotAhead, which SetProgressBar sets.
void StarDuelProgressPopUp::SetData() {
    playBtn->SetActive(false);
    collectBtn->SetActive(false);
    progressPopUpTweener->Show();
    rewardsPopUpTweener->Owner().SetActive(false);
    SetPlayerData();
    SetOpponentData();
    SetProgressBar();
    for (const auto& object : stars)
        object->SetActive(!GoldPins());
    for (const auto& object : goldPin)
        object->SetActive(GoldPins());
    titleText->Set(TextStrings::Get(GoldPins() ? TextId::ID_GOLDPIN_DUEL : TextId::ID_STAR_DEUL));
    // Fills the timer at once rather than at the next regular update.
    QelUpdate();
}

void StarDuelProgressPopUp::SetPlayerData() {
    playerName->Set(QelSetting::Instance()->userSetting.GetAvtaarName());
    PlayerPresentation::ShowAvatar(playerAvtaarImage, playerAvtaarSkeleton);
}

void StarDuelProgressPopUp::SetOpponentData() {
    opponentName->Set(Duel()->OpponentName());
    opponentAvtaarImage->sprite = PlayerPresentation::AvatarSprite(Duel()->OpponentAvtaarId());
}

void StarDuelProgressPopUp::SetProgressBar() {
    const int player = Duel()->PlayerStars(), opponent = Duel()->OpponentStars();
    const float share = PlayerShare(player, opponent);
    // A tie does not count as behind, so it earns the prize too. At 10 against 30 the share is
    // 0.25: the opponent leads, the player's icon shrinks to 0.5 and the opponent's grows to the
    // limit of 1.3.
    isBotAhead = player != opponent && share < 1 - share;
    playerProgressBg->SetCurValue(share);
    playerProgressBar->SetCurValue(share);
    opponentProgressBg->SetCurValue(1 - share);
    // Hidden once the opponent holds 98 percent of the bar or more, as at 0 against 5, where its
    // share is 1.
    divider->SetActive(1 - share < DIVIDER_HIDDEN_FROM);
    playerIcon->SetLocalScale(player == opponent ? 1.f : IconScale(share));
    opponentIcon->SetLocalScale(player == opponent ? 1.f : IconScale(1 - share));
}

void StarDuelProgressPopUp::ShowProgressPopUp() {
    SetData();
    playBtn->SetActive(true);
    const TextId text = isBotAhead ? (GoldPins() ? TextId::ID_GOLD_DEUL_BEHIND_MSG : TextId::ID_STAR_DEUL_BEHIND_MSG)
                                   : (GoldPins() ? TextId::ID_GOLD_DEUL_AHEAD_MSG : TextId::ID_STAR_DEUL_AHEAD_MSG);
    description->Set(TextStrings::GetFmt(text, Duel()->OpponentName()));
    const bool tester = QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester();
    if (testersInfoObj)
        testersInfoObj->SetActive(tester);
    // OpponentType reads the duel without a check, so the testers' lines are filled only while
    // there is one.
    if (tester && Duel()->starDuelData) {
        if (botType)
            botType->Set("Type :" + EnumName(Duel()->OpponentType()));
        if (starsInfo)
            starsInfo->Set("P :[" + std::to_string(Duel()->PlayerStars()) + "] / O :[" +
                           std::to_string(Duel()->OpponentStars()) + "]");
    }
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::StarDuel);
}

void StarDuelProgressPopUp::ShowEventEndPopUp() {
    SetData();
    // The close button goes away here, which leaves collecting as the way on. The duel stays
    // unfinished until the prize is given.
    if (!isBotAhead) {
        closeBtn->SetActive(false);
        description->Set(TextStrings::Get(TextId::ID_STAR_DUEL_WON_MSG));
        collectBtn->SetActive(true);
        return;
    }
    // The opponent's name is read from the duel, so the text is set before FinishEvent.
    description->Set(TextStrings::GetFmt(TextId::ID_STAR_DUEL_LOSE_MSG, Duel()->OpponentName()));
    Duel()->FinishEvent();
}

void StarDuelProgressPopUp::CloseRating() {
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

// Shares the closing flag with Close, so whichever button comes first wins and the tween starts
// once. The callback keeps the owner rather than this, as it destroys the object that holds this
// component.
void StarDuelProgressPopUp::OnPlayBtnClick() {
    if (closing)
        return;
    closing = true;
    progressPopUpTweener->Close([owner = Ref<SceneObject>(Owner())] {
        Destroy(owner);
        LevelSelectController::ShowPlayDialog(UnlockManager::MaxLevelUnlocked());
    });
    CloseRating();
}

void StarDuelProgressPopUp::Close() {
    if (closing)
        return;
    closing = true;
    progressPopUpTweener->Close([owner = Ref<SceneObject>(Owner())] { Destroy(owner); });
    CloseRating();
}

// Closes the progress panel but keeps the object, because the chest panel belongs to the same
// pop-up. That panel was switched off in SetData and must be active again before it is shown.
void StarDuelProgressPopUp::OnCollectBtnClick() {
    collectBtn->SetActive(false);
    progressPopUpTweener->Close([this] {
        rewardsPopUpTweener->Owner().SetActive(true);
        rewardsPopUpTweener->Show();
        treasureBoxSkeleton->Initialize();
        treasureBoxSkeleton->SetAnimation("Idle", true);
    });
    CloseRating();
}

// The flag is not cleared again, so further taps on the chest hand out nothing more. The delay
// lets the claim animation play for half a second before the gifts appear.
void StarDuelProgressPopUp::CollectRewards() {
    if (awardingGift)
        return;
    awardingGift = true;
    treasureBoxSkeleton->SetAnimation("Claimed", false);
    Tween::Delay(Owner(), AWARD_DELAY, [this] { AwardGifts(); });
}

void StarDuelProgressPopUp::AwardGifts() {
    // Runs when a gift reports back, by which time the pop-up may be gone; hence the checked
    // reference instead of this.
    const auto close = [self = Ref<StarDuelProgressPopUp>(this)] {
        if (self)
            self->rewardsPopUpTweener->Close([owner = Ref<SceneObject>(self->Owner())] { Destroy(owner); });
    };
    const auto gifts = GiftManager::Instance();
    const Vec3 at = chestRef->Position();
    // An even draw between 50 GEMS and three single gifts placed side by side, one unit apart.
    // Only the last of the three carries the close callback, so the panel is closed once.
    if (StarDuel::DuelChance(50)) {
        gifts->GiveGift(GiftReward(GiftType::GEMS, DUEL_COINS, ReasonLabel::StarDuel), at, close);
    } else {
        gifts->GiveGift(GiftReward(GiftType::BOMB, 1, ReasonLabel::StarDuel), Vec3(at.x - 1, at.y, 0));
        gifts->GiveGift(GiftReward(GiftType::COLORFUL, 1, ReasonLabel::StarDuel), at);
        gifts->GiveGift(GiftReward(GiftType::ARROW, 1, ReasonLabel::StarDuel), Vec3(at.x + 1, at.y, 0), close);
    }
    // The prize is owed from the frame it is handed over, whether it lands now or after a restart; the duel ends in
    // that same frame, so that a game closed during the flight neither loses the prize nor offers the chest again.
    StarDuelController::Instance()->FinishEvent();
}

} // namespace zorbel
