/*
 * Adds event items to the board and shows rewards on their way to the player. A collected reward
 * is a picture that flies to its counter, and what it is worth is mostly applied in the callback
 * on arrival, so counter and picture agree. Coins for a hit bird go through RewardCoinsAfterDeath
 * and GiftManager instead. The camera shake at the end keeps its own state, a running routine and
 * the place to return to.
 */
#include "play/GameplayController.h"

#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "board/BubbleBoard.h"
#include "board/bubble/BubbleIds.h"
#include "events/liveops/KeyProgressionUI.h"
#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "play/GameplayAnimReporter.h"
#include "play/Panels.h"
#include "play/hud/GameplayScoreBoard.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "rewards/GiftManager.h"
#include "shell/SpriteLoader.h"

#include <utility>

namespace zorbel {

namespace {

constexpr int REWARD_CANVAS_ORDER = 29;
constexpr float REWARD_TRAVEL_TIME = 0.75f;
constexpr const char* DUCK_HUNT = "DuckHunt";

} // namespace

void GameplayController::AddEventItems(int kind, int items) {
    // Without a board the items are dropped silently, and a count of zero or less adds nothing.
    if (const auto board = GetBubbleBoard())
        for (int item = 0; item < items; ++item)
            board->AddEventItemToBoard(kind);
}

void GameplayController::AddKeyEventKeys(int items) {
    AddEventItems(BubbleSpecial::EVENT_KEY, items);
}

void GameplayController::AddPuzzleParts(int items) {
    AddEventItems(BubbleSpecial::EVENT_PUZZLE_PART, items);
}

void GameplayController::AddFeedingFrenzyEventItems(int items) {
    AddEventItems(BubbleSpecial::EVENT_FOOD, items);
}

void GameplayController::AddCoinBonanzaParts(int items) {
    AddEventItems(BubbleSpecial::EVENT_COIN, items);
}

void GameplayController::ShowKey(Vec3 position) {
    ShowFrenzyFood(position, SpriteLoader::Instance()->others.collectiableKeyGold);
}

void GameplayController::ShowFrenzyFood(Vec3 position, Sprite icon) {
    StartRoutine(ShowKeyProgressionUI());
    // The callback holds the counter itself and checks it, so a picture that lands after the
    // counter has gone changes nothing.
    ShowKeyRushIncreaseEffect(icon, position, KeyDestination, [counter = keyProgressionUI] {
        if (counter)
            counter->UpdateHUD();
    });
}

Routine GameplayController::ShowKeyProgressionUI() {
    // The counter appears 0.3 seconds after the start, well before the picture ends its flight of
    // 0.75 seconds.
    co_await Seconds(0.3);
    if (keyProgressionUI) {
        keyProgressionUI->Owner().SetActive(true);
        keyProgressionUI->Show();
    }
}

Ref<SceneObject> GameplayController::GetRewardObj() {
    return Instantiate<SceneObject>(RewardObj, rewardParent);
}

void GameplayController::ShowKeyRushIncreaseEffect(Sprite sprite, Vec3 start, Ref<SceneObject> destination,
                                                   Action onArrival) {
    const auto reward = GetRewardObj();
    const auto canvas = reward->GetOrAddComponent<Canvas>();
    QelLog::Dbg("_canvas : {}", reward->name);
    // With its own sorting the picture is no longer drawn in the order of the canvas it sits
    // under.
    canvas->overrideSorting = true;
    canvas->sortingOrder = REWARD_CANVAS_ORDER;
    reward->SetPosition(start);
    reward->SetRotation(NoRotation());
    reward->SetLocalScale(1);
    // The reward object must have a second child with an Image, and a MoveMeManipulated on its
    // root, since neither is checked here.
    reward->Child(1)->GetComponent<Image>()->sprite = sprite;
    reward->SetActive(true);

    const auto flight = reward->GetComponent<MoveMeManipulated>();
    flight->travelTime = REWARD_TRAVEL_TIME;
    flight->destination = destination;
    flight->Show(std::move(onArrival));
}

void GameplayController::ShowBonusCoinEffect(Sprite /*sprite*/, Ref<SceneObject> startObject, Action onArrival) {
    // The coin is still owed if its bubble has fallen out of the scene meanwhile.
    Tween::Delay(this, 0.6f, [this, startObject, lastSeenAt = startObject->Position(), onArrival] {
        const auto coin = Instantiate<SceneObject>(bonusCoinRewardObj, rewardParent);
        coin->SetPosition(startObject ? startObject->Position() : lastSeenAt);
        coin->SetLocalScale(1);
        coin->SetActive(true);
        Destroy(startObject);
        const auto flight = coin->GetComponent<MoveMeManipulated>();
        flight->destination = scoreBoard->GetTargetIcon();
        // If the controller has gone or is disabled when the coin lands, neither onArrival nor the
        // effect at the counter runs.
        flight->Show([self = Ref(this), onArrival] {
            if (!self || !self->IsActiveAndEnabled())
                return;
            if (onArrival)
                onArrival();
            self->ShowDestinationPfx();
        });
    });
}

void GameplayController::ShowDestinationPfx() {
    // The effects member also marks the effect as running: coins that land while it is set add no
    // second one.
    if (!destinationPfx || effects)
        return;
    effects = Instantiate<SceneObject>(destinationPfx, scoreBoard->GetTargetIcon());
    Tween::Delay(this, 2, [this] { DestroyDestinationPfx(); });
}

void GameplayController::DestroyDestinationPfx() {
    // The member is cleared in the same step, so the next coin to land can show the effect again.
    Destroy(std::exchange(effects, nullptr));
}

void GameplayController::SpawnLevelWinHeart(Vec3 position) {
    if (!lifeIcon)
        return;
    SceneObject& heart = lifeIcon->Owner();
    // Only x and y come from the caller; the heart keeps its own depth.
    heart.SetPosition({position.x, position.y, heart.Position().z});
    heart.SetActive(true);
    // The life is given back when the heart's flight reports its end, not when it sets off.
    lifeIcon->Show([self = Ref(this)] {
        if (self)
            self->RefundLife();
    });
}

void GameplayController::BirdIsDead(Vec3 position) {
    const auto services = QelGameServiceManager::Instance();
    // The progress has to be read before the achievement is unlocked, as it would no longer be
    // below 100 afterwards. Without a login the hit never counts as the first one, and the
    // services are not asked.
    const bool isFirstHit = LoginManager::IsConnected() && services->GetAchievementProgress(DUCK_HUNT) < 100;
    if (isFirstHit)
        services->UnlockAchievement(DUCK_HUNT);
    GameplayAnimReporter::Instance()->SpecialAnim(SpecialState::BubbleHit);
    // The position and the first-hit flag are captured by value, since this method has returned by
    // the time the delay ends.
    Tween::Delay(this, 0.1f, [=, this] {
        RewardCoinsAfterDeath(AppConfig::GetBirdKillGold(isFirstHit), position, ReasonLabel::DuckHunt);
    });
}

void GameplayController::RewardCoinsAfterDeath(int coins, Vec3 position, ReasonLabel reason) {
    constexpr float EDGE_MARGIN = 0.25f;
    const Rect view = MainCamera->WorldRect();
    // Keeps the coins a quarter unit inside the camera's view: with a view from -3 to 3, an x of
    // 3.4 becomes 2.75. The height is left alone.
    position.x = Clamp(position.x, view.Min().x + EDGE_MARGIN, view.Max().x - EDGE_MARGIN);
    if (coinGift)
        coinGift->SetPosition(position);
    EnableCoin();
    // The coin panel is opened before the gift is given and closes one second after the gift
    // reports back.
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, coins, reason), position, [self = Ref(this)] {
        if (self)
            self->DisableCoin(1);
    });
}

void GameplayController::EnableCoin() {
    OpenPanel(coinUI);
}

void GameplayController::DisableCoin(float delay) {
    Tween::Delay(this, delay, [this] { ClosePanel(coinUI); });
}

void GameplayController::ShakeCameraEffect(float magnitude, float time) {
    // A shake that interrupts another must not take a shaken place for the camera's own.
    if (!cameraShake)
        cameraRestPosition = MainCamera->Owner().Position();
    // The old shake is stopped before the new one starts, or both would move the camera in the
    // same frames.
    cameraShake.Stop();
    cameraShake = StartRoutine(Shake(magnitude, time));
}

Routine GameplayController::Shake(float magnitude, float time) {
    auto& jitter = Random::Stream("decoration");
    for (; time > 0; time -= Time::Delta()) {
        // Each offset is measured from the resting place and not from the last position, so the
        // shakes do not add up and the camera does not drift.
        MainCamera->Owner().SetPosition(cameraRestPosition + Vec3(jitter.InsideUnitCircle() * magnitude, 0));
        co_await NextFrame();
    }
    // Reached at once when the time is zero or negative, so the camera ends at its resting place
    // in that case too.
    MainCamera->Owner().SetPosition(cameraRestPosition);
}

} // namespace zorbel
