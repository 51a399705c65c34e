/*
 * Keeps the canvas lifted while any of several overlapping gift shows lasts.
 */
#include "foundation/ui/canvas/TopBar.h"

#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(TopBar);

void TopBar::ShowGift() {
    ++counter;
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingLayer = sortingLayerName;
        canvas->sortingOrder = sortingOrder;
        canvas->hitTest = false;
    }
}

void TopBar::Reset() {
    // `OnCreate` resets at 0; without the floor, a later show and reset would end at -1 and leave
    // the canvas lifted.
    counter = std::max(0, counter - 1);
    if (const auto canvas = GetComponent<Canvas>(); canvas && counter == 0) {
        canvas->overrideSorting = false;
        canvas->hitTest = true;
    }
}

} // namespace zorbel
