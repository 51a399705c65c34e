#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Camera;
class CanvasScaler;

/// Stretches its object sideways by as much as the screen is wider than 480 by 800.
class MultiResolution : public Component {
public:
    static constexpr float BASE_WIDTH = 480;
    static constexpr float BASE_HEIGHT = 800;

private:
    void OnStart() override;
};

/// Blends a UI element's position between that for a tablet and that for a phone.
class ResolutionPositioner : public Component {
public:
    Vec2 iphonePos{0};
    Vec2 ipadPos{0};
    /// By default its own rectangle.
    MaybeRef<RectTransform> element;
    FIELDS(iphonePos, ipadPos, element)

private:
    void OnEnable() override;
};

/// Keeps its stretched rectangle off the ends of a tall phone or, reversed, reaches back out to them.
class iPhoneXContainer : public Component {
public:
    bool reverse = false;
    FIELDS(reverse)

    void Refresh();

private:
    void OnCreate() override { Refresh(); }
};

/// On a screen taller than 16:9, lets a camera see more upward and downward instead of less sideways.
class CameraOrthoSizeCtrl : public Component {
public:
    float baseOrthoSize = 4;
    bool useMainCamera = false;
    MaybeRef<Camera> camera;
    bool forceCameraUpdate = false;
    FIELDS(baseOrthoSize, useMainCamera, camera, forceCameraUpdate)

    void UpdateOrthoSize();

private:
    void OnCreate() override;
};

/// Scales its object with the screen's width: 1 on a tablet, 0.75 at 16:9.
class DeviceSpecificScale : public Component {
private:
    void OnEnable() override;
};

/// On a screen wider than the reference, as a tablet's is, scales up a column laid out for the reference's width until
/// it fills the width of its parent, as the map fills the screen's. Its object is stretched across its parent.
class FitColumnToWidth : public Component {
public:
    /// The width the column is laid out for.
    float width = 1080;
    FIELDS(width)

    /// Fits it now. It also fits itself as it is enabled, so that a list scrolled to a place at once measures the
    /// column at its fitted size, and in every frame after.
    void Fit();

private:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }
};

/// Scales a pop-up's panel down, never up, until all that it shows fits the room of its parent less a margin: its
/// frame, what stands over its edge such as its ribbon and close button, and the figure that looks over its top. Where
/// the figure still reaches out of the room, the panel moves in by as much, and no further. A figure is measured with
/// all the room that its animation takes. A layer spread past the frame on every side, such as a dark cover, is a
/// backdrop and is left out.
class FitToRoom : public Component {
public:
    float margin = 24;
    FIELDS(margin)

    /// What the panel shows, in its own units before it is scaled. A figure that has no animation yet is left out.
    Rect Figure();

private:
    void OnEnable() override;
    void OnFrame() override;

    Vec3 home{0};
    /// The size of the panel and of the room that the scale was found for, and what its figure reaches past the frame.
    Vec2 fittedSize{-1}, fittedRoom{-1};
    Rect figure;
    bool complete = false;
    bool moved = false;
};

/// On a screen taller than 16:9, gives its object a share of the height that its parent has beyond 16:9 of its width:
/// the object grows by `grow` of that height and moves up by `rise` of it (down where negative), so that a tall phone's
/// extra room goes to the content rather than to empty bands above and below it.
class GrowOnTallScreens : public Component {
public:
    float grow = 0;
    float rise = 0;
    FIELDS(grow, rise)

private:
    /// Before anything starts, so that what moves to the object finds it in its place.
    void OnEnable() override;

    bool applied = false;
};

/// Blends its object's height between that for 4:3 and that for 5:3.
class SetSquirrelPositionOffset : public Component {
public:
    float IPAD_DES = -0.28f;
    float IPHONE_DES = -0.5f;
    FIELDS(IPAD_DES, IPHONE_DES)

private:
    void OnEnable() override;
};

/// Tells whether its object is within a screen or so of the main camera's view. It checks once by itself.
class MyCamVisibility : public Component {
public:
    Event<> VisibilityChanged;
    bool isVisbile = false;

    void Check();
    void ShowMe(bool show);

private:
    void OnStart() override;

    bool first = true;
};

/// Converts between the world and a canvas. Both axes go by the height of the camera's view.
class CanvasWorldUtility {
public:
    static Vec2 WorldToCanvasPoint(Vec3 worldPosition, const CanvasScaler& canvasScaler, const Camera& camera);
    static Vec3 CanvasToWorldPoint(Vec2 screenPoint, const CanvasScaler& canvasScaler, const Camera& camera);
};

} // namespace zorbel
