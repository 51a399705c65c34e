#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class CanvasGroup;
class Label;

/// An amount of the kit's coins on its way to the counter.
class CoinsUI : public Component {
public:
    void Set(int value);

private:
    void OnCreate() override;

    Ref<Label> text;
};

/// Flies amounts into the kit's counter, adding each to `CoinManager` as it arrives.
class GlobalCoinsUI : public QelSingletonSafe<GlobalCoinsUI> {
public:
    MaybeRef<CoinsUI> coinsUIPrefab;
    Ref<SceneObject> finalPosition;
    /// Takes the place of `finalPosition` while it is active.
    MaybeRef<SceneObject> finalBackupPosition;
    Ref<SceneObject> defaultPosition;
    float alphaCoinsTime = 0.5f;
    FIELDS(coinsUIPrefab, finalPosition, finalBackupPosition, defaultPosition, alphaCoinsTime)

    void AddCoinsDefault(int value, int saleCoins, float animationStartDelay, bool ignoreTimeScale);
    /// The coins of a sale follow the others as an amount of their own.
    void AddCoins(Vec3 spawnPosition, int value, int saleCoins, float animationStartDelay, float animationTime,
                  float spawnDelay, float saleAddSpawnDelay, bool ignoreTimeScale);
    void AddCurrency(int value);
    Ref<SceneObject> GetFinalPosition() const;

private:
    struct Timing {
        float startDelay;
        float seconds;
        bool realTime;
    };

    Routine SpawnBonusCoins(Vec3 position, int value, float spawnDelay, Timing timing);
    Routine StartTweening(Ref<CanvasGroup> canvasGroup, int value, Timing timing);
};

} // namespace zorbel
