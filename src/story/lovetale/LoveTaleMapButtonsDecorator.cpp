/*
 * Turns the run's record in LoveTaleHandler into the look of the level buttons, and taps into
 * requests for the play pop-up. Refresh runs when the world is enabled and on onStageClear: it
 * takes over the cleared-stage count, picks a sprite per button through GetSprite, hands it to
 * Setup and moves the bobbing indicator to the current level. A button tap and onPlayPressed both
 * end in CheckAndPlayRequestedLevels, which reads the record afresh instead of trusting what is
 * drawn.
 */
#include "story/lovetale/LoveTaleMapButtonsDecorator.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/QelToast.h"
#include "localization/TextStrings.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "story/lovetale/LoveTaleEndPositionCheckMark.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleMapHelper.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LoveTaleLevel);
COMPONENT(LoveTaleEndPositionCheckMark);
COMPONENT(LoveTaleMapButtonsDecorator);

namespace {

constexpr float TOAST_SECONDS = 4;
constexpr float BOB_DEPTH = 20;
constexpr float BOB_SECONDS = 0.6f;

} // namespace

// A button

void LoveTaleLevel::Setup(bool won, Sprite sprite, bool numberShown) {
    // Every part is put back first, so a button can be set up again from whatever state it was in.
    // A won button then shows the tick and no number; a locked one shows only its sprite.
    tickMark->SetActive(false);
    bgSprite->sprite = sprite;
    levelText->Owner().SetActive(false);
    levelIcon->SetActive(false);
    if (won) {
        tickMark->SetActive(true);
    } else if (numberShown) {
        levelText->Set(std::to_string(levelNumber));
        levelText->Owner().SetActive(true);
        levelIcon->SetActive(true);
    }
}

void LoveTaleLevel::OnClick() {
    QelButtonInteractable::OnClick();
    CheckAndPlayRequestedLevels();
}

void LoveTaleLevel::CheckAndPlayRequestedLevels() {
    if (!LoveTaleHandler::HasInstance() || levelNumber <= 0)
        return;
    const auto tale = LoveTaleHandler::Instance();
    // Taps do nothing while a stage gift is being given or when no run is recorded.
    if (tale->giftigInProgress || !tale->loveTaleEventData)
        return;
    const auto& won = tale->loveTaleEventData->levels;
    // levelNumber counts from 1 and the record from 0: level 5 gives index 4 and needs won[3] to
    // be 1, while level 1 gives index 0 and has no level before it to check.
    const int index = std::clamp(levelNumber - 1, 0, LoveTaleHandler::TOTAL_LEVEL - 1);
    if (won[index] == 1)
        QelToast::Instance()->Show(TextStrings::Get(TextId::ID_LOVETALE_LEVEL_COMP_INFO), TOAST_SECONDS);
    else if (index > 0 && won[index - 1] != 1)
        QelToast::Instance()->Show(TextStrings::Get(TextId::ID_LOVETALE_LEVEL_PREVIOUS_INFO), TOAST_SECONDS);
    else if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->ShowPlayPopup(levelNumber);
}

// The buttons

void LoveTaleMapButtonsDecorator::OnEnable() {
    LoveTaleMapHelper::onPlayPressed.AddOnce(this, &LoveTaleMapButtonsDecorator::PlayCurrentLevel);
    LoveTaleHandler::onStageClear.AddOnce(this, &LoveTaleMapButtonsDecorator::Refresh);
    // The tale's world is seen through the map's event camera, as the ordinary worlds are.
    if (MapWorldManager::HasInstance())
        if (const auto canvas = GetComponentInChildren<Canvas>())
            canvas->camera = MapWorldManager::Instance()->eventCamera;
    // Catches up with stages cleared while the world was disabled, when nothing was subscribed.
    Refresh();
}

void LoveTaleMapButtonsDecorator::OnDisable() {
    LoveTaleMapHelper::onPlayPressed.Remove(this, &LoveTaleMapButtonsDecorator::PlayCurrentLevel);
    LoveTaleHandler::onStageClear.Remove(this, &LoveTaleMapButtonsDecorator::Refresh);
}

void LoveTaleMapButtonsDecorator::OnDestroy() {
    // OnDisable leaves the bob alone, so it is ended here.
    Tween::Cancel(tweenID);
}

// Reads stagesClear, so that must be set first, and leaves a second result in isTextNeeded that
// holds until the next call. With stagesClear at 0, index 5 gets silver, but index 8 passes none
// of the tests and gets the locked sprite without a number. At -1 only indexes 0 to 2 are open.
Sprite LoveTaleMapButtonsDecorator::GetSprite(int index) {
    isTextNeeded = true;
    if (index <= 2)
        return bronzeLevel;
    if (index <= 6 && stagesClear >= 0)
        return silverLevel;
    if (index >= 7 && stagesClear >= 1)
        return goldLevel;
    isTextNeeded = false;
    return lockedLevel;
}

void LoveTaleMapButtonsDecorator::Refresh() {
    if (!LoveTaleHandler::HasInstance() || !LoveTaleHandler::Instance()->loveTaleEventData)
        return;
    const auto& data = *LoveTaleHandler::Instance()->loveTaleEventData;
    stagesClear = data.stagesClearedCount;
    for (int index = 0; index < static_cast<int>(loveTaleLevels.size()); ++index) {
        const Sprite sprite = GetSprite(index);
        // The clamp keeps a surplus button from reading past the record: a thirteenth would show
        // the state of level 12.
        loveTaleLevels[index]->Setup(data.levels[std::clamp(index, 0, TOTAL_LEVELS - 1)] == 1, sprite, isTextNeeded);
    }
    if (loveTaleLevels.empty())
        return;
    const int current = std::clamp(data.currentLevelIndex, 0, static_cast<int>(loveTaleLevels.size()) - 1);
    // The old bob must stop before the indicator moves, or it would go on writing positions based
    // on the former resting place.
    Tween::Cancel(tweenID);
    indicator->SetParent(loveTaleLevels[current]->Owner(), Keep::Local);
    indicator->SetLocalScale(1);
    indicator->SetLocalPosition(Vec3(0));
    auto& rect = indicator->EnsureRect();
    // Taken after the local position is zeroed, so a refresh in mid-bob does not shift the resting
    // place.
    const Vec2 rest = rect.AnchoredPosition();
    // The value swings between 0 and 1 and back, so the indicator moves from its resting place to
    // 20 units below it; at 0.5 it is 10 below.
    tweenID = Tween::Value(indicator, 0.0f, 1.0f, BOB_SECONDS,
                           [marker = indicator, rest](float v) {
                               if (marker)
                                   marker->EnsureRect().SetAnchoredPosition(rest - Vec2(0, BOB_DEPTH * v));
                           })
                  .PingPong()
                  .Id();
}

void LoveTaleMapButtonsDecorator::PlayCurrentLevel() {
    if (loveTaleLevels.empty() || !LoveTaleHandler::HasInstance())
        return;
    // The level comes from the handler's record, held within the list, and then passes the same
    // checks as a tap on its button.
    const int index =
        std::clamp(LoveTaleHandler::Instance()->GetCurrerntLevel(), 0, static_cast<int>(loveTaleLevels.size()) - 1);
    loveTaleLevels[index]->CheckAndPlayRequestedLevels();
}

Vec3 LoveTaleMapButtonsDecorator::GetButtonPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(loveTaleLevels.size()))
        return Vec3(0);
    return loveTaleLevels[index]->Owner().Position();
}

} // namespace zorbel
