#pragma once

#include "platform/ui/Canvas.h"

namespace zorbel {

class Graphic;
class Mask;
class Selectable;

/// The one order in which a canvas goes through its tree, shared by drawing and the hit test. Walks run no game code.
class CanvasWalk {
public:
    virtual ~CanvasWalk() = default;

    /// Visits the active objects that the canvas draws, back to front.
    void Run(Canvas& canvas);

protected:
    /// What an object has from those above it and from its own canvas and group.
    struct Inherited {
        float alpha = 1;
        bool groupsTakeTouches = true;
        bool canvasTakesTouches = true;
    };

    /// The enabled components of an object that matter to a walk.
    struct Node {
        SceneObject& object;
        Inherited inherited;
        Mask* mask = nullptr;
        Selectable* control = nullptr;
    };

    /// Returns whether to go on to the object's graphics and children; if so, `Leave` follows them.
    virtual bool Enter(const Node& node) = 0;
    virtual void VisitGraphic(Graphic& graphic, const Node& node) = 0;
    virtual void BeforeChildren(const Node& node) = 0;
    virtual void Leave(const Node& node) = 0;

private:
    static void Apply(const CanvasGroup& group, Inherited& inherited);
    static Inherited InheritedBy(const SceneObject& object);
    void Visit(SceneObject& object, Inherited inherited, const Canvas& start);
};

} // namespace zorbel
