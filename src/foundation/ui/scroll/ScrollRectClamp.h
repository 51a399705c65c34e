#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class ScrollView;

/// Shows a pinned copy of one row, such as the player's own rank, while that row lies below the visible ones.
class ScrollRectClamp : public Component {
public:
    Ref<RectTransform> Content;
    /// Any row, for its height.
    Ref<RectTransform> Reference;
    Ref<RectTransform> ScrollViewPort;
    Ref<SceneObject> ClampedButton;
    Ref<ScrollView> ClampingScrollRect;
    /// The row's place in the list, from 1.
    int Rank = 0;
    FIELDS(Content, Reference, ScrollViewPort, ClampedButton, ClampingScrollRect, Rank)

    void CheckClamping();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScroll(Vec2) { CheckClamping(); }

    float ContentStartPosition = 0;
};

} // namespace zorbel
