/*
 * Flies coin amounts to the counter and credits them to CoinManager near the end of the flight.
 * AddCoins starts one SpawnBonusCoins routine for the value and another for any sale coins. Each
 * waits, makes a label from the prefab and hands it to StartTweening, which fades, moves, credits
 * and destroys. Timing travels along so that all the waits and tweens of an amount run on the same
 * clock.
 */
#include "gamedata/coinkit/GlobalCoinsUI.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/coinkit/CoinManager.h"
#include "platform/core/StackTrace.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace zorbel {

COMPONENT(CoinsUI);
COMPONENT(GlobalCoinsUI);

namespace {

constexpr float DEFAULT_FLIGHT_SECONDS = 2;
constexpr float DEFAULT_SALE_DELAY = 1.25f;
constexpr Vec3 SALE_OFFSET{0, -0.5f, 0};
// Fractions of the flight, which eases out and so looks finished early.
constexpr float ADDED_AT = 0.8f;
// With the default flight of 2 seconds, the coins are added after 1.6 seconds and the label is
// removed after 1.8.
constexpr float REMOVED_AT = 0.9f;

Wait After(float seconds, bool realTime) {
    return realTime ? RealSeconds(seconds) : Seconds(seconds);
}

} // namespace

void CoinsUI::OnCreate() {
    text = GetComponentInChildren<Label>();
}

void CoinsUI::Set(int value) {
    if (text)
        text->text = QelStringLib::getNumberString(value, true);
}

void GlobalCoinsUI::AddCoinsDefault(int value, int saleCoins, float animationStartDelay, bool ignoreTimeScale) {
    AddCoins(defaultPosition->Position(), value, saleCoins, animationStartDelay, DEFAULT_FLIGHT_SECONDS, 0,
             DEFAULT_SALE_DELAY, ignoreTimeScale);
}

void GlobalCoinsUI::AddCoins(Vec3 spawnPosition, int value, int saleCoins, float animationStartDelay,
                             float animationTime, float spawnDelay, float saleAddSpawnDelay, bool ignoreTimeScale) {
    if (value < 1) {
        QelLog::Error("{} : asking me to add zero coins at: {}", Owner().name, CurrentStackTrace());
        return;
    }
    const Timing timing{animationStartDelay, animationTime, ignoreTimeScale};
    StartRoutine(SpawnBonusCoins(spawnPosition, value, spawnDelay, timing));
    // From AddCoinsDefault, the sale label waits 0 + 1.25 seconds and starts 0.5 lower than the
    // first.
    if (saleCoins > 0)
        StartRoutine(SpawnBonusCoins(spawnPosition + SALE_OFFSET, saleCoins, spawnDelay + saleAddSpawnDelay, timing));
}

void GlobalCoinsUI::AddCurrency(int value) {
    CoinManager::Instance()->Add(value);
}

// Asked once for the label's parent and again for the flight's target, so the answer can change
// between the two.
Ref<SceneObject> GlobalCoinsUI::GetFinalPosition() const {
    if (finalBackupPosition && finalBackupPosition->IsActive())
        return finalBackupPosition;
    return finalPosition;
}

Routine GlobalCoinsUI::SpawnBonusCoins(Vec3 position, int value, float spawnDelay, Timing timing) {
    co_await After(spawnDelay, timing.realTime);
    if (!coinsUIPrefab)
        co_return;
    const auto coins = Instantiate(coinsUIPrefab, position, NoRotation(), Owner());
    coins->Set(value);
    coins->Owner().SetParent(GetFinalPosition());
    co_await StartTweening(coins->Owner().GetOrAddComponent<CanvasGroup>(), value, timing);
}

Routine GlobalCoinsUI::StartTweening(Ref<CanvasGroup> canvasGroup, int value, Timing timing) {
    canvasGroup->alpha = 0;
    Tween::Alpha(canvasGroup, 1, alphaCoinsTime).SetRealTime(timing.realTime);
    // Waits for the longer of the two, not their sum: a fade of 0.5 and a start delay of 0.3 take
    // 0.5 seconds.
    co_await After(std::max(alphaCoinsTime, timing.startDelay), timing.realTime);

    // The label may be destroyed during the wait; the amount is still added below.
    if (canvasGroup) {
        // In a flight of 2 seconds the fade-out starts after 1 and is set to last 1. In a short
        // flight it still lasts alphaCoinsTime.
        const float half = timing.seconds / 2;
        Tween::Move(canvasGroup, GetFinalPosition()->Position(), timing.seconds)
            .SetEase(Ease::OutExpo)
            .SetRealTime(timing.realTime);
        Tween::Alpha(canvasGroup, 0, std::max(alphaCoinsTime, half)).SetDelay(half).SetRealTime(timing.realTime);
    }
    co_await After(ADDED_AT * timing.seconds, timing.realTime);
    AddCurrency(value);
    co_await After((REMOVED_AT - ADDED_AT) * timing.seconds, timing.realTime);
    if (canvasGroup)
        Destroy(canvasGroup->Owner());
}

} // namespace zorbel
