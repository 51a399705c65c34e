#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Sprite.h"

#include <array>
#include <optional>
#include <vector>

namespace zorbel {

class Image;
class ProgressBar_Controller;
class QelText;

/// The top header's score, its bar with the three star markers, and the icon of what the level asks for.
class GameplayScoreBoard : public Component, public IUpdate {
public:
    /// The length of the bar.
    static constexpr float STAR_X_POS_END = 384;

    Ref<QelText> scoreText;
    /// Each is anchored at the left end of the bar and stands at its score; its first child is the star's image, its
    /// second, when it has one, a notch on the bar shown where the star is drawn apart from it.
    std::vector<Ref<SceneObject>> StarTargetFlags;
    Sprite fillStar, emptyStar;
    Ref<ProgressBar_Controller> progressBar;
    Ref<Image> rescuableIcon;
    /// By game mode, up to `RescueNewDaved`.
    std::vector<Sprite> rescuableImages;
    Sprite butterflyIcon, bigbirdIcon, snowmanIcon, iceCreamIcon;
    Ref<SceneObject> scoreObj, birdCountObj, starParentObj;
    FIELDS(scoreText, StarTargetFlags, fillStar, emptyStar, progressBar, rescuableIcon, rescuableImages, butterflyIcon,
           bigbirdIcon, snowmanIcon, iceCreamIcon, scoreObj, birdCountObj, starParentObj)

    /// Stars that the score has passed already stay lit.
    void Initialize();
    void SetRescuableIcon();
    void ShowBirdCounterObj(bool show);
    void ShowScoreObj(bool show);
    /// The score as a share of the three-star score.
    float GetScorePercentage() const;
    /// What collected items fly to.
    Ref<SceneObject> GetTargetIcon() const;
    Sprite GetRescuableSprite() const;
    void QelUpdate() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    static const std::array<int, 3>& StarTargetScores();
    static int CurrentScore();
    void PlaceStar(int index);
    Sprite GoalIcon() const;

    int prevScore = -1;
    std::array<bool, 3> starsUnlocked{};
    std::optional<int> updaterIndex;
};

} // namespace zorbel
