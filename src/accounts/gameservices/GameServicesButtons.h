#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

class TweenMe;

/// Opens the game services' screen of achievements, or starts a sign-in. Hidden on a build for the Amazon store.
class AchievementsButton : public QelButtonInteractable {
public:
    void OnClick() override;

protected:
    void OnEnable() override;
};

/// Opens the leaderboard of the highest level won, or starts a sign-in.
class LeaderboardButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

/// Opens and closes a menu of the game-services buttons once signed in, or starts a sign-in.
class GooglePlayGamesButton : public QelButtonInteractable {
public:
    Ref<TweenMe> googleGamesMenu;
    /// Says what the button is for while the menu is closed, in the room the menu takes when open.
    MaybeRef<SceneObject> caption;
    bool isShowing = false;
    FIELDS(googleGamesMenu, caption)

    void OnClick() override;

protected:
    void OnCreate() override;
};

} // namespace zorbel
