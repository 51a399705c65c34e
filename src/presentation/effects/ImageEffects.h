#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;

/// Shows a row of pictures on an image in turn, two a real second.
class AnimatedResourceImages : public Component {
public:
    /// Goes directly before each name.
    std::string resourcePath;
    std::vector<std::string> fileNames;
    /// The object's own when empty.
    MaybeRef<Image> myImg;
    FIELDS(resourcePath, fileNames, myImg)

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate();
};

/// Tints its image with one of ten colours.
class RandomColor : public Component {
public:
    /// From 0 to 255 each.
    static constexpr Color newColor(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

private:
    void OnStart() override;
};

/// Blinks a string of lights: its even and its odd children in turn.
class LightEffect : public Component {
public:
    float delay = 1;
    /// Whether the even ones are lit next.
    bool alter = true;
    FIELDS(delay, alter)

private:
    void OnFrame() override;

    float timer = 0;
};

} // namespace zorbel
