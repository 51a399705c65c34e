/*
 * Switches the continue pop-up between its offer and its warnings and fills in the texts.
 * ShowBubbleInfo and ShowPerksWarning both begin with Reset, which hides every optional part, so
 * each turns on only what it needs and nothing is left over from the other face. The warnings
 * depend on the kind of level: a love tale, a wager, or the perks of an ordinary level.
 * ShowWarningMsg then explains a single icon when asked.
 */
#include "play/menus/NewContinueUI.h"

#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/menus/ContinueUI.h"
#include "shell/SpriteLoader.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"
#include "village/raid/RaidManager.h"

#include <algorithm>
#include <array>

namespace zorbel {

COMPONENT(NewContinueUI);

namespace {

// The position is the index that ShowWarningMsg receives, so the order must match the indices the
// icons send.
constexpr std::array WARNING_TEXTS{TextId::ID_CROWNRUSH_EXIT_WARNING, TextId::ID_GOLD_PIN__LOSS_MESSAGE,
                                   TextId::ID_LIFE_EXIT_WARNING, TextId::ID_STARS_EXIT_WARNING};
constexpr int CROWN_WARNING = 0;

// Right-to-left text is returned without the colour tags.
std::string Highlighted(const std::string& text) {
    return TextStrings::IsRTL() ? text : "<color=#FFDF00FF>" + text + "</color>";
}

bool IsNewestLevel() {
    return GlobalData::Level == UnlockManager::MaxLevelUnlocked();
}

// The piggy bank counts only in the player's newest level. A free bank must also be full, while
// any other kind is at stake even when it is not.
bool IsPiggyAtStake() {
    const auto piggy = GoldPiggyBankManager::Instance();
    return GoldPiggyBankManager::IsUnlocked() && IsNewestLevel() &&
           (!piggy->IsFreePiggyBank() || piggy->IsPiggyBankFull());
}

std::string PerksSentence() {
    if (!CrownRushManager::HasInstance() || !CrownRushManager::Instance()->IsUnlocked())
        return TextStrings::Get(TextId::ID_NEWCONTINUE_WARNING_1);
    const std::string crownRush = Highlighted(TextStrings::Get(TextId::ID_CROWN_RUSH));
    // Left-to-right text gets a space in front of the event's name; right-to-left text goes in
    // unchanged.
    return TextStrings::GetFmt(TextId::ID_NEWCONTINUE_WARNING, TextStrings::IsRTL() ? crownRush : " " + crownRush);
}

} // namespace

// Any new optional part belongs in this list, or it would stay visible when the face changes.
void NewContinueUI::Reset() {
    for (const auto& object :
         {bubbleInfoObj, perksWarningObj, commonGroup, wagerGroup, lovetaleGroup, warningBubbleChest, warningGoldPin,
          warningHeart, warningStar, warningPiggy, warningRaidGem, warningKeyRush, warningObj})
        object->SetActive(false);
    // The one part that is on by default; the event warnings and levels without extra perks turn
    // it off afterwards.
    perksRow2->SetActive(true);
}

void NewContinueUI::SetTitle(const std::string& title) {
    titleTxt->Set(title);
}

void NewContinueUI::ShowBubbleInfo(int continuePrice) {
    Reset();
    bubbleInfoObj->SetActive(true);
    const std::string balls = std::to_string(AppConfig::CONTINUE_BALLS);
    descriptionTxt->Set("+" + balls);
    infoTxt->Set(TextStrings::GetFmt(TextId::ID_CONTINUE_DESC_1, Highlighted(balls),
                                     Highlighted(TextStrings::Get(TextId::ID_BUBBLES))));
    costTxt->Set(TextStrings::Get(TextId::ID_CONTINUE_PURCHASE));
    // The price has a label of its own, which a layout may leave out.
    if (priceTxt)
        priceTxt->Set(QelStringLib::getNumberString(continuePrice, false));
}

void NewContinueUI::SetUIForNeverland(const std::string& title, const std::string& desc, int price) {
    SetTitle(title);
    infoTxt->Set(desc);
    costTxt->Set(QelStringLib::getNumberString(price, false));
}

void NewContinueUI::ShowPerksWarning() {
    Reset();
    perksWarningObj->SetActive(true);
    // A love tale takes precedence over a wager, and either replaces the perks of the level.
    if (LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress) {
        // The player falls back to the nearest drop level and restarts one above it: a drop level
        // of 20 gives 21 in the sentence.
        const int restartLevel = LoveTaleHandler::Instance()->GetNearestDropLevel() + 1;
        ShowEventWarning(TextStrings::GetFmt(TextId::ID_LOVE_TALE_LEVEL_EXIT_ALERT, restartLevel), true);
    } else if (WagerEventManager::IsWagerLevel) {
        ShowEventWarning(TextStrings::Get(TextId::ID_WAGER_LOSE_PROGRESS), false);
    } else {
        ShowLevelPerks();
    }
}

// Exactly one of the two groups is shown, and the second row of perks makes way for it.
void NewContinueUI::ShowEventWarning(const std::string& text, bool isLoveTale) {
    infoTxt->Set(text);
    lovetaleGroup->SetActive(isLoveTale);
    wagerGroup->SetActive(!isLoveTale);
    perksRow2->SetActive(false);
}

void NewContinueUI::ShowLevelPerks() {
    const bool firstAttempt = GameplayController::Instance()->LevelClearedInFirstAttempt();
    // The chest needs both a first attempt and enough progress; the golden pin below needs only
    // the first attempt.
    const bool chest = firstAttempt && UnlockManager::MaxLevelUnlocked() >= UnlockManager::BubbleChestMinLevel;
    const bool piggy = IsPiggyAtStake();
    const bool gems = IsRaidGemsValid();

    for (const auto& object : {commonGroup, warningHeart, warningStar})
        object->SetActive(true);
    warningGoldPin->SetActive(firstAttempt);
    warningBubbleChest->SetActive(chest);
    warningPiggy->SetActive(piggy);
    warningRaidGem->SetActive(gems);
    // With none of its three icons showing, the row is hidden rather than left empty.
    perksRow2->SetActive(chest || piggy || gems);
    infoTxt->Set(PerksSentence());
    UpdateKeyProgress();
}

bool NewContinueUI::IsRaidGemsValid() {
    return QelFireConfig::ENABLE_RAID() && UnlockManager::MaxLevelUnlocked() > UnlockManager::RAID_UNLOCK_LEVEL &&
           IsNewestLevel() && RaidManager::GetPlayerVillage().VillageLevel() > 0;
}

void NewContinueUI::UpdateKeyProgress() {
    const auto events = LiveOpsManager::HasInstance() ? LiveOpsManager::Instance() : nullptr;
    // The null check comes first, so the manager is not touched when it doesn't exist. Keys matter
    // only if some were collected here and one of the three events is live.
    const bool hasKeys = events && events->KeysCollectedInCurrentLevel > 0 &&
                         (events->IsKeyRushLive() || events->IsFeedingFrenzyLive() || events->IsPuzzleQuestLive());
    warningKeyRush->SetActive(hasKeys);
    if (!hasKeys)
        return;
    // A live key rush keeps the icon as it is set up. Otherwise the feeding frenzy's dish is
    // preferred to the puzzle part, and the angle is set to zero for the replaced picture.
    if (!events->IsKeyRushLive()) {
        liveEventIcon->sprite = events->IsFeedingFrenzyLive() ? events->GetFrenzyFinalDishSprite()
                                                              : SpriteLoader::Instance()->defaultPuzzlePart;
        liveEventIcon->Owner().SetLocalAngle(0);
    }
    const int keys = events->KeysCollectedInCurrentLevel, target = events->KeysTargetForCurrentLevel;
    // 3 keys of 12 give 0.25. A target of 0 is treated as 1 to avoid dividing by zero.
    keyRushProgress->SetCurValue(static_cast<float>(keys) / static_cast<float>(std::max(target, 1)));
    keysCount->Set(fmt::format("{}/{}", keys, target));
}

void NewContinueUI::ShowWarningMsg(int warningIndex) {
    // Switched off here and on again at the end, so the message is enabled anew even if another
    // one was already showing.
    warningObj->SetActive(false);
    // Valid indices are 0 to 3; `at` throws for others.
    warningTxt->Set(TextStrings::Get(WARNING_TEXTS.at(warningIndex)));
    // The crown's warning also brings up the crown panel, which appears only if a crown is at
    // stake.
    if (warningIndex == CROWN_WARNING)
        ContinueUI::SetupCrownRushContent();
    warningObj->SetActive(true);
}

} // namespace zorbel
