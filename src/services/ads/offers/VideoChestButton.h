#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <string>

namespace zorbel {

class Animator;

/// A treasure chest that a video opens, after a won level. Its animations are "Idle", "Claimed" and "Reveal".
class VideoChestButton : public QelButtonInteractable {
public:
    MaybeRef<Animator> chest;
    FIELDS(chest)

    static constexpr const char* IDLE = "Idle";
    static constexpr const char* CLAIMED = "Claimed";
    static constexpr const char* REVEAL = "Reveal";

    /// The offer's rule: a level above the rewarded-advert level, a spend under the cap and a video ready.
    static bool IsOffered();

protected:
    void PlayChest(const std::string& animation);
};

/// The chest of the win menu: a video opens it for a few coins or an arrow boost.
class WinMenuRewardVideoButton : public VideoChestButton {
public:
    static constexpr float GRANT_DELAY = 0.75f;
    static constexpr const char* LOCATION = "Win Menu Reward";

    void OnClick() override;
    void CloseChest();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void CheckVisibility();
    void Reward();
};

/// A chest for the win screen, which plays its opening after a video and grants nothing. No screen places it.
class WinScreenVideoButton : public VideoChestButton {
public:
    static constexpr const char* LOCATION = "Win_GiftBox";

    void OnClick() override;
    void CheckVisibility();
    void ShowEmptyChest() { PlayChest(REVEAL); }
    ACTIONS(CheckVisibility, ShowEmptyChest)

private:
    void OnEnable() override;
    Routine Claim();
};

} // namespace zorbel
