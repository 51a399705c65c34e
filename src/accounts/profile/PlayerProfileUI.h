#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Image;
class PlaneTweener;
class QelText;
class Skeleton;

/// The player's profile: the avatar and name, which open their editors, the playing character, the stars of the begun
/// worlds, the crown tier and the village's progress. It follows every change of them while it is open.
class PlayerProfileUI : public Component {
public:
    /// Crown rush opens its tier at this level.
    static constexpr int CROWN_UNLOCK_LEVEL = 55;
    static constexpr int VILLAGE_LEVEL = 55;

    Ref<PlaneTweener> tweener;
    MaybeRef<QelText> avtaarName, goldenAvtaarName, characterName, starsCount, crownTier;
    MaybeRef<Image> avtaarIcon, avtaarIconFrame, avtaarIconBg, characterIcon;
    MaybeRef<Skeleton> avtaarSkeleton;
    MaybeRef<SceneObject> FbLoginButton, villageProgressObj;
    FIELDS(tweener, avtaarName, goldenAvtaarName, characterName, starsCount, crownTier, avtaarIcon, avtaarIconFrame,
           avtaarIconBg, characterIcon, avtaarSkeleton, FbLoginButton, villageProgressObj)

    void Show();
    void Close();
    void OnAvtaarEditClick();
    void OnAvtaarNameClick();
    void OnThemeClick();
    void OnCrownClick();
    void FbLogin();
    ACTIONS(Close, OnAvtaarEditClick, OnAvtaarNameClick, OnThemeClick, OnCrownClick, FbLogin)

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetData();
    void UpdateAvtaarId();
    void UpdateCharacterInfo();
    void TotalStarUpdate();
    void UpdateFbButton();
    void UpdateName(const std::string& name);
    void UpdateCrownTier();
};

/// The player's picture on the map, which opens the profile. Its frame turns golden while the pass runs and is bought,
/// and back again within a frame of the pass's end.
class ProfileButton : public QelButtonInteractable {
public:
    MaybeRef<Image> avtaarIcon, avtaarIconFrame;
    MaybeRef<Skeleton> avtaarSkeleton;
    FIELDS(avtaarIcon, avtaarIconFrame, avtaarSkeleton)

    bool goldenBorder = false;

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void UpdateAvtaar();
    void UpdateFrame();
};

} // namespace zorbel
