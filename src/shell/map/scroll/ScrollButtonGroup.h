#pragma once

#include "foundation/ui/scroll/QelScrollRect.h"
#include "platform/render/Sprite.h"
#include "shell/map/MapUI.h"

#include <vector>

namespace zorbel {

class CanvasGroup;
class PanelButton;

/// The map's bottom bar: five tabs in the order of `MapUI::Screen`, one of them selected. Four normal tabs and the
/// selected one fill its width exactly.
class ScrollButtonGroup : public Component {
public:
    /// A normal tab takes this share of the bar, and the selected one what the other four leave.
    static constexpr float NORMAL_SHARE = 0.175f;
    static constexpr int NORMAL_TABS = 4;

    /// Tab i opens page i.
    std::vector<Ref<PanelButton>> panelButtons;
    float selectedDuration = 0.2f;
    /// 0 deselects at once.
    float deselectedDuration = 0;
    Ref<RectTransform> canvasRectTransform;
    Vec2 normalIconSize{100}, selecteIconSize{150}, normalIconPos{0}, selecteIconPos{0};
    /// The bar stands upright, so the tabs grow in height.
    bool heightReplacesWidth = false;
    Sprite selectedBaseSprite, normalBaseSprite;
    MaybeRef<CanvasGroup> canvasGroup;
    CustomIntEvent onButtonClicked;
    CustomIntEvent onSelectedButtonChange;
    FIELDS(panelButtons, selectedDuration, deselectedDuration, canvasRectTransform, normalIconSize, selecteIconSize,
           normalIconPos, selecteIconPos, heightReplacesWidth, selectedBaseSprite, normalBaseSprite, canvasGroup,
           onButtonClicked, onSelectedButtonChange)

    void ShowPanel(MapUI::Screen screen);
    void OnPanelButtonClicked(Ref<PanelButton> button, bool invoke);
    /// Selects that tab; with `invoke` the page strip follows.
    void Select(int index, bool invoke);
    /// Freezes the bar, or lets it take taps again.
    void EnableButton(bool enable);
    void HighLightButton(int index, bool highlight);
    int CurrentActiveIndex() const { return currentActiveIndex; }

    Vec2 NormalIconSize() const { return normalIconSize; }
    Vec2 SelecteIconSize() const { return selecteIconSize; }
    Vec2 NormalIconPosition() const { return normalIconPos; }
    Vec2 SelecteIconPosition() const { return selecteIconPos; }
    float NormalItemWidth() const { return normalItemWidth; }
    float SelectedItemWidth() const { return selectedItemWidth; }
    bool HeightReplacesWidth() const { return heightReplacesWidth; }
    const Sprite& SelectedBaseSprite() const { return selectedBaseSprite; }
    const Sprite& NormalBaseSprite() const { return normalBaseSprite; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine MeasureWidths();

    int currentActiveIndex = -1;
    float normalItemWidth = 0, selectedItemWidth = 0;
};

} // namespace zorbel
