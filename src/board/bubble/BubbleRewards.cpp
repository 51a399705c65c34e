/*
 * Pays out what a special bubble holds, once. KillSpecial and DropSpecial are the two ways in, and
 * whichever comes first sets `isKilledSpecial` and shuts out the other. Both pass creatures to
 * ReleaseCreature, where the kind of level decides what comes out, and items to GiveItem, which
 * raises events or adds to counters. A bubble with a hut goes through killBigBird, which leaves
 * the rest to a delayed ReleaseBigBird.
 */
#include "board/bubble/Bubble.h"

#include "board/creatures/HutBubbleHandler.h"
#include "board/creatures/LevelCharacterManager.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/characters/IceCreamBubble.h"
#include "events/characters/SnowManHandler.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/QelLog.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/endless/NGameplayController.h"
#include "play/scene/GameSceneController.h"

namespace zorbel {

namespace {

constexpr float HUT_BREAK_SECONDS = 0.5f;
constexpr float BIG_BIRD_SCALE = 0.65f;

void ReportLanding() {
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->BirdLanded();
}

// Works from the hut alone, so it can run after the bubble is gone. The hut goes last; its place
// is where the bird appears.
void ReleaseBigBird(Ref<SceneObject> hut) {
    const Vec3 position = hut->Position();
    QelLog::Info("Position : ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    const auto bird = Instantiate(Resources::LoadTemplate("HutBubble Release"), position);
    bird->SetLocalScale(BIG_BIRD_SCALE);
    bird->name = "HutBubble Releas";
    bird->SetActive(true);
    GameplayController::Instance()->IncreaseSquirrel();
    ReportLanding();
    Destroy(hut);
}

} // namespace

void Bubble::KillSpecial() {
    if (std::exchange(isKilledSpecial, true))
        return;
    // Tested before `special`, so a hut bubble never pays out as anything else here.
    if (ID == BubbleIds::BIG_BIRD_BUBBLE_PARENT) {
        killBigBird();
    } else if (special == BubbleSpecial::CREATURE) {
        ReleaseCreature();
        // Everything left in the part goes, whatever was released. A bonus coin escapes this
        // because IncrementBonusCoin has already detached it.
        DestroyPartChildren();
    } else if (special == BubbleSpecial::PLUS_BALL) {
        gameplayController()->IncreaseShootTrigger();
    } else if (special == BubbleSpecial::MINUS_BALL) {
        gameplayController()->ReduceShootTrigger();
    } else {
        GiveItem();
    }
}

void Bubble::DropSpecial() {
    // A bubble that caught fire has given what it held, and may still be shaken loose before it pops.
    if (std::exchange(isKilledSpecial, true))
        return;
    if (special == BubbleSpecial::CREATURE) {
        // True means a baby bird was spawned, and the part is then hidden with its children kept;
        // otherwise the children are destroyed.
        if (ReleaseCreature())
            ShowingPart->SetActive(false);
        else
            DestroyPartChildren();
    } else if (special == BubbleSpecial::ICE) {
        UnFreeze();
    } else if (ID == BubbleIds::BIG_BIRD_BUBBLE_PARENT) {
        killBigBird();
    } else {
        // PLUS_BALL and MINUS_BALL also end up here and do nothing, as GiveItem has no case for
        // them: they change the shots only through KillSpecial.
        GiveItem();
    }
}

void Bubble::DestroyPartChildren() {
    for (const auto& child : ShowingPart->Children())
        Destroy(child);
}

void Bubble::GiveItem() {
    switch (special) {
    case BubbleSpecial::EVENT_COIN: return IncrementCoinBonanza();
    case BubbleSpecial::EVENT_KEY: return IncrementKeyRush();
    case BubbleSpecial::EVENT_FOOD: return IncrementFrenzyFoodItem();
    case BubbleSpecial::EVENT_PUZZLE_PART: return IncrementPuzzlePartItem();
    case BubbleSpecial::SILVER_KEY:
    case BubbleSpecial::GOLD_KEY:
        return NGameplayController::Instance()->OnCollectKey(1, Owner().Position(),
                                                             special == BubbleSpecial::SILVER_KEY);
    default: return;
    }
}

bool Bubble::ReleaseCreature() {
    const GameMode& mode = gameplayController()->gameMode;
    // A bonus level comes before the game mode: during one, a creature bubble yields a coin
    // whatever the mode.
    if (BonusLevel::startBonusLevel) {
        IncrementBonusCoin();
    } else if (mode.IsSweetRushGameMode()) {
        LevelCharacterManager::SpawnFoodAt(Owner().Position(), FoodTheme);
    } else if (mode.IsIceCreamMode()) {
        SpawnIceCreamScoop();
    } else if (mode.IsSnowManMode()) {
        SpawnSnowManRevealedPart();
    } else {
        LevelCharacterManager::SpawnBabyBirdAt(Owner().Position(), GetTheme());
        return true;
    }
    return false;
}

void Bubble::killBigBird() {
    // Hidden even when there is no hut to break.
    for (const auto& child : ShowingPart->Children())
        child->SetActive(false);
    if (!HutBubble)
        return;
    QelLog::Info("Break the hut");
    HutBubble->GetComponent<HutBubbleHandler>()->BreakTheHut();
    // The callback copies the hut reference rather than `this`, since the bubble may be destroyed
    // within the half second.
    Tween::DelayUnbound(HutBubble, HUT_BREAK_SECONDS, [hut = HutBubble] { ReleaseBigBird(hut); });
}

void Bubble::IncrementBonusCoin() {
    // The coin has to be the part's first child and carry a RigidBody.
    const auto coin = ShowingPart->Child(0);
    gameplayController()->ShowBonusCoinEffect(eventItemSprite, coin, ReportLanding);
    // Counted at once, not when the effect calls ReportLanding.
    ++BonusLevel::coinCollected;
    coin->SetParent(nullptr);
    const auto coinBody = coin->GetComponent<RigidBody>();
    coinBody->SetKinematic(false);
    coinBody->AddForce(Vec2{Random::Range(-40, 40), Random::Range(100, 150)});
}

void Bubble::SpawnIceCreamScoop() {
    // Set even if the part has no IceCreamBubble, so a second call does nothing.
    if (std::exchange(isIceCreamScoopSpawned, true))
        return;
    if (const auto iceCream = ShowingPart->GetComponent<IceCreamBubble>())
        iceCream->SpawnIceCreamScoop(Owner());
}

void Bubble::SpawnSnowManRevealedPart() {
    if (!std::exchange(isSnowManPartSpawned, true))
        SnowManHandler::Instance()->ActivatePart(Owner().Position());
}

void Bubble::IncrementCoinBonanza() {
    const auto scene = GameSceneController::Instance();
    scene->ShowCoinbonanzaProgress();
    gameplayController()->ShowKeyRushIncreaseEffect(eventItemSprite, Owner().Position(),
                                                    scene->GetCoinBonanzaTransform(), [scene] {
                                                        // The effect may finish after the scene has gone.
                                                        if (scene)
                                                            scene->HideCoinbonanzaProgress();
                                                    });
    // The coin counts now, not when its picture arrives, and only while the event is live.
    if (CoinBonanzaManager::HasInstance() && CoinBonanzaManager::Instance()->IsEventLive())
        CoinBonanzaManager::Instance()->IncrementCoins();
}

void Bubble::IncrementKeyRush() {
    // Listeners are told even when no LiveOpsManager exists to count the key.
    KeyGained.Raise(Owner().Position());
    if (LiveOpsManager::HasInstance())
        LiveOpsManager::Instance()->IncrementKeys();
}

void Bubble::IncrementFrenzyFoodItem() {
    EventItemGained.Raise(Owner().Position(), eventItemSprite);
    if (LiveOpsManager::HasInstance())
        LiveOpsManager::Instance()->IncrementFrenzyFoodItems();
}

void Bubble::IncrementPuzzlePartItem() {
    EventItemGained.Raise(Owner().Position(), eventItemSprite);
    if (LiveOpsManager::HasInstance())
        LiveOpsManager::Instance()->IncrementKeys();
}

} // namespace zorbel
