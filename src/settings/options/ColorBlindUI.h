#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace zorbel {

class ColorBlindUIContent;
class CustomToggle;
class Image;
class PlaneTweener;
class QelText;

/// The host of the colour-vision screen, which it makes on first use and then keeps for the run.
class ColorBlindUI : public QelSingletonSafe<ColorBlindUI> {
public:
    std::string resourceName = "ColorBlindUIContent[Off]";
    FIELDS(resourceName)

    /// Takes the place of the settings pop-ups, whose pause of a level it keeps.
    void Show();
    ACTIONS(Show)

private:
    Ref<ColorBlindUIContent> content;
};

/// The colour-vision screen: a carousel with one card for each mode, stepped through by its arrows. Each step applies
/// the mode, so the player judges it on the screen itself.
class ColorBlindUIContent : public Component {
public:
    /// Anchored positions of the cards: out to the left, in view, out to the right.
    Vec2 hidePosLeft{-900, 0}, showPos{0, 0}, hidePosRight{900, 0};
    /// Seconds of one step.
    float moveDuration = 0.3f;
    Ref<PlaneTweener> tweenMe;
    /// One card a mode, by mode.
    std::vector<Ref<CustomToggle>> toggles;
    /// The colours that such eyes mix up.
    Ref<QelText> infoText;
    /// Shown while a step runs.
    Ref<SceneObject> loadingText;
    FIELDS(hidePosLeft, showPos, hidePosRight, moveDuration, tweenMe, toggles, infoText, loadingText)

    void Show();
    /// The previous mode for a negative direction, otherwise the next; a step that comes during another is dropped.
    void ChangeEffect(int direction);
    void OnToggleUpdate();
    /// Also resumes a level that the settings paused.
    void Close();
    ACTIONS(ChangeEffect, OnToggleUpdate, Close)

    /// The stored mode, or none for a number without a card.
    int CurrentMode() const;

private:
    void Place(int mode, Vec2 position) const;
    void MoveCard(int mode, Vec2 from, Vec2 to, std::function<void()> then = {});
    void FinishStep(int mode);
    void ShowInfo();

    bool isUpdaingSetting = false;
    std::string prevColorBlindMode;
};

/// The button of the settings that tells whether a filter is on, and opens the colour-vision screen.
class ColorBlindButton : public QelButtonInteractable {
public:
    Ref<QelText> labelText;
    Ref<Image> btnBg, icon;
    Sprite colorBlindModeEnabled_Bg, colorBlindModeDisabled_Bg, colorBlindModeEnabled_Icon, colorBlindModeDisabled_Icon;
    FIELDS(labelText, btnBg, icon, colorBlindModeEnabled_Bg, colorBlindModeDisabled_Bg, colorBlindModeEnabled_Icon,
           colorBlindModeDisabled_Icon)

    void OnClick() override;
    void Check();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
