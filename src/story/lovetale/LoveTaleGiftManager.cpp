/*
 * Builds the gift lists of the love tale's stages and plays the boxes that pay them out.
 * OpenGiftBox starts the animation and passes on to Give, which waits, runs the hand-over
 * callback, starts the burst and reports back when the gifts are in. The last stage takes a longer
 * way, with an overlay, particles and an optional mover that first brings the box into place.
 * Which boxes look opened is read from the run held by LoveTaleHandler.
 */
#include "story/lovetale/LoveTaleGiftManager.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/widgets/QelToast.h"
#include "gamedata/Extensions.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "rewards/GiftManager.h"
#include "story/lovetale/LoveTaleHandler.h"

namespace zorbel {

COMPONENT(LoveTaleGiftManager);

namespace {

constexpr float GIVE_DELAY = 0.9f;
constexpr int PRIZE_ORDER = 1;
constexpr int PRIZE_ORDER_REVEALED = 102;
constexpr float TOAST_SECONDS = 4;
constexpr int LAST_STAGE = 2;

} // namespace

std::vector<AppConfig::LoveTaleGifts> LoveTaleRewards::GetLoveTaleStagesGifts() {
    using enum GiftType;
    const bool thunder = Extensions::IsUnlockAndActive(BoostType::ThunderBubble);
    const bool fireball = Extensions::IsUnlockAndActive(BoostType::Fireball);
    // While the thunder bubble is locked, an arrow takes its place in the second and third stages.
    const GiftType thunderGift = thunder ? THUNDER_BUBBLE : ARROW;
    const auto gift = [](GiftType type, int quantity) {
        return GiftReward(type, quantity, ReasonLabel::LoveTaleGifts);
    };
    std::vector<AppConfig::LoveTaleGifts> stages(3);
    stages[0].Gifts = {gift(GEMS, 15), gift(COLORFUL, 1), gift(BOMB, 1)};
    stages[1].Gifts = {gift(GEMS, 20), gift(thunderGift, 1), fireball ? gift(FIREBALL, 1) : gift(COLORFUL, 1)};
    stages[2].Gifts = {gift(GEMS, 40), gift(thunderGift, 2)};
    // Both branches add four boosts: two fireballs and two bombs, or four bombs while the fireball
    // is locked.
    if (fireball) {
        stages[2].AddGift(gift(FIREBALL, 2));
        stages[2].AddGift(gift(BOMB, 2));
    } else {
        stages[2].AddGift(gift(BOMB, 4));
    }
    stages[2].AddGift(gift(COLORFUL, 2));
    return stages;
}

void LoveTaleRewards::GiveStageClearGifts(int stage, Vec3 start, Vec3 second, Action onAwarded) {
    const auto stages = GetLoveTaleStagesGifts();
    // The clamp keeps `at` within the three stages: -1 pays the first and 5 the last.
    GiftManager::Instance()->GiveGiftsInBurst(stages.at(std::clamp(stage, 0, LAST_STAGE)).Gifts, start,
                                              std::move(onAwarded), second);
}

void LoveTaleGiftManager::OnStart() {
    UpdateGiftStates();
    if (tiki)
        tiki->sortingOrder = PRIZE_ORDER;
}

void LoveTaleGiftManager::OnDisable() {
    Tween::CancelAll(Owner());
}

void LoveTaleGiftManager::UpdateGiftStates() {
    if (!LoveTaleHandler::HasInstance() || !LoveTaleHandler::Instance()->loveTaleEventData)
        return;
    rewardState = LoveTaleHandler::Instance()->loveTaleEventData->rewardStages;
    // Restores just the first two boxes; the prize box is left as it is. The size test allows for
    // a scene with fewer boxes.
    for (int stage = 0; stage < LAST_STAGE && stage < static_cast<int>(giftSkeletons.size()); ++stage) {
        if (rewardState[stage] == 1)
            giftSkeletons[stage]->SetAnimation(REVEALED_ANIMATION, false);
        else
            giftSkeletons[stage]->SetAnimation(IDLE_ANIMATION, true);
    }
}

void LoveTaleGiftManager::OnGiftClick(int stage) {
    if (!LoveTaleHandler::HasInstance() || !LoveTaleHandler::Instance()->loveTaleEventData)
        return;
    // A tap merely tells the player which level wins the gift; opening goes through OpenGiftBox.
    const int milestone = LoveTaleHandler::Instance()->loveTaleEventData->rewardMilestone.at(std::clamp(stage, 0, 2));
    QelToast::Instance()->Show("Unlock " + std::to_string(milestone) + " level to win this reward", TOAST_SECONDS);
}

void LoveTaleGiftManager::OpenGiftBox(int stage, Action onHandOver, Action onDone) {
    // The scene must supply at least one box, as the upper bound comes from the list's size.
    stage = std::clamp(stage, 0, static_cast<int>(giftSkeletons.size()) - 1);
    if (stage < LAST_STAGE) {
        giftSkeletons[stage]->SetAnimation(CLAIMED_ANIMATION, false);
        Give(stage, std::move(onHandOver), std::move(onDone));
        return;
    }
    giftSkeletons[stage]->SetAnimation(REVEALED_ANIMATION, false);
    finalOverlay->SetActive(true);
    particles->SetActive(true);
    if (tiki)
        tiki->sortingOrder = PRIZE_ORDER_REVEALED;
    if (!revealMover) {
        Give(stage, std::move(onHandOver), std::move(onDone));
        return;
    }
    // Give starts from the mover's callback because it reads the box's position, which the mover
    // changes.
    revealMover->Show([this, stage, onHandOver, onDone] { Give(stage, onHandOver, onDone); });
}

void LoveTaleGiftManager::Give(int stage, Action onHandOver, Action onDone) {
    const Ref<LoveTaleGiftManager> self = this;
    Tween::Delay(this, GIVE_DELAY, [self, stage, onHandOver, onDone] {
        if (!self)
            return;
        const Vec3 box = self->giftSkeletons[stage]->Owner().Position();
        // The first two boxes throw their gifts upwards: a box at height 5 starts the burst at 6
        // and sends it by way of 12. The prize has no offset, so both points are the box itself.
        const Vec3 offset = stage < LAST_STAGE ? Vec3(0, 1, 0) : Vec3(0);
        // Runs before the burst starts, so the caller has recorded the gifts as taken before any
        // are given.
        if (onHandOver)
            onHandOver();
        LoveTaleRewards::GiveStageClearGifts(stage, box + offset, box + offset * 7.0f, [self, stage, onDone] {
            if (self) {
                self->finalOverlay->SetActive(false);
                if (stage == LAST_STAGE) {
                    self->particles->SetActive(false);
                    if (self->revealMover)
                        self->revealMover->CloseDisable();
                }
            }
            // Outside the check on `self`: the caller must learn that the gifts are in even if the
            // boxes are gone by then.
            if (onDone)
                onDone();
        });
    });
}

} // namespace zorbel
