/*
 * Shows how the race ended for the player and settles it, with a prize for the first three places
 * and piggy bank coins for the others. Show reads the place once, and the texts, the prize and the
 * coins all work from that stored value. Both buttons lead to Close, which ends the race and
 * destroys the pop-up after its tween.
 */
#include "village/race/MR_EndPopUp.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/race/RaceLook.h"

#include <array>

namespace zorbel {

COMPONENT(MR_EndPopUp);

namespace {

constexpr std::array PLACES{TextId::ID_FIRST, TextId::ID_SECOND, TextId::ID_THIRD};
constexpr std::array MEDALS{"tourney_medal_gold", "tourney_medal_silver", "tourney_medal_bronze"};
constexpr int PIGGY_COINS_FOURTH = 5, PIGGY_COINS_LAST = 2;

// Place 0 and place 4 both count as lost, which keeps place - 1 a valid index into PLACES and
// MEDALS. The two arrays must stay the same length and in the same order.
bool IsWinningPlace(int place) {
    return place >= 1 && place <= static_cast<int>(PLACES.size());
}

} // namespace

void MR_EndPopUp::Show() {
    rewardCollected = false;
    tweener->Show();
    positionInRace = MultiplayerRaceManager::Instance()->GetMyPositionInRace();
    ShowPlace();
    RaceLook::ShowOwnAvatar(normalAvtaar, animatedAvtaar);
    iconFrame->sprite = PlayerPresentation::Frame(PlayerPresentation::IsGolden());
}

void MR_EndPopUp::ShowPlace() {
    const bool won = IsWinningPlace(positionInRace);
    raceWinPanel->SetActive(won);
    raceLosePanel->SetActive(!won);
    if (won) {
        // Second place gives index 1, so the ID_SECOND text and the silver medal.
        const auto index = static_cast<std::size_t>(positionInRace - 1);
        playerPositionTxt->Set(TextStrings::Get(PLACES[index]) + "!");
        if (rewardText)
            rewardText->Set(std::to_string(MultiplayerRaceManager::RewardForPlace(positionInRace)));
        if (medal)
            medal->sprite = Sprite::Find(MEDALS[index]);
        return;
    }
    // Fourth place is named in its own sentence; any other losing place gets the general one.
    if (positionInRace == 4)
        playerPositionLostText->Set(TextStrings::Get(TextId::ID_RACE_COMPLETE_INFO_1) + " " +
                                    TextStrings::Get(TextId::ID_FOURTH) + "!");
    else
        playerPositionLostText->Set(TextStrings::Get(TextId::ID_RACE_COMPLETE_INFO));
}

// The coins are handed over and the race's end stored in one frame, so that a kill neither loses the prize nor lets
// the pop-up pay it again at the next start.
void MR_EndPopUp::OnCollectBtnClick() {
    if (std::exchange(rewardCollected, true))
        return;
    const int coins = MultiplayerRaceManager::RewardForPlace(positionInRace);
    // With nothing to hand over there is no gift to wait for, so the pop-up closes directly.
    if (coins <= 0) {
        Close();
        return;
    }
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, coins, ReasonLabel::MultiplayerRace), std::nullopt,
                                      [self = Ref<MR_EndPopUp>(this)] {
                                          // The pop-up may be gone by the time the gift is done,
                                          // so the reference is tested first.
                                          if (self)
                                              self->Close();
                                      });
    // Close calls FinishRace again when the gift ends, so on this path it runs twice and has to
    // accept that.
    MultiplayerRaceManager::Instance()->FinishRace();
}

void MR_EndPopUp::OnTryAgainBtnClick() {
    Close();
    if (!GoldPiggyBankManager::HasInstance() || !GoldPiggyBankManager::IsUnlocked())
        return;
    const auto piggy = GoldPiggyBankManager::Instance();
    // Fourth place adds 5 coins and a later one 2; a free piggy bank gets none.
    if (!piggy->IsFreePiggyBank())
        piggy->AddCoins(positionInRace == 4 ? PIGGY_COINS_FOURTH : PIGGY_COINS_LAST);
}

// Runs once. Destroyed at the end of its close, since the tweener only hides what it closes.
void MR_EndPopUp::Close() {
    if (std::exchange(closing, true))
        return;
    // Needed for the ways out that did not collect a prize, where the race has not been finished
    // yet.
    MultiplayerRaceManager::Instance()->FinishRace();
    tweener->Close([owner = Ref<SceneObject>(Owner())] {
        ShowAdPopup::IsPopUpOpen = false;
        Destroy(owner);
    });
}

} // namespace zorbel
