/*
 * Runs the dialog that stands between choosing a level on the map and playing it. Level and stars
 * are read from LevelSelectController whenever they are needed, so they must be queued before
 * Show. Show fills the dialog, starts the opening tween and sets up the row of perks, while the
 * tutorial check waits for the tween to end. PlayGame hands over to a routine that spends a life
 * and loads the game, or opens the life shop; ClosePlayDialog tidies up once the closing tween has
 * run.
 */
#include "shell/map/prelevel/PreLevelPopUp.h"

#include "events/SeasonEventUIData.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/short/ShortEventUI.h"
#include "foundation/Constants.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "play/boosts/BoostButton.h"
#include "play/levelup/LevelUpMonitor.h"
#include "services/ads/offers/FreePreLevelBoostButton.h"
#include "settings/help/TutorialOverlay.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/prelevel/LevelFinishPerksUI.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/wager/WagerEventManager.h"
#include "village/home/Village.h"
#include "village/race/MR_PlayPopUp.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

COMPONENT(PreLevelPopUp);

namespace {

constexpr const char* PERKS_TEMPLATE = "LevelFinishPerks";
/// Play: the pause before the level is chosen, and the time for which the button stays covered after that.
constexpr float PLAY_DELAY = 0.1f, LAYOVER_SECONDS = 0.3f;
// The slow delay is the normal one times the slow build multiplier: 0.75 x 1.8 = 1.35.
constexpr float LOAD_DELAY = 0.75f, SLOW_LOAD_DELAY = 1.35f;
constexpr float SLOW_BUILD_MULTIPLIER = 1.8f;
constexpr const char* CLICK_ANIMATION = "Click";

// Lets optional scene objects be switched without a test at each call; an unset one is skipped.
void SetActive(const MaybeRef<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

int PreLevelPopUp::QueuedLevel() {
    return LevelSelectController::QueuedLevel;
}

int PreLevelPopUp::QueuedStar() {
    return LevelSelectController::QueuedStar;
}

float PreLevelPopUp::DelayMulti() {
    return QelLibSetting::IsAmazonUndergroundRuntime() ? SLOW_BUILD_MULTIPLIER : 1.f;
}

void PreLevelPopUp::Show() {
    Owner().SetActive(true);
    Initialize();
    // The tutorial points at the position of a boost button, so it is checked only when the tween
    // is done and the buttons have come to rest.
    tween->Show([self = Ref(this)] {
        if (self)
            self->CheckForTutorial();
    });
    if (raceLeaderboard)
        raceLeaderboard->Show();
    ShowLevelFinishPerksUI();
}

void PreLevelPopUp::Initialize() {
    const int level = QueuedLevel();
    // Pads to two digits: level 7 reads "07", level 123 stays "123".
    levelText->Set(fmt::format("{:02}", level));
    bestScoreText->Set(std::to_string(LevelPlayerPrefs::GetScore(level)));
    // A score of zero hides the whole best score block.
    bestScoreObj->SetActive(bestScoreText->Get() != "0");
    // With two queued stars, indices 0 and 1 light up and the rest go dark, which also clears the
    // stars of a level shown earlier.
    for (int star = 0; star < static_cast<int>(highestStars.size()); ++star)
        highestStars[star]->SetActive(star < QueuedStar());

    // The pop-up stands where the camera looks, wherever the map has been scrolled to.
    Vec3 position = Owner().Position();
    // Only the height follows the camera; x and z keep their values.
    position.y = Camera::Main()->Owner().Position().y;
    Owner().SetPosition(position);

    if (freePreLevelBoostButton)
        freePreLevelBoostButton->Show([self = Ref(this)](BoostType granted) {
            // Comes before the test of self, so the boosts are checked even if the pop-up has gone
            // by the time one is granted.
            BoostManager::Instance()->CheckForValidBoost(false);
            if (!self)
                return;
            for (const auto& button : self->preLevelBoostsBtn)
                if (button->myBoost == granted)
                    button->MarkBoostActive();
        });
    const auto boosts = BoostManager::Instance();
    // Boosts that are free already are marked here, without waiting for the callback above.
    for (const auto& button : preLevelBoostsBtn)
        if (boosts->IsFreeBoost(button->myBoost))
            button->MarkBoostActive();

    if (eventIcon) {
        // Without a season event, or with one that has no sprite, this is empty and the icon is
        // hidden.
        const Sprite sprite =
            SeasonEventUIData::HasInstance() ? SeasonEventUIData::Instance()->playPopUpEventSprite : Sprite{};
        eventIcon->sprite = sprite;
        eventIcon->Owner().SetActive(static_cast<bool>(sprite));
    }
    SetActive(firstTryGoldenPin, false);
    if (powerUpRushUI) {
        powerUpRushUI->Owner().SetActive(true);
        powerUpRushUI->Show();
    }
}

void PreLevelPopUp::CheckForTutorial() {
    const BoostType unlocking = UnlockManager::ToUnlockBoost(QueuedLevel(), true);
    if (unlocking == BoostType::None || !TutorialOverlay::Instance)
        return;
    for (const auto& button : preLevelBoostsBtn) {
        if (button->myBoost != unlocking)
            continue;
        // A boost that is already activated needs no pointer. The search ends at the first
        // matching button in either case.
        if (!BoostManager::Instance()->IsPreLevelBoostActivated(unlocking))
            TutorialOverlay::Instance->Show(button->Owner().Position(), button, /*large=*/false,
                                            /*fullScreenButton=*/false, /*autoFire=*/false, /*handUp=*/true);
        return;
    }
}

// ---- What else a win brings

bool PreLevelPopUp::IsMaxLevel() const {
    return QueuedLevel() == UnlockManager::MaxLevelUnlocked();
}

// Holds only for the first attempt at the newest level: one recorded play is enough to end it.
bool PreLevelPopUp::IsGoldPinValid() const {
    return IsMaxLevel() && LevelUpMonitor::Instance()->GetPlayCount(QueuedLevel()) == 0;
}

bool PreLevelPopUp::IsPiggyCoinValid() const {
    // A free piggy bank counts only when it is full; one that is not free counts however full it
    // is.
    const auto piggy = GoldPiggyBankManager::Instance();
    return IsMaxLevel() && GoldPiggyBankManager::IsUnlocked() &&
           (!piggy->IsFreePiggyBank() || piggy->IsPiggyBankFull());
}

bool PreLevelPopUp::IsRaidGemsValid() const {
    // Strictly above the unlock level, so reaching that level is not yet enough. The player's
    // village must also have left level 0.
    return QelFireConfig::ENABLE_RAID() && UnlockManager::MaxLevelUnlocked() > UnlockManager::RAID_UNLOCK_LEVEL &&
           IsMaxLevel() && RaidManager::GetPlayerVillage().VillageLevel() > 0;
}

void PreLevelPopUp::ShowLevelFinishPerksUI() {
    const bool raidGems = IsRaidGemsValid(), goldPin = IsGoldPinValid(), piggy = IsPiggyCoinValid();
    if (!raidGems && !goldPin && !piggy) {
        // The row of a level shown before must not stay behind.
        if (perksUI)
            perksUI->Owner().SetActive(false);
        return;
    }
    if (!perksUI) {
        perksUI = Instantiate(Resources::LoadTemplate<LevelFinishPerksUI>(PERKS_TEMPLATE), LvlFinishPerksObjParent);
        QelExtensions::Reset(perksUI->Owner());
    }
    // A kept row may have been hidden by the branch above for an earlier level, so it is switched
    // on again each time.
    perksUI->Owner().SetActive(true);
    perksUI->Show(raidGems, goldPin, piggy);
}

// ---- Play and close

void PreLevelPopUp::PlayGame() {
    // The flag is shared by the whole game and would otherwise keep its value from an earlier
    // wager level.
    WagerEventManager::IsWagerLevel = false;
    BoostManager::Instance()->CheckForValidBoost(false);
    // Covers the button at once, so that a second press during the pause cannot start the routine
    // again and spend another life. StartPlaying lifts the cover.
    SetActive(playButtonLayover, true);
    if (toPlayClick)
        toPlayClick->Play(CLICK_ANIMATION);
    StartRoutine(StartPlaying());
}

Routine PreLevelPopUp::StartPlaying() {
    co_await Seconds(PLAY_DELAY * DelayMulti());
    // Set before lives are counted, so the chosen level is recorded even when the life shop opens
    // instead of the game.
    GlobalData::Level = QueuedLevel();
    if (ItemManager::Lifes < 1) {
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::LIFE_SHOP);
    } else {
        // The life is spent and the coin rewards of the previous game are cleared before loading
        // begins. With one life left the game starts and zero remain.
        ItemManager::Instance()->SpendLife(1);
        GoldPiggyBankManager::Instance()->CoinsToAddAfterGameWin = 0;
        CoinBonanzaManager::Instance()->ResetCoinRewardOnNewGameStart();
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::GAME);
    }
    // Runs after both branches, so the button can be pressed again once the life shop has been
    // opened. The cover lasts about 0.1 + 0.3 seconds, or 0.18 + 0.54 on the slow runtime.
    co_await Seconds(LAYOVER_SECONDS * DelayMulti());
    SetActive(playButtonLayover, false);
}

// Only waits and loads. Unlike StartPlaying it neither sets GlobalData::Level nor spends a life.
Routine PreLevelPopUp::LoadLevel() {
    co_await Seconds(QelLibSetting::IsAmazonUndergroundRuntime() ? SLOW_LOAD_DELAY : LOAD_DELAY);
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::GAME);
}

void PreLevelPopUp::ClosePlayDialog(Action onClosed) {
    if (TutorialOverlay::Instance)
        TutorialOverlay::Instance->Hide();
    tween->Close([self = Ref(this), onClosed = std::move(onClosed)] {
        // Called before self is tested, so the caller hears of the closing even if the pop-up is
        // gone, and may itself destroy the pop-up.
        if (onClosed)
            onClosed();
        if (!self)
            return;
        self->Owner().SetActive(false);
        if (self->raceLeaderboard)
            self->raceLeaderboard->Hide();
        if (self->perksUI)
            Destroy(self->perksUI->Owner());
    });
}

// Puts the pop-up away at once, with no tween and no callback. The cover is lifted here because
// Show does not do so.
void PreLevelPopUp::Clean() {
    SetActive(playButtonLayover, false);
    Owner().SetActive(false);
}

void PreLevelPopUp::SetCrown(int crownId) {
    if (!crownIcon)
        return;
    // With five sprites, ids 0 to 4 show a crown; -1 or 5 hides the icon and stops its animator.
    const bool shown = crownId >= 0 && crownId < static_cast<int>(CrownSprites.size());
    crownIcon->Owner().SetActive(shown);
    if (shown)
        crownIcon->sprite = CrownSprites[crownId];
    if (crownAnimator)
        crownAnimator->SetEnabled(shown);
}

} // namespace zorbel
