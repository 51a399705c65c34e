#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace zorbel {

class QelText;
class Skeleton;
class TweenMe;

/// The love tale's screen layer over its world: its bars with the run's time, the play button, the exit and the info,
/// and the coins shown while a stage gift is given.
class LoveTaleMapHelper : public Component {
public:
    /// The play button was tapped.
    static inline Event<> onPlayPressed;

    Ref<SceneObject> topBar, bottomBar, playButton;
    Ref<QelText> icontimer;
    Ref<TweenMe> coinObject, progressBase;
    FIELDS(topBar, bottomBar, playButton, icontimer, coinObject, progressBase)

    void OnPlayClick() { onPlayPressed.Raise(); }
    void LauchLoveTale();
    void ExitLoveTale();
    void ShowInfoPopup();
    ACTIONS(OnPlayClick, ExitLoveTale, ShowInfoPopup)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitilization();
    void OnTimerUpdate(std::string time);
    void OnTimerEnd();
    void ShowCoinGo();
    void HideCoinGo();

    std::optional<int> tweenID;
};

/// The boy and the girl of the love tale's world. The boy waits with his idles, and proposes once the tale is cleared.
class LoveTaleCharacterController : public Component {
public:
    static constexpr const char* WIN_ANIMATION = "Win";
    static constexpr const char* PROPOSE_ANIMATION = "Propose";

    Ref<SceneObject> character;
    Ref<SceneObject> endPoint;
    Ref<Skeleton> boyCharactersSkeleton, girlCharactersSkeleton;
    FIELDS(character, endPoint, boyCharactersSkeleton, girlCharactersSkeleton)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCharacterDestinationFound(Vec2 position);
    void OnLoveTaleClear();
    void OnAnimationComplete(const std::string& name);
};

} // namespace zorbel
