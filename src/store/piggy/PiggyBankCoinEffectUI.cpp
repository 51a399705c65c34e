/*
 * Runs one coin effect as a chain of routines and delayed calls. ShowCoinEffect stores the bank
 * state and the callback, then ShowEffect sets the texts, brings in the bank and launches coins
 * through FlyCoin. Each launched coin schedules OnCoinArrived, and the second arrival starts
 * HideEffect while later coins may still be in the air. HideEffect closes the tweens and ends in
 * Complete, which gives control back to the caller. The bank state, the active bank and the
 * arrival counter are shared by these steps.
 */
#include "store/piggy/PiggyBankCoinEffectUI.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/effects/ScoreText.h"
#include "store/piggy/GoldPiggyBankManager.h"

namespace zorbel {

COMPONENT(PiggyBankCoinEffectUI);

namespace {

constexpr Vec3 COIN_COUNT_PLACE{0.1f, 1.8f, 0};
constexpr float PIGGY_APPEARS_AFTER = 0.1f;
constexpr float CAMERA_SCALE = 0.2f;
// HideEffect starts on the second arrival, so even a win of 0 or 1 coins has to fly two.
constexpr int LEAST_COINS_FLOWN = 2;

int Coins() {
    return GoldPiggyBankManager::Instance()->CoinsToAddAfterGameWin;
}

} // namespace

void PiggyBankCoinEffectUI::OnCreate() {
    SceneControllerBase::OnCreate();
    // Movers are reused, so the first one's place is kept here before any flight moves it. FlyCoin
    // starts every mover from this place.
    if (!coinMovers.empty())
        moverRest = coinMovers.front()->LocalPosition();
}

void PiggyBankCoinEffectUI::OnStart() {
    // Keeps the second child in proportion to the camera's view: an orthographic size of 5 gives a
    // scale of 5 * 0.2 = 1.
    if (Owner().ChildCount() > 1)
        if (const auto camera = Camera::Main())
            Owner().Child(1)->SetLocalScale(Vec3(camera->orthographicSize * CAMERA_SCALE));
}

void PiggyBankCoinEffectUI::ShowCoinEffect(bool isBankFull, const Action& onComplete) {
    if (activePiggyBank)
        return;
    isPiggyBankFull = isBankFull;
    effectCompleteCallback = onComplete;
    StartRoutine(ShowEffect());
}

Routine PiggyBankCoinEffectUI::ShowEffect() {
    messageTxt->Set(TextStrings::Get(isPiggyBankFull ? TextId::ID_PIGGY_FULL : TextId::ID_PIGGY_BANK_REWARD));
    // The count goes up on full-bank effects too, so these also use up the showings of the reward
    // word. Stored values 0 to 3 show it, and from 4 on the box appears for a full bank alone.
    const int shownBefore = Prefs::GetInt(PP_MESSAGE_DISPLAY_INDEX, 0);
    messageBoxRoot->SetActive(isPiggyBankFull || shownBefore < MESSAGES_SHOWN);
    Prefs::SetInt(PP_MESSAGE_DISPLAY_INDEX, shownBefore + 1);

    const int count = Coins();
    blockerCanvas->SetActive(false);
    rewardCoinsObj->Owner().SetActive(false);
    rewardCoinsText->Set(count > 0 ? std::to_string(count) : std::string());
    fullPiggyBankObj->SetActive(false);
    emptyPiggyBankObj->SetActive(false);
    co_await NextFrame();

    blockerCanvas->SetActive(true);
    rewardCoinsObj->Show();
    rewardCoinObjScale->Owner().SetActive(true);
    rewardCoinObjScale->Show();
    co_await Seconds(rewardCoinsObj->showDelay + 1);

    activePiggyBank = isPiggyBankFull ? fullPiggyBankObj : emptyPiggyBankObj;
    // The delay holds its own reference and checks it, since the bank object may be gone when the
    // time comes.
    Tween::Delay(this, PIGGY_APPEARS_AFTER, [piggy = activePiggyBank] {
        if (piggy)
            piggy->SetActive(true);
    });
    // OnCoinArrived raises the counter before using it, so -1 makes the first arrival number 0,
    // the same index that FlyCoin gave that coin.
    counter = -1;
    const int flown = std::max(count, LEAST_COINS_FLOWN);
    for (int coin = 0; coin < flown; ++coin) {
        FlyCoin(coin);
        // No wait follows the last real coin. With 5 coins there are four waits; with 0 or 1 both
        // coins leave together.
        if (coin < count - 1)
            co_await Seconds(delayInCoins);
    }
    rewardCoinsObj->CloseDisable();
}

void PiggyBankCoinEffectUI::FlyCoin(int index) {
    if (coinMovers.empty())
        return;
    // Coins take the movers in turn: with 3 movers, coin 3 flies on mover 0 again.
    const auto mover = coinMovers[index % coinMovers.size()];
    const float seconds = isPiggyBankFull ? coinMoveDurationFull : coinMoveDurationEmpty;
    mover->SetLocalPosition(moverRest);
    mover->SetActive(true);
    Tween::MoveBezierLocal(mover, isPiggyBankFull ? fullBankPath : emptyBankPath, seconds)
        .SetEase(isPiggyBankFull ? coinMoveEaseFull : coinMoveEaseEmpty);
    Tween::Delay(this, seconds, [this] { OnCoinArrived(); });
}

void PiggyBankCoinEffectUI::OnCoinArrived() {
    ++counter;
    if (GameplaySoundController::HasInstance() && BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(
            GameplaySoundController::Instance()->inGameSoundEffect.piggyCoinAddition);
    // Flights of one effect last equally long, so coins land in launch order and the counter finds
    // the mover that FlyCoin used.
    const auto mover = coinMovers[counter % coinMovers.size()];
    Tween::CancelAll(mover);
    mover->SetActive(false);
    if (!coinAddPfx.empty())
        coinAddPfx[counter % coinAddPfx.size()]->SetActive(!isPiggyBankFull);
    if (!isPiggyBankFull)
        piggyBankAnimator->SetTrigger(CoinCollect);
    // Exactly the second arrival goes on, so the total is shown and the hiding started once per
    // effect, however many coins follow.
    if (counter != 1)
        return;
    if (!isPiggyBankFull && coinAddTxt) {
        coinAddTxt->Owner().SetActive(true);
        coinAddTxt->Set(COIN_COUNT_PLACE, std::to_string(Coins()));
    }
    StartRoutine(HideEffect());
}

void PiggyBankCoinEffectUI::Hide() {
    StartRoutine(HideEffect());
}

Routine PiggyBankCoinEffectUI::HideEffect() {
    const float visible = coinAddTxt ? coinAddTxt->VisibleDuration() : 1;
    // The wait grows with the coins: 8 coins give 8 * 0.25 = 2 times the text's visible duration,
    // or 2 seconds without a text.
    co_await Seconds(visible * (static_cast<float>(Coins()) * 0.25f));
    if (activePiggyBank) {
        const auto own = activePiggyBank->GetComponent<TweenMeNonUI>();
        const auto child = activePiggyBank->ChildCount() > 0 ? activePiggyBank->Child(0)->GetComponent<TweenMeNonUI>()
                                                             : Ref<TweenMeNonUI>();
        if (own && child) {
            own->CloseDisable();
            child->Close();
        } else {
            activePiggyBank->SetActive(false);
            activePiggyBank = nullptr;
        }
    }
    auto tweens = blockerCanvas->GetComponentsInChildren<TweenMeNonUI>();
    // The active bank has had its own close above, so its tween is left out of those that are
    // closed here.
    std::erase_if(tweens, [this](const Ref<TweenMeNonUI>& tween) { return &tween->Owner() == activePiggyBank.Get(); });
    if (tweens.size() <= 1) {
        Complete();
        co_return;
    }
    // The first tween's end completes the effect; the others, when there are at most two, close
    // beside it without a callback.
    tweens[0]->Close([self = Ref(this)] {
        if (self)
            self->Complete();
    });
    if (tweens.size() <= 3)
        for (size_t other = 1; other < tweens.size(); ++other)
            tweens[other]->Close();
}

void PiggyBankCoinEffectUI::Complete() {
    blockerCanvas->SetActive(false);
    // The callback is taken out before it is called, so a second Complete, as after Hide during a
    // running close, doesn't call it again.
    if (const auto callback = std::exchange(effectCompleteCallback, {}))
        callback();
}

} // namespace zorbel
