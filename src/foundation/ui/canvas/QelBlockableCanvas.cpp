/*
 * Keeps the shown canvases on a stack: showing one silences the canvas on top and puts the new one
 * above it, and hiding one restores its sorting and wakes the canvas then on top. Both first drop
 * destroyed entries, so that `Peek` doesn't meet one.
 */
#include "foundation/ui/canvas/QelBlockableCanvas.h"

#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(QelBlockableCanvasManager);
COMPONENT(QelBlockableCanvas);

void QelBlockableCanvasManager::Add(Ref<IBlockableCanvas> obj) {
    DropDestroyed();
    if (!canvasList.IsEmpty() && obj->IsBlockable())
        canvasList.Peek()->DeActive();
    // A canvas shown again moves to the top instead of being listed twice.
    canvasList.Remove(obj);
    // Keeps an existing entry, so a second showing doesn't replace the original sorting with the
    // one given here.
    prevOrder.try_emplace(obj, obj->GetOrder());
    // The index only grows: showing A, B and A again gives 1, 2 and 3, which puts A above B.
    obj->SetOrder({LAYER_NAME, ++index});
    canvasList.Push(obj);
    obj->Active();
}

void QelBlockableCanvasManager::Remove(Ref<IBlockableCanvas> obj) {
    DropDestroyed();
    obj->DeActive();
    if (const auto before = prevOrder.extract(obj))
        obj->SetOrder(before.mapped());
    canvasList.Remove(obj);
    if (!canvasList.IsEmpty() && obj->IsBlockable())
        canvasList.Peek()->Active();
}

void QelBlockableCanvasManager::DropDestroyed() {
    std::erase_if(canvasList.items, [](const auto& canvas) { return !canvas; });
    std::erase_if(prevOrder, [](const auto& entry) { return !entry.first; });
}

void QelBlockableCanvas::Show() {
    QelBlockableCanvasManager::Instance()->Add(this);
}

void QelBlockableCanvas::Hide() {
    if (QelBlockableCanvasManager::HasInstance())
        QelBlockableCanvasManager::Instance()->Remove(this);
}

void QelBlockableCanvas::DeActive() {
    GetComponent<Canvas>()->hitTest = false;
}

void QelBlockableCanvas::Active() {
    GetComponent<Canvas>()->hitTest = true;
}

SortOrder QelBlockableCanvas::GetOrder() const {
    const auto canvas = GetComponent<Canvas>();
    return {canvas->sortingLayer, canvas->sortingOrder};
}

void QelBlockableCanvas::SetOrder(SortOrder val) {
    const auto canvas = GetComponent<Canvas>();
    canvas->sortingOrder = val.sortingOrder;
    canvas->sortingLayer = val.sortingLayer;
}

} // namespace zorbel
