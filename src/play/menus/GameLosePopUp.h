#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class QelText;

/// The pop-up of a lost level. It offers the map, another try, or the starter pack and then another try.
class GameLosePopUp : public Component {
public:
    Ref<QelText> txtLevel, txtScore, newHeartCount, bombCount, rainbowCount, infiniteLiveHrText;
    MaybeRef<QelText> StarterPackPrice;
    Ref<Image> rescuableIcon;
    Ref<SceneObject> wagerObj, normalObj, restartBtn, retryPlusHelp, capLifeObj;
    FIELDS(txtLevel, txtScore, newHeartCount, bombCount, rainbowCount, infiniteLiveHrText, StarterPackPrice,
           rescuableIcon, wagerObj, normalObj, restartBtn, retryPlusHelp, capLifeObj)

    void Show(int lvl);
    void SetScore(int score);
    void GoHome();
    void TryAgain();
    void HelpAndTryAgain() { OnStarterPackPressed(); }
    void OnStarterPackPressed();
    ACTIONS(GoHome, TryAgain, HelpAndTryAgain, OnStarterPackPressed)

private:
    void OnStart() override;

    void ShowStarterPack();
    void OnPurchase() { TryAgain(); }
};

} // namespace zorbel
