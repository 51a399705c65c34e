/*
 * Turns the marks at the cannon on and off by asking PowerUpRushManager at each load, wait and
 * throw, not on every frame. A load decides canShowPfx, and the next throw uses it for the burst.
 * Each of these calls first brings the whole object in line with the rush, so a rush that ended
 * during the level is noticed at the next one.
 */
#include "events/short/PowerUpRushCannonUI.h"

#include "board/bubble/BubbleIds.h"
#include "events/short/PowerUpRushManager.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(PowerUpRushCannonUI);

void PowerUpRushCannonUI::OnStart() {
    FollowRush();
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->Add(this);
}

void PowerUpRushCannonUI::OnDestroy() {
    // Pairs with the Add in OnStart, so that the reporter does not keep a pointer to a destroyed
    // component.
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->Remove(this);
}

bool PowerUpRushCannonUI::FollowRush() {
    const bool live = PowerUpRushManager::Instance()->IsEventLive();
    if (Owner().IsActiveSelf() != live)
        Owner().SetActive(live);
    return live;
}

// A rush has one active boost, so at most one of these pairs can match.
bool PowerUpRushCannonUI::IsRushedBubble(int bubbleId) const {
    const auto rush = PowerUpRushManager::Instance();
    return (bubbleId == BubbleIds::GetBoostBubbleId(BoostType::Bomb) && rush->IsBombRushLive()) ||
           (bubbleId == BubbleIds::GetBoostBubbleId(BoostType::Fireball) && rush->IsFireballRushLive()) ||
           (bubbleId == BubbleIds::GetBoostBubbleId(BoostType::Snake) && rush->IsFreezeRushLive());
}

void PowerUpRushCannonUI::CheckPfxForLoadedBubble(int bubbleId) {
    FollowRush();
    // Remembered for Throw, which is not told the bubble's id.
    canShowPfx = IsRushedBubble(bubbleId);
    bubblePfx->SetActive(canShowPfx);
}

// The waiting bubble has its own mark; the throw follows the loaded one, which is the bubble thrown.
void PowerUpRushCannonUI::CheckPfxForWaitingBubble(int bubbleId) {
    FollowRush();
    waitingBubblePfx->SetActive(IsRushedBubble(bubbleId));
}

void PowerUpRushCannonUI::Throw() {
    if (!FollowRush())
        return;
    // Again from the start at each throw.
    cannonwPfx->SetActive(false);
    cannonwPfx->SetActive(canShowPfx);
}

} // namespace zorbel
