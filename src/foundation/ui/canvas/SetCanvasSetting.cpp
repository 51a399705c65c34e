#include "foundation/ui/canvas/SetCanvasSetting.h"

#include "foundation/ui/layout/QelUILib.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(SetCanvasSetting);

namespace {
/// Just above 16:9 and 4:3, so that the first keeps the template's choice and the second counts as a tablet.
constexpr float MATCH_WIDTH_FROM = 1.7778f;
constexpr float MATCH_HEIGHT_UP_TO = 1.3334f;
} // namespace

void SetCanvasSetting::OnCreate() {
    CheckCamera();
    Scenes::loaded.Add(this, [this](Ref<Scene>, LoadMode) { CheckCamera(); });
}

void SetCanvasSetting::OnEnable() {
    CheckCamera();
    ValidateMatching();
}

void SetCanvasSetting::CheckCamera() {
    if (const auto canvas = GetComponent<Canvas>(); !canvas->camera)
        canvas->camera = Camera::Main();
}

void SetCanvasSetting::ValidateMatching() {
    const auto scaler = GetComponent<CanvasScaler>();
    if (!scaler)
        return;
    if (QelUILib::ScreenRatio() >= MATCH_WIDTH_FROM)
        scaler->match = 0;
    else if (QelUILib::ScreenRatio() <= MATCH_HEIGHT_UP_TO)
        scaler->match = 1;
}

} // namespace zorbel
