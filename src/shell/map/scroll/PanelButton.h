#pragma once

#include "foundation/ui/buttons/QelButtonBase.h"
#include "shell/map/MapUI.h"

#include <optional>
#include <vector>

namespace zorbel {

class Image;
class LayoutElement;
class ScrollButtonGroup;

/// One tab of the map's bottom bar. The selected tab grows, stands on its coloured base and shows its label; the others
/// are small and can be tapped.
class PanelButton : public QelButtonBase {
public:
    MapUI::Screen BtnType = MapUI::Screen::MAP;
    Ref<Image> iconImg;
    /// The icon's rectangle, whose first child is shown only while the tab is not fully selected.
    MaybeRef<RectTransform> iconRectTransform;
    /// Its preferred width, or its height in a bar that stands upright, follows the selection.
    Ref<LayoutElement> layoutElement;
    /// Shown only when the tab is fully selected.
    MaybeRef<SceneObject> textObj;
    /// The second is the selected base, shown only when the tab is fully selected.
    std::vector<Ref<Image>> baseImages;
    /// Selection changes keep the tab's alert.
    bool forceHighlight = false;
    FIELDS(BtnType, iconImg, iconRectTransform, layoutElement, textObj, baseImages, forceHighlight)

    bool Selected = false;
    /// A tap is refused only while this holds false.
    std::optional<bool> IsTapAllowed;

    void OnClick() override;
    void EnableTap(bool allowed) { IsTapAllowed = allowed; }
    void SetSelected(bool selected, float duration);
    void TweenSelected(float duration);
    /// 0 is the normal look and 1 the selected one.
    void SetSelectedEffect(float value);
    void SetAlert(bool on);
    void HighLight();
    void UnHighLight();
    void DisableBtn(bool disable);
    Ref<ScrollButtonGroup> scrollButtonGroup() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CancelSelectionTween();

    std::optional<int> effectTweenId;
};

} // namespace zorbel
