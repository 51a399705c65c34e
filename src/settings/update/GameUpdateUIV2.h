#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class PointingHand;
class QelButtonInteractable;
class QelText;
class TweenMe;

/// The introduction of the endless mode: a title, a text, and a step through the caller's items, each marked and
/// pointed at by a hand. On the last step the button reads Play, and a tap on the mark runs the caller's action.
class GameUpdateUIV2 : public QelSingletonSafe<GameUpdateUIV2> {
public:
    Ref<TweenMe> tweenMe;
    Ref<Image> iconSprite;
    Ref<QelText> titleText, descriptionText, buttonText;
    Ref<SceneObject> overlay;
    Ref<PointingHand> pointingHand;
    Ref<QelButtonInteractable> nextButton, overlayButton;
    FIELDS(tweenMe, iconSprite, titleText, descriptionText, buttonText, overlay, pointingHand, nextButton,
           overlayButton)

    static constexpr float HAND_RADIUS = 1.3f;

    std::vector<std::string> infoTexts;
    std::vector<Sprite> infoSprites;
    std::vector<Vec3> infoPositions;
    int currentInfoIndex = 0;
    /// The number of steps: that of the longest list.
    int maxLength = 0;

    /// `callback` runs when the player taps the mark on the last step.
    void Show(std::vector<Sprite> itemSprites, std::vector<Vec3> itemPositions, Action callback);
    void UpdateInfoPanel();
    void Close();
    void UpdateHandPosition(Vec3 position);
    ACTIONS(UpdateInfoPanel, Close)

    void Init() override;

private:
    void ShowStep(int index);
    void SetNextEnabled(bool enabled);
};

} // namespace zorbel
