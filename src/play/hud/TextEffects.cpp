/*
 * Shows timed texts over a level and calls back when they are gone. Combo and raid share one
 * banner, whose random look is an index into parallel lists of sprites and colours. Encouragement
 * runs as a chain of two tweens, and textTweenId holds the one in progress, so that a combo or a
 * newer word can cut it short. The win banners are passed on to the scene's win screen.
 */
#include "play/hud/TextEffects.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelRandom.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "play/menus/WinScreenAnimations.h"
#include "play/scene/GameSceneController.h"

#include <array>

namespace zorbel {

COMPONENT(TextEffects);

namespace {

using enum TextId;
constexpr std::array COMBO_WORDS{ID_GREAT, ID_AWESOME, ID_GOOD, ID_CUTE, ID_WONDERFUL, ID_LOVABLE};
constexpr std::array RAID_WORDS{ID_GREAT, ID_AWESOME, ID_WONDERFUL};
constexpr std::array SO_CLOSE_WORDS{ID_GRATIFICATION_TEXT1, ID_GRATIFICATION_TEXT2, ID_GRATIFICATION_TEXT3};

constexpr float COMBO_SECONDS = 2.5f, RAID_SECONDS = 2, GAME_OVER_SECONDS = 2;
constexpr float WIN_SECONDS = 4, ENDLESS_WIN_SECONDS = 2.75f;
constexpr float FOLDED_WIDTH = 160, OPEN_WIDTH = 800, UNFOLD_SECONDS = 0.25f, OPEN_SECONDS = 1.25f;

Ref<WinScreenAnimations> WinScreen() {
    return GameSceneController::Instance()->GetWinScreenAnimations();
}

} // namespace

// The encouragement and game-over tweens capture this component, so they must not outlive it. The
// banner's delay is bound to comboEffect and captures no `this`.
void TextEffects::OnDestroy() {
    Tween::CancelAll(this);
}

void TextEffects::Combo(int counter) {
    // A combo inside the gap is dropped and does not restart it: after a banner at second 0, a
    // combo at 8 is ignored and one at 13 is shown.
    if ((Clock::UtcNow() - lastCombo).TotalSeconds() <= GAP_DURATION)
        return;
    lastCombo = Clock::UtcNow();
    comboCountText->Set(std::to_string(counter));
    const int look = ShowBanner(QelRandom::pickRandom(COMBO_WORDS), COMBO_SECONDS, {});
    // The count must take the same index as the sprite and the outline. A colour list shorter than
    // comboSprites makes at() throw.
    comboCountText->SetColor(comboCountColor.at(look));
    if (textTweenId)
        HideGratification();
}

void TextEffects::RaidTextEffect(Action onComplete) {
    ShowBanner(QelRandom::pickRandom(RAID_WORDS), RAID_SECONDS, std::move(onComplete));
}

int TextEffects::ShowBanner(TextId word, float seconds, Action onHidden) {
    const int look = QelRandom::getRandomIndex(comboSprites);
    comboText->Set(TextStrings::Get(word));
    comboText->GetLabel()->outline = comboTextOutlineColor.at(look);
    comboImage->sprite = comboSprites.at(look);
    comboEffect->SetActive(true);
    Tween::Delay(comboEffect, seconds, [banner = comboEffect, onHidden] {
        // Hidden before the callback runs, so a callback that shows the banner again is not undone
        // here.
        banner->SetActive(false);
        if (onHidden)
            onHidden();
    }).SetRealTime();
    return look;
}

void TextEffects::ShowGratification(bool soClose) {
    // Without this, the fold of an earlier word would hide the new one too soon.
    Tween::Cancel(textTweenId);
    gratificationText->Set(TextStrings::Get(soClose ? QelRandom::pickRandom(SO_CLOSE_WORDS) : ID_GRATIFICATION_TEXT4));
    gratificationText->Owner().SetActive(true);
    const auto rect = gratificationText->Owner().Rect();
    if (!rect)
        return;

    const auto setWidth = [rect](float width) { rect->SetSizeDelta({width, rect->SizeDelta().y}); };
    // Width and scale follow one share: at 0.5 the text is 480 wide at half scale. OutBack
    // overshoots, so both briefly pass their end values.
    const auto grow = [rect, setWidth](float share) {
        setWidth(glm::mix(FOLDED_WIDTH, OPEN_WIDTH, share));
        rect->Owner().SetLocalScale(share);
    };
    // Starts once the text is open, waits 1.25 seconds and narrows it in 0.25, which makes 1.75
    // seconds in all. Storing the new id keeps this second stage cancellable too.
    const auto fold = [this, setWidth] {
        textTweenId = Tween::Value(this, OPEN_WIDTH, FOLDED_WIDTH, UNFOLD_SECONDS, setWidth)
                          .SetDelay(OPEN_SECONDS)
                          .OnComplete(this, [this] { HideGratification(); })
                          .Id();
    };
    // Folds the text at once, so that it does not appear at the size the last word left.
    grow(0);
    textTweenId = Tween::Value(this, 0.f, 1.f, UNFOLD_SECONDS, grow).SetEase(Ease::OutBack).OnComplete(this, fold).Id();
}

void TextEffects::HideGratification() {
    Tween::Cancel(textTweenId);
    // An empty id tells Combo() that there is no word to clear away.
    textTweenId.reset();
    gratificationText->Owner().SetActive(false);
}

void TextEffects::GameOver(Action onCompletion) {
    loseUIEffect->SetActive(true);
    Tween::Delay(this, GAME_OVER_SECONDS, [this, onCompletion] {
        loseUIEffect->SetActive(false);
        if (onCompletion)
            onCompletion();
    });
}

void TextEffects::Win(bool isNeverland, bool isFirstAttempt, Action onCompletion) {
    if (isNeverland)
        WinScreen()->ShowYouWinInNeverland(ENDLESS_WIN_SECONDS, std::move(onCompletion));
    else
        WinScreen()->ShowYouWin(isFirstAttempt, WIN_SECONDS, std::move(onCompletion));
}

void TextEffects::Win_V2(bool isFirstAttempt, Action onCompletion) {
    WinScreen()->ShowYouWinVersion2(isFirstAttempt, WIN_SECONDS, std::move(onCompletion));
}

} // namespace zorbel
