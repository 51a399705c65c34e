#include "play/hud/GameplayScoreBoard.h"

#include "foundation/loop/QelUpdateManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "play/BonusLevel.h"
#include "play/GameplayController.h"
#include "shell/SpriteLoader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zorbel {

COMPONENT(GameplayScoreBoard);

namespace {

constexpr int STAR_COUNT = 3;
constexpr float TICK_SECONDS = 0.05f;
/// The bar reaches a little beyond the last star's score.
constexpr float BAR_HEADROOM = 1.05f;
constexpr float LAST_STAR_X = 360, UNLIT_STAR_Y = -3.7f, LIT_STAR_ANGLE = -19.716f;
/// Centres of markers closer than a star across would overlap.
constexpr float STAR_GAP = 76;
constexpr float STAR_POP_SCALE = 2.2f, STAR_POP_SECONDS = 0.5f;

bool IsButterflyLevel() {
    return GameplayController::Instance()->levelType == LevelType::LeadTheButterfly;
}

void PopStar(SceneObject& star) {
    star.SetLocalScale(STAR_POP_SCALE);
    Tween::Scale(star, 1, STAR_POP_SECONDS).SetEase(Ease::OutBack);
    Tween::RotateZ(star, LIT_STAR_ANGLE, STAR_POP_SECONDS).SetEase(Ease::OutBack);
}

/// Where each marker stands on the bar: at its score's place, but moved left of the next one where they would overlap,
/// as the two- and three-star scores of most levels lie close together. The second of each pair is where its score
/// alone would put it.
std::array<std::pair<float, float>, STAR_COUNT> StarPlaces(const std::array<int, STAR_COUNT>& targets) {
    std::array<std::pair<float, float>, STAR_COUNT> places;
    const float last = static_cast<float>(std::max(targets.back(), 1)) * BAR_HEADROOM;
    float next = LAST_STAR_X + STAR_GAP;
    for (int index = STAR_COUNT - 1; index >= 0; --index) {
        const float own = index == STAR_COUNT - 1
                              ? LAST_STAR_X
                              : static_cast<float>(targets[index]) / last * GameplayScoreBoard::STAR_X_POS_END;
        next = std::min(own, next - STAR_GAP);
        places[index] = {next, own};
    }
    return places;
}

} // namespace

void GameplayScoreBoard::OnEnable() {
    updaterIndex = QelUpdateManager::Register(this, TICK_SECONDS, true);
}

void GameplayScoreBoard::OnDisable() {
    updaterIndex = QelUpdateManager::DeRegister(updaterIndex);
}

const std::array<int, 3>& GameplayScoreBoard::StarTargetScores() {
    return GameplayController::Instance()->starTargets;
}

int GameplayScoreBoard::CurrentScore() {
    return GameplayController::Instance()->currentScore;
}

void GameplayScoreBoard::Initialize() {
    prevScore = -1;
    progressBar->SetCurValue(0);
    progressBar->SetMaxRange(static_cast<float>(StarTargetScores().back()));
    for (int index = 0; index < STAR_COUNT; ++index)
        PlaceStar(index);

    if (BonusLevel::startBonusLevel)
        rescuableIcon->sprite = SpriteLoader::Instance()->others.coinIcon;
    else
        SetRescuableIcon();

    if (IsButterflyLevel()) {
        ShowBirdCounterObj(false);
        starParentObj->SetActive(false);
    }
}

void GameplayScoreBoard::PlaceStar(int index) {
    const auto& targets = StarTargetScores();
    const bool lit = starsUnlocked[index] = targets[index] < CurrentScore();

    SceneObject& star = *StarTargetFlags.at(index);
    Tween::CancelAll(star);
    star.Rect()->SetAnchoredPosition(
        {StarPlaces(targets)[index].first, lit ? star.Rect()->AnchoredPosition().y : UNLIT_STAR_Y});
    star.SetLocalScale(1);
    star.SetLocalAngle(lit ? LIT_STAR_ANGLE : 0);
    star.GetComponent<Image>()->sprite = lit ? fillStar : emptyStar;
}

void GameplayScoreBoard::QelUpdate() {
    if (!GameplayController::HasInstance() || CurrentScore() == prevScore)
        return;
    const int score = prevScore = CurrentScore();
    for (int index = 0; index < STAR_COUNT; ++index) {
        if (starsUnlocked[index] || StarTargetScores()[index] >= score)
            continue;
        starsUnlocked[index] = true;
        PopStar(*StarTargetFlags.at(index));
        if (fillStar)
            StarTargetFlags[index]->GetComponent<Image>()->sprite = fillStar;
    }
    if (!IsButterflyLevel())
        progressBar->SetCurValue(BarFill());
    scoreText->Set(std::to_string(score));
}

float GameplayScoreBoard::GetScorePercentage() const {
    return static_cast<float>(CurrentScore()) / static_cast<float>(std::max(StarTargetScores().back(), 1));
}

float GameplayScoreBoard::BarFill() const {
    // Between the stars the fill keeps to the score; a marker that was moved left is reached as its score is.
    const auto& targets = StarTargetScores();
    const auto places = StarPlaces(targets);
    const float score = static_cast<float>(CurrentScore());
    float fromScore = 0, fromFill = 0;
    for (int index = 0; index < STAR_COUNT; ++index) {
        const auto [place, own] = places[index];
        const float target = static_cast<float>(targets[index]);
        const float fill = own > 0 ? target / static_cast<float>(std::max(targets.back(), 1)) * place / own : 0;
        if (score <= target)
            return target > fromScore ? fromFill + (fill - fromFill) * (score - fromScore) / (target - fromScore)
                                      : fill;
        fromScore = target;
        fromFill = fill;
    }
    return GetScorePercentage();
}

Sprite GameplayScoreBoard::GoalIcon() const {
    if (IsButterflyLevel())
        return butterflyIcon;
    if (GlobalData::IsBigBirdLevel())
        return bigbirdIcon;
    using enum GameMode::Type;
    switch (const auto mode = GameplayController::Instance()->gameMode.Mode()) {
    case NewPenguinTreat: return rescuableImages.at(static_cast<size_t>(PenguinTreat));
    case SnowMan: return snowmanIcon;
    case IceCream: return iceCreamIcon;
    default: return rescuableImages.at(mode > Rescue && mode <= RescueNewDaved ? static_cast<size_t>(mode) : 0);
    }
}

void GameplayScoreBoard::SetRescuableIcon() {
    rescuableIcon->sprite = GoalIcon();
}

void GameplayScoreBoard::ShowBirdCounterObj(bool show) {
    birdCountObj->SetActive(show && !IsButterflyLevel());
}

void GameplayScoreBoard::ShowScoreObj(bool show) {
    scoreObj->SetActive(show);
}

Ref<SceneObject> GameplayScoreBoard::GetTargetIcon() const {
    return rescuableIcon->Owner();
}

Sprite GameplayScoreBoard::GetRescuableSprite() const {
    return rescuableIcon->sprite;
}

} // namespace zorbel
