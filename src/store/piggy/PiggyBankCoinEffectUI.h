#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace zorbel {

class Animator;
class QelText;
class ScoreText;
class TweenMeNonUI;

/// After a won level, flies the level's coins into the piggy bank, with a word the first few times and whenever it is
/// full. It serves one effect for each game scene; the level waits for its end.
class PiggyBankCoinEffectUI : public QelSingletonScene<PiggyBankCoinEffectUI> {
public:
    static constexpr const char* CoinCollect = "CoinCollect";
    static constexpr const char* PP_MESSAGE_DISPLAY_INDEX = "PiggyBankCoinEffectUI.MessageDisplayIndex";
    /// The reward word is shown on the first effects of a device; the full word always.
    static constexpr int MESSAGES_SHOWN = 4;

    Ref<SceneObject> blockerCanvas;
    Ref<TweenMeNonUI> rewardCoinsObj;
    Ref<QelText> rewardCoinsText;
    Ref<TweenMeNonUI> rewardCoinObjScale;
    Ref<SceneObject> fullPiggyBankObj, emptyPiggyBankObj;
    std::vector<Ref<SceneObject>> coinMovers;
    /// Four points each, in the coins' parent: start, the end's control, the start's control, end.
    std::vector<Vec3> emptyBankPath, fullBankPath;
    MaybeRef<ScoreText> coinAddTxt;
    std::vector<Ref<SceneObject>> coinAddPfx;
    Ref<Animator> piggyBankAnimator;
    Ref<QelText> messageTxt;
    Ref<SceneObject> messageBoxRoot;
    float coinMoveDurationFull = 1, coinMoveDurationEmpty = 0.75f, delayInCoins = 0.1f;
    Ease coinMoveEaseFull = Ease::InOutCubic, coinMoveEaseEmpty = Ease::InQuad;
    FIELDS(blockerCanvas, rewardCoinsObj, rewardCoinsText, rewardCoinObjScale, fullPiggyBankObj, emptyPiggyBankObj,
           coinMovers, emptyBankPath, fullBankPath, coinAddTxt, coinAddPfx, piggyBankAnimator, messageTxt,
           messageBoxRoot, coinMoveDurationFull, coinMoveDurationEmpty, delayInCoins, coinMoveEaseFull,
           coinMoveEaseEmpty)

    /// Ignored while an effect runs, and then `onComplete` is never called.
    void ShowCoinEffect(bool isBankFull, const Action& onComplete);
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ShowEffect();
    void FlyCoin(int index);
    void OnCoinArrived();
    Routine HideEffect();
    void Complete();

    bool isPiggyBankFull = false;
    Action effectCompleteCallback;
    Ref<SceneObject> activePiggyBank;
    int counter = -1;
    Vec3 moverRest{0};
};

} // namespace zorbel
