#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

#include <optional>
#include <string>

namespace zorbel {

class BoostItem;
class G2UText;
class PlaneTweener;
class QelAudioSource;
class QelText;
class Skeleton;
class SkeletonData;
enum class Animals;
enum class BoostType;
enum class CharacterTheme;
enum class EnemyTheme;
enum class RescueBirdTheme;

/// Presents one character, enemy, animal, baby bird or boost: as just unlocked, or with the level at which it comes.
class UnlockUI : public QelSingletonSafe<UnlockUI> {
public:
    /// Real seconds before a view that hides by itself closes.
    static constexpr float MAX_LIFE = 10;

    Ref<PlaneTweener> myTweener;
    Ref<G2UText> titleText;
    Ref<QelText> descriptionText;
    /// The view, which fills its parent.
    Ref<RectTransform> myRect;
    Ref<SceneObject> skeletonParentObject, shadowObj;
    Ref<Skeleton> graphicsSkeletonAnim;
    Ref<QelAudioSource> qelAudioSource;
    float playableCharacterScale = 0.8f, bossScale = 0.25f, minibossScale = 0.25f, minionScale = 1.4f,
          bgAnimalScale = 0.65f, rescuedAnimalScale = 2.5f;
    FIELDS(myTweener, titleText, descriptionText, myRect, skeletonParentObject, shadowObj, graphicsSkeletonAnim,
           qelAudioSource, playableCharacterScale, bossScale, minibossScale, minionScale, bgAnimalScale,
           rescuedAnimalScale)

    /// Boosts, characters and `ShowDragonMeet` grow out of the given corner; the others out of the one used last.
    void UnlockAnimal(Animals animal, QelPivot pivot, bool autoHide);
    void UnlockBoost(BoostType boost, QelPivot pivot, bool autoHide);
    void UnlockCharacterTheme(CharacterTheme theme, QelPivot pivot, bool autoHide);
    void UnlockDragonTheme(EnemyTheme theme, QelPivot pivot, bool autoHide);
    void UnlockBabyBirdTheme(RescueBirdTheme theme, QelPivot pivot, bool autoHide);
    /// Silent, and never hides by itself.
    void ShowDragonMeet(EnemyTheme theme, const std::string& title, const std::string& desc, QelPivot pivot,
                        bool autoHide);

    void SetSkeletonObject(Vec3 scale, const SkeletonData& skeletonDataAsset, bool showShadow);
    void Show(Action onShow, QelPivot pivot, bool isBoost, bool autoHide, bool playUnlockClip);
    void Close();
    ACTIONS(Close)

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetTexts(const std::string& title, const std::string& description);
    /// `comesAt` is the level of a creature that is still locked.
    void ShowCreature(const std::string& name, std::optional<int> comesAt, QelPivot pivot, bool autoHide);
    void SetEnemyPicture(EnemyTheme theme);

    Ref<BoostItem> boostItem;
};

} // namespace zorbel
