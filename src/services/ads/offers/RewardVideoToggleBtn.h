#pragma once

#include "foundation/ui/buttons/CustomToggle.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

class QelText;

/// The settings switch with which a paying player turns the offers of rewarded videos off, and on again. Each click
/// asks first; the answer decides.
class RewardVideoToggleBtn : public CustomToggle {
public:
    MaybeRef<QelText> onText, offText;
    MaybeRef<QelButtonInteractable> button;
    FIELDS(onText, offText, button)

    bool isRewardedVideoBtnEnabled = false;

    void SetToggle(bool enable, bool invokeDelegate) override;
    void OnRewardVideoBtnClick();
    void UpdateText();
    ACTIONS(OnRewardVideoBtnClick)

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// A button that turns the offers of rewarded videos off, for a paying player. No screen places it.
class RewardVideoButton : public QelButtonInteractable {
public:
    MaybeRef<SceneObject> activeObj, inActiveObj;
    FIELDS(activeObj, inActiveObj)

    void OnClick() override;
    void CheckVisibility(bool on);
};

} // namespace zorbel
