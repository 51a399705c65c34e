/*
 * Shows the running score, the bar with its star markers and the icon of the level's goal, all
 * read from GameplayController. Initialize lays out the markers for the current level and must run
 * while that controller exists. From then on a tick every 0.05 seconds compares the score with the
 * last one drawn and redraws only on a change. `starsUnlocked` links the two: PlaceStar fills it
 * in, and the tick pops just the stars not yet marked there.
 */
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
/// Centres of stars closer than a star across would overlap.
constexpr float STAR_GAP = 76;
constexpr float STAR_POP_SCALE = 2.2f, STAR_POP_SECONDS = 0.5f;

bool IsButterflyLevel() {
    return GameplayController::Instance()->levelType == LevelType::LeadTheButterfly;
}

/// A marker stands at its score on the bar; its first child is the star drawn for it, its second the notch that marks
/// the score where the star is drawn apart.
SceneObject& StarOf(SceneObject& marker) {
    return *marker.Child(0);
}

void PopStar(SceneObject& marker) {
    SceneObject& star = StarOf(marker);
    // The star jumps to 2.2 times its size and settles back to 1. It ends at the same scale and
    // angle that PlaceStar gives a star already lit.
    star.SetLocalScale(STAR_POP_SCALE);
    Tween::Scale(star, 1, STAR_POP_SECONDS).SetEase(Ease::OutBack);
    Tween::RotateZ(star, LIT_STAR_ANGLE, STAR_POP_SECONDS).SetEase(Ease::OutBack);
}

/// Where each marker stands on the bar, and how far left of it its star is drawn: the two- and three-star scores of
/// most levels lie close together, and a star that would cover the next is drawn left of it, its notch still on its
/// score.
std::array<std::pair<float, float>, STAR_COUNT> StarPlaces(const std::array<int, STAR_COUNT>& targets) {
    std::array<std::pair<float, float>, STAR_COUNT> places;
    // The floor of 1 prevents a division by zero when no scores are set.
    const float last = static_cast<float>(std::max(targets.back(), 1)) * BAR_HEADROOM;
    float next = LAST_STAR_X + STAR_GAP;
    // Goes from right to left, since each star's limit is the place of its right-hand neighbour.
    // For scores of 1000, 1900 and 2000 the markers stand at about 183, 347 and 360. The middle
    // star may be at 284 at most, so it is drawn about 63 to the left of its marker; the first is
    // clear of it and stays at 183.
    for (int index = STAR_COUNT - 1; index >= 0; --index) {
        const float own = index == STAR_COUNT - 1
                              ? LAST_STAR_X
                              : static_cast<float>(targets[index]) / last * GameplayScoreBoard::STAR_X_POS_END;
        next = std::min(own, next - STAR_GAP);
        places[index] = {own, next - own};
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
    // No score equals -1, so the first tick draws even a score of 0.
    prevScore = -1;
    progressBar->SetCurValue(0);
    progressBar->SetMaxRange(static_cast<float>(StarTargetScores().back()));
    for (int index = 0; index < STAR_COUNT; ++index)
        PlaceStar(index);

    // A bonus level shows the coin, whatever its game mode.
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
    // The score has to pass the target: at a target of 1000, a score of 1000 leaves the star unlit
    // and 1001 lights it. The tick applies the same rule.
    const bool lit = starsUnlocked[index] = targets[index] < CurrentScore();
    const auto [place, drawnApart] = StarPlaces(targets)[index];

    SceneObject& marker = *StarTargetFlags.at(index);
    SceneObject& star = StarOf(marker);
    // A pop still running would go on turning and scaling the star after it is reset here.
    Tween::CancelAll(star);
    marker.Rect()->SetAnchoredPosition({place, lit ? marker.Rect()->AnchoredPosition().y : UNLIT_STAR_Y});
    star.Rect()->SetAnchoredPosition({drawnApart, 0});
    star.SetLocalScale(1);
    star.SetLocalAngle(lit ? LIT_STAR_ANGLE : 0);
    star.GetComponent<Image>()->sprite = lit ? fillStar : emptyStar;
    // The notch is optional, and shows only when the star was pushed left of its score.
    if (const auto notch = marker.Child(1))
        notch->SetActive(drawnApart < 0);
}

void GameplayScoreBoard::QelUpdate() {
    // The tick can run while there is no controller, so that is checked before the score is read.
    if (!GameplayController::HasInstance() || CurrentScore() == prevScore)
        return;
    const int score = prevScore = CurrentScore();
    for (int index = 0; index < STAR_COUNT; ++index) {
        // One jump in score can light several stars in the same tick. A lit star stays lit here
        // even if the score drops.
        if (starsUnlocked[index] || StarTargetScores()[index] >= score)
            continue;
        starsUnlocked[index] = true;
        PopStar(*StarTargetFlags.at(index));
        if (fillStar)
            StarOf(*StarTargetFlags[index]).GetComponent<Image>()->sprite = fillStar;
    }
    if (!IsButterflyLevel())
        progressBar->SetCurValue(GetScorePercentage());
    scoreText->Set(std::to_string(score));
}

float GameplayScoreBoard::GetScorePercentage() const {
    // Goes above 1 once the three-star score is passed: 2500 of 2000 gives 1.25.
    return static_cast<float>(CurrentScore()) / static_cast<float>(std::max(StarTargetScores().back(), 1));
}

Sprite GameplayScoreBoard::GoalIcon() const {
    // The level type and the big bird take precedence over the game mode.
    if (IsButterflyLevel())
        return butterflyIcon;
    if (GlobalData::IsBigBirdLevel())
        return bigbirdIcon;
    using enum GameMode::Type;
    switch (const auto mode = GameplayController::Instance()->gameMode.Mode()) {
    case NewPenguinTreat: return rescuableImages.at(static_cast<size_t>(PenguinTreat));
    case SnowMan: return snowmanIcon;
    case IceCream: return iceCreamIcon;
    // Modes outside the range after Rescue up to RescueNewDaved use the first image. `at` throws
    // if the list is too short for the mode.
    default: return rescuableImages.at(mode > Rescue && mode <= RescueNewDaved ? static_cast<size_t>(mode) : 0);
    }
}

void GameplayScoreBoard::SetRescuableIcon() {
    rescuableIcon->sprite = GoalIcon();
}

void GameplayScoreBoard::ShowBirdCounterObj(bool show) {
    // Asking to show the counter on a butterfly level still hides it, so later calls cannot undo
    // what Initialize did.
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
