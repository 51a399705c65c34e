/*
 * Sells the level-up through the purchase dialog and, once UsingLevelUp is set, runs it frame by
 * frame. A press opens the dialog, which holds the board's touches off until a second after it
 * closes. From then on OnFrame() acts whenever the board is touchable: it tops up the balls and
 * swaps the loaded bubble for a random boost.
 */
#include "play/levelup/LevelUpButton.h"

#include "board/bubble/BubbleIds.h"
#include "foundation/QelLog.h"
#include "foundation/ui/dialogs/IQelDialog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "play/GameplayController.h"
#include "shell/map/LevelSelectController.h"
#include "store/screens/BuyDialog.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LevelUpButton);

namespace {

constexpr double TOUCH_DELAY = 1;
constexpr float LOADING_SPEED = 2;

} // namespace

void LevelUpButton::OnStart() {
    // Bomb and magic need no unlocking, so the random pick in OnFrame() has at least these two to
    // draw from.
    ValidBoosters = {BubbleIds::BOMB, BubbleIds::MAGIC};
    for (const BoostType boost : {BoostType::Fireball, BoostType::Snake})
        if (UnlockManager::IsUnlocked(boost))
            ValidBoosters.push_back(BubbleIds::GetBoostBubbleId(boost));
}

void LevelUpButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (levelUpSku.empty())
        levelUpSku = LevelUpPriceManager::Instance()->GetLevelUpSku();
    if (LevelSelectController::UsingLevelUp)
        return;
    // The dialog may open or close after the button is gone, hence the counted reference and the
    // test of it.
    const auto onOpened = [self = Ref(this)](IQelDialog& dialog) {
        if (!self)
            return;
        GameplayController::Instance()->SetIsGameTouchActive(false);
        GameplayController::Instance()->RefreshLevelUpMinBalls();
        dialog.SubscribeClosed(self.Get(), [self](const std::string&) { self->StartRoutine(self->ActivateScreen()); });
    };
    BuyDialog::BuyItem(levelUpSku, {}, {}, /*stopTime=*/true, "LevelUpButton", QelPivot::None, /*isLevelUp=*/true,
                       onOpened);
}

Routine LevelUpButton::ActivateScreen() {
    co_await Seconds(TOUCH_DELAY);
    GameplayController::Instance()->SetIsGameTouchActive(true);
}

void LevelUpButton::OnFrame() {
    if (!LevelSelectController::UsingLevelUp || !GameplayController::HasInstance())
        return;
    GameplayController& level = *GameplayController::Instance();
    if (!level.IsGameTouchable())
        return;
    // Level-up play is already running, so there is nothing left to sell; OnClick() refuses as
    // well.
    SetInteractable(false);
    // Raises a low count and leaves a higher one: with a minimum of 10, 9 becomes 10 and 14 stays
    // 14.
    level.remainBubbleShoot = std::max(level.remainBubbleShoot, minBalls());
    // A boost from the list that is already loaded is kept. Without that test a new one would be
    // requested frame after frame.
    if (level.HasLoadedBubble() && !level.HasLoadedBoostBall(ValidBoosters) && level.CanLoadBoostBubble()) {
        QelLog::Info("Random Boost Bubble");
        level.LoadBoostBubble(GetBoostType(QelRandom::pickRandom(ValidBoosters)), LOADING_SPEED);
    }
}

BoostType LevelUpButton::GetBoostType(int bubbleId) {
    switch (bubbleId) {
    case BubbleIds::MAGIC: return BoostType::Magic;
    case BubbleIds::BOMB: return BoostType::Bomb;
    case BubbleIds::FIREBALL: return BoostType::Fireball;
    // Takes any id not named above, so a boost added to ValidBoosters needs its own case or it
    // loads as a snake.
    default: return BoostType::Snake;
    }
}

int LevelUpButton::minBalls() {
    return GameplayController::Instance()->levelUpMinBalls;
}

} // namespace zorbel
