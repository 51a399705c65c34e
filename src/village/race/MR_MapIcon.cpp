/*
 * Dresses one rival's map icon and moves it over the level buttons. SetFrame gives it its avatar
 * and place and clears the counter, so a counter must be set after it. JumpIconToTarget runs a
 * routine that takes the levels of the way one by one, waits for each button to exist, and reports
 * once after the last hop.
 */
#include "village/race/MR_MapIcon.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/ui/text/QelText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "presentation/effects/flights/MovingQueue.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/MapSpriteLoader.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "village/race/RaceMapRules.h"

namespace zorbel {

COMPONENT(MR_MapIcon);

namespace {

Sprite ForPlace(const MapSpriteLoader::RankSprites& sprites, int place) {
    switch (place) {
    case 1: return sprites.Golden;
    case 2: return sprites.Silver;
    case 3: return sprites.Bronze;
    // Fourth place and below share the unranked look.
    default: return sprites.NoRank;
    }
}

Ref<SelectLevel> LevelButton(int level) {
    if (!LevelSelectController::HasInstance())
        return {};
    return LevelSelectController::Instance()->worldManager->GetLevelButton(level);
}

} // namespace

void MR_MapIcon::SetFrame(int avatarId, int place) {
    rankText->Set(std::to_string(place));
    // Without the sprite loader the frame and header keep their present pictures, but the place
    // and avatar are still set.
    if (MapSpriteLoader::HasInstance()) {
        const auto sprites = MapSpriteLoader::Instance();
        iconFrame->sprite = ForPlace(sprites->rivalRaceFrames, place);
        headerImage->sprite = ForPlace(sprites->raceTextHeaders, place);
    }
    SetData(avatarId);
    counterBg->SetActive(false);
}

void MR_MapIcon::SetData(int avatarId) {
    DisplayImage->sprite = PlayerPresentation::AvatarSprite(avatarId);
}

void MR_MapIcon::UpdateCounter(int count) {
    // A count below 1 changes nothing: it does not hide a counter that is already showing.
    // SetFrame does that.
    if (count < 1)
        return;
    counterBg->SetActive(true);
    countTxt->Set("+" + std::to_string(count));
}

void MR_MapIcon::MoveIconBehindLvlBtn() {
    ownCanvas->sortingOrder = ORDER_BEHIND;
}

void MR_MapIcon::MoveIconOnTopOfLvlBtn() {
    ownCanvas->sortingOrder = ORDER_ON_TOP;
}

Ref<MovingQueue> MR_MapIcon::Queue() {
    // Looked up at the first hop and kept for the later ones.
    if (!movingQueue)
        movingQueue = GetComponent<MovingQueue>();
    return movingQueue;
}

void MR_MapIcon::JumpIconToTarget(int fromLevel, int toLevel, Action onReached) {
    Owner().SetActive(true);
    StartRoutine(MoveToTargetLevel(fromLevel, toLevel, std::move(onReached)));
}

// A button that is not loaded yet is asked for again, every tenth of a second.
Routine MR_MapIcon::MoveToTargetLevel(int fromLevel, int toLevel, Action onReached) {
    for (const int level : RaceMapRules::HopLevels(fromLevel, toLevel)) {
        Ref<SelectLevel> button;
        while (!button) {
            // The wait comes before the first request too, so even with its button loaded a hop
            // takes 0.1 + 0.3 + 0.1 = 0.5 seconds. The loop has no limit and lasts until the
            // button appears.
            co_await Seconds(HOP_RETRY_SECONDS);
            button = LevelButton(level);
        }
        Queue()->JumpTo(HOP_SECONDS, HOP_HEIGHT, button->Owner().Position());
        co_await Seconds(HOP_SECONDS + HOP_RETRY_SECONDS);
    }
    if (onReached)
        onReached();
}

} // namespace zorbel
