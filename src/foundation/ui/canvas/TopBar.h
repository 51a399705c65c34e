#pragma once

#include "platform/render/SortingLayer.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Lifts the top bar's canvas above the gift overlay, out of reach of touches, until every `ShowGift` has had its
/// `Reset`.
class TopBar : public Component {
public:
    SortingLayer sortingLayerName = SortingLayer::UI;
    int sortingOrder = 103;
    FIELDS(sortingLayerName, sortingOrder)

    void ShowGift();
    void Reset();

private:
    void OnCreate() override { Reset(); }

    int counter = 0;
};

} // namespace zorbel
