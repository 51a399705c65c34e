#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/utility/QelStack.h"
#include "platform/render/SortingLayer.h"

#include <map>

namespace zorbel {

/// Where a canvas is drawn.
struct SortOrder {
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    bool operator==(const SortOrder&) const = default;
};

/// A canvas that takes part in the stack of `QelBlockableCanvasManager`.
class IBlockableCanvas {
public:
    /// Stop and start taking touches.
    virtual void DeActive() = 0;
    virtual void Active() = 0;
    virtual SortOrder GetOrder() const = 0;
    virtual void SetOrder(SortOrder val) = 0;
    /// Whether showing it takes the touches away from the canvas beneath.
    virtual bool IsBlockable() const = 0;

protected:
    ~IBlockableCanvas() = default;
};

/// Keeps the canvas that was shown last above all others, and the only one that can be touched.
class QelBlockableCanvasManager : public QelSingleton<QelBlockableCanvasManager> {
public:
    static constexpr SortingLayer LAYER_NAME = SortingLayer::QelBlockableCanvas;

    void Add(Ref<IBlockableCanvas> obj);
    /// Gives the canvas back the sorting it had before it was first shown.
    void Remove(Ref<IBlockableCanvas> obj);

private:
    void DropDestroyed();

    QelStack<Ref<IBlockableCanvas>> canvasList;
    std::map<Ref<IBlockableCanvas>, SortOrder> prevOrder;
    int index = 0;
};

/// Puts the `Canvas` of its object on that stack and takes it off again.
class QelBlockableCanvas : public Component, public IBlockableCanvas {
public:
    virtual void Show();
    virtual void Hide();
    ACTIONS(Show, Hide)

    void DeActive() override;
    void Active() override;
    SortOrder GetOrder() const override;
    void SetOrder(SortOrder val) override;
    bool IsBlockable() const override { return true; }
};

} // namespace zorbel
