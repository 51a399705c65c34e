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

namespace zorbel {

COMPONENT(GameplayScoreBoard);

namespace {

constexpr int STAR_COUNT = 3;
constexpr float TICK_SECONDS = 0.05f;
/// The bar reaches a little beyond the last star's score.
constexpr float BAR_HEADROOM = 1.05f;
constexpr float LAST_STAR_X = 360, UNLIT_STAR_Y = -3.7f, LIT_STAR_ANGLE = -19.716f;
constexpr float STAR_POP_SCALE = 2.2f, STAR_POP_SECONDS = 0.5f;

bool IsButterflyLevel() {
    return GameplayController::Instance()->levelType == LevelType::LeadTheButterfly;
}

void PopStar(SceneObject& star) {
    star.SetLocalScale(STAR_POP_SCALE);
    Tween::Scale(star, 1, STAR_POP_SECONDS).SetEase(Ease::OutBack);
    Tween::RotateZ(star, LIT_STAR_ANGLE, STAR_POP_SECONDS).SetEase(Ease::OutBack);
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
    const float share = static_cast<float>(targets[index]) / (static_cast<float>(targets.back()) * BAR_HEADROOM);

    SceneObject& star = *StarTargetFlags.at(index);
    Tween::CancelAll(star);
    star.Rect()->SetAnchoredPosition({index == STAR_COUNT - 1 ? LAST_STAR_X : share * STAR_X_POS_END,
                                      lit ? star.Rect()->AnchoredPosition().y : UNLIT_STAR_Y});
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
        progressBar->SetCurValue(GetScorePercentage());
    scoreText->Set(std::to_string(score));
}

float GameplayScoreBoard::GetScorePercentage() const {
    return static_cast<float>(CurrentScore()) / static_cast<float>(std::max(StarTargetScores().back(), 1));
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
