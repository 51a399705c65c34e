#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Texture.h"

#include <vector>

namespace zorbel {

class ColorGrading;
class Scene;
enum class LoadMode;

/// Grades the main camera's picture through the lookup table of the player's colour-vision mode, again after every
/// scene load, so that each scene's camera shows it.
class ColorBlindController : public QelSingletonSafe<ColorBlindController> {
public:
    /// Raised after every application of the mode.
    static inline Event<> OnColorModeChange;

    /// Without it the mode is announced but the camera is left alone.
    bool useMainCamera = true;
    FIELDS(useMainCamera)

    /// By mode; the first, for no filter, stays empty. Made from the filters when the controller starts.
    std::vector<Texture> colorLutTextures;

    /// Applies the stored mode, then announces it. Does nothing at all without a main camera.
    void OnColorblindModeChange();

private:
    void Init() override;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);

    Ref<ColorGrading> colorGradingEffect;
};

} // namespace zorbel
