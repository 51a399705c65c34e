/*
 * Puts boosts into effect, by two routes. `AwardBoost` plays an announcing effect and switches the
 * boost on in the running level, through `NGameplayController` for endless-mode boosts and
 * `GameplayController` for the rest. `SpawingBubble` brings an in-level boost to the cannon, where
 * `ChangeToBoostBubble` converts the loaded ball. Neither route touches the stock, so callers
 * settle that beforehand, and they ask `CanAwardBoost` before taking the cannon route. Both
 * `AwardBoost` and `ChangeToBoostBubble` end in `ReportUse`.
 */
#include "board/aim/ArrowController.h"
#include "board/bubble/BubbleIds.h"
#include "events/quests/QelQuestManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/ui/widgets/QelToast.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "localization/TextStrings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/boosts/BoostDialogUI.h"
#include "play/endless/NGameplayController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/QelAudioSource.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "shell/SpriteLoader.h"

namespace zorbel {
namespace {

using enum BoostType;

constexpr float EFFECT_SECONDS = 2;
constexpr float SUPER_BOMB_DELAY = 2;
constexpr float ICON_FLIGHT_SECONDS = 0.5f;
constexpr float LOADING_SPEED = 2;
/// The board's bomb boost places one bomb bubble among the lowest rows.
constexpr int BOARD_BOMBS = 1;

void LogUnknown(BoostType boost) {
    QelLog::Error("Awarding unknown boost: {}", EnumName(boost));
}

/// Empty for a boost that is activated without a word.
std::string ActivationText(BoostType boost) {
    switch (boost) {
    case Arrow: return TextStrings::Get(TextId::ID_ARROW_INCREASED);
    case DoubleScore: return TextStrings::Get(TextId::ID_DOUBLE_SCORE_DETAILS);
    case ThreeBubbles: return TextStrings::Get(TextId::ID_THREE_BUBBLE_AWARDED);
    case PlusBalls: return TextStrings::GetFmt(TextId::ID_PLUS_BALLS_AWARDED, AppConfig::PlusBallsCount);
    case Splash: return TextStrings::Get(TextId::ID_SPLASH);
    case BigBomb_Board:
    case SuperBomb: return TextStrings::Get(TextId::ID_SUPER_BOMB_AWARDED);
    case Bomb_Board: return TextStrings::GetFmt(TextId::ID_ADDED_BOMB, BOARD_BOMBS);
    case Freeze: return TextStrings::Get(TextId::ID_FREEZE_AWARDED);
    case Parachute: return TextStrings::Get(TextId::ID_PARACHUTE_AWARDED);
    case Sheild: return TextStrings::Get(TextId::ID_SHIELD_AWARDED);
    case DoubleCollectiable: return TextStrings::Get(TextId::ID_DOUBLE_KEYS_AWARDED);
    default: return {};
    }
}

/// The boosts that take effect in the level as they are awarded; the others are loaded into the cannon.
bool IsActivatedInLevel(BoostType boost) {
    // `SuperBomb` is not listed because `AwardBoost` handles it earlier, with a delay.
    switch (boost) {
    case Arrow:
    case DoubleScore:
    case ThreeBubbles:
    case PlusBalls:
    case Splash:
    case ThunderBubble:
    case BigBomb_Board:
    case Bomb_Board:
    case Freeze:
    case Parachute:
    case Sheild:
    case DoubleCollectiable: return true;
    default: return false;
    }
}

void Activate(BoostType boost, bool showToast) {
    if (Extensions::IsNeverlandBoost(boost))
        NGameplayController::Instance()->ActivateBoost(boost);
    else
        GameplayController::Instance()->MarkPreLvlBoostActive(boost, true);
    // The text is looked up only if a toast is wanted. `ThunderBubble` has no text, so it is
    // activated silently even with `showToast` set.
    if (const std::string text = showToast ? ActivationText(boost) : ""; !text.empty())
        QelToast::Instance()->Show(text);
}

void ReportUse(BoostType boost, const Ref<QelAudioSource>& audio, AudioClip BaseManager::SFXPBoosts::* clip) {
    // Audio is optional, but the quest report is made either way.
    if (audio)
        audio->Play(BaseManager::Instance()->sfxBoosts.*clip);
    QelQuestManager::Instance()->BoostUsed(boost);
}

} // namespace

Ref<GameplayController> BoostDialogUI::controller() {
    // `HasInstance` is asked first, so outside a level callers get an empty reference and must
    // test it.
    return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
}

Ref<ArrowController> BoostDialogUI::arrowController() {
    const auto level = controller();
    return level ? level->_shootArrow : nullptr;
}

bool BoostDialogUI::IsGameActive() {
    const auto level = controller();
    // A loaded ball is part of the condition, so the result can turn false for a while in the
    // middle of a level, between one ball and the next.
    return level && level->gameStarted && level->allLoadingDone && !level->gameEnded && level->HasLoadedBubble();
}

bool BoostDialogUI::CanAwardBoost(BoostType boost) {
    // This check also guarantees that `level` is set for the cases below.
    if (!IsGameActive())
        return false;
    const auto level = controller();
    switch (boost) {
    case Arrow: return arrowController()->CanIncreaseLength();
    case DoubleScore:
    case PlusBalls:
    case Splash:
    // These work once per level: a second award is refused while the first is marked active.
    case ThunderBubble: return !level->IsPreLvlBoostActive(boost);
    case ThreeBubbles: return level->CanAwardBonusWaitingBubble();
    case Bomb:
    case Magic:
    case Fireball:
    // Only the same boost is refused. With a bomb loaded, another `Bomb` is blocked, while
    // `Fireball` passes this check.
    case Snake: return !level->HasLoadedBoostBall(BubbleIds::GetBoostBubbleId(boost));
    case PeekUp: return !level->isPeeking;
    // Boosts without a rule of their own, such as `Freeze`, are allowed whenever the game is
    // active.
    default: return true;
    }
}

std::string BoostDialogUI::GetBlockingReason(BoostType boost) {
    switch (boost) {
    case Arrow: return TextStrings::Get(TextId::ID_BOOST_ARROW_WASTE);
    case Bomb: return TextStrings::Get(TextId::ID_BOOST_BOMB_WASTE);
    case Magic: return TextStrings::Get(TextId::ID_BOOST_MAGIC_WASTE);
    case PeekUp: return TextStrings::Get(TextId::ID_BOOST_PEEK_WASTE);
    case Fireball: return TextStrings::Get(TextId::ID_FIREBALL_WASTE);
    case Snake: return TextStrings::Get(TextId::ID_SNAKE_WASTE);
    // Any other boost gets an empty text, and the log line names it.
    default: QelLog::Info("Searching for  : {}", EnumName(boost)); return {};
    }
}

void BoostDialogUI::AwardBoost(BoostType boost, bool showToast) {
    // The effect plays for every award, ahead of the activation itself.
    SpawnPreLevelBoost(boost);
    if (boost == SuperBomb) {
        // The board stands still while the bomb is announced. The call ends with the run, should that be left.
        const auto run = NGameplayController::Instance();
        // The flag is raised at once, but `Activate` follows only after `SUPER_BOMB_DELAY`, 2
        // seconds later. Tying the delay to `run` needs an endless run to exist.
        run->IsBoostActive_SuperBomb = true;
        Tween::Delay(run, SUPER_BOMB_DELAY, [showToast] { Activate(SuperBomb, showToast); });
    } else if (IsActivatedInLevel(boost)) {
        Activate(boost, showToast);
    }
    // For `SuperBomb` this runs immediately, so the sound and the quest report come before the
    // activation.
    ReportUse(boost, myAudio, &BaseManager::SFXPBoosts::prelevelActivation);
}

void BoostDialogUI::SpawnPreLevelBoost(BoostType boost) {
    // The effect is a copy that removes itself after 2 seconds; the referenced object is left
    // alone. An effect that was not assigned ends in the same log entry as an unknown boost.
    if (const auto effect = EffectOf(boost))
        Destroy(Instantiate(effect), EFFECT_SECONDS);
    else
        LogUnknown(boost);
}

Ref<SceneObject> BoostDialogUI::EffectOf(BoostType boost) const {
    switch (boost) {
    case Arrow: return boostPower_Arrow;
    case DoubleScore: return boostPower_DoubleScore;
    case ThreeBubbles: return boostPower_ThreeBubble;
    case PlusBalls: return boostPower_PlusBalls;
    case Splash: return boostPower_Splash;
    case ThunderBubble: return boostPower_ThunderBubble;
    case BigBomb_Board: return boostPower_BigBomb;
    case Bomb_Board: return boostPower_Bomb;
    case Freeze: return boostPower_Freeze;
    case Parachute: return boostPower_Parachute;
    case SuperBomb: return boostPower_SuperBomb;
    case Sheild: return boostPower_Sheild;
    case DoubleCollectiable: return boostPower_DoubleCollectiable;
    default: return nullptr;
    }
}

void BoostDialogUI::SpawingBubble(BoostType boost) {
    // In a game the level does the loading itself. Elsewhere the boost's icon flies to the cannon,
    // and the conversion waits for its arrival.
    if (Constants::Levels::IsGame())
        controller()->LoadBoostBubble(boost, LOADING_SPEED);
    else
        SpawnMoveToBubble(SpriteLoader::Instance()->GetBoostIconSprite(boost),
                          [this, boost] { ChangeToBoostBubble(boost); });
}

void BoostDialogUI::SpawnMoveToBubble(Sprite flyingIcon, Action onComplete) {
    const auto level = controller();
    // The level is used without a test, so one must be running when this is called;
    // `CanAwardBoost` ensures that for the calls made through `SpawingBubble`.
    const Vec3 cannon = level->GetLoadedBubblePos();
    const auto image = Instantiate(imgPrefab, Owner());
    image->sprite = flyingIcon;
    // Without a known press position, the icon starts where the prefab places it.
    if (spawnPos)
        image->Owner().SetPosition(spawnPos->Position());
    image->Owner().SetActive(true);
    // The lambda keeps its own copies of `level`, `image` and `onComplete`, since it runs after
    // this method has returned. The icon is removed first, so it goes even if the level has
    // vanished during the flight. Otherwise the conversion runs before `OnGamePause(false)`.
    Tween::Move(image, cannon, ICON_FLIGHT_SECONDS).SetEase(Ease::InOutExpo).OnComplete(this, [=] {
        Destroy(image->Owner());
        if (!level)
            return;
        if (onComplete)
            onComplete();
        level->OnGamePause(false);
    });
}

void BoostDialogUI::ChangeToBoostBubble(BoostType boost) {
    // Only boosts that reach the cannon are reported to `LevelPlayMonitor`; `AwardBoost` makes no
    // such report.
    LevelPlayMonitor::Instance()->BoostUsed(boost);
    // An id of 0 or more means that the boost has a ball of its own. With a negative id, `PeekUp`
    // acts on the level directly and anything else is logged.
    if (const int id = BubbleIds::GetBoostBubbleId(boost); id >= 0)
        controller()->ConvertToBoostBubble(id, /*isPetBoost=*/false);
    else if (boost == PeekUp)
        controller()->AwardPeekUp();
    else
        LogUnknown(boost);
    ReportUse(boost, myAudio, &BaseManager::SFXPBoosts::boostActivate);
}

} // namespace zorbel
