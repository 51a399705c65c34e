/*
 * Bakes one lookup table for each colour-vision filter and puts the table of the stored mode on
 * the main camera. The tables are made once at start; after that each scene load, or a call from
 * the settings, reads the mode again, sets or disables the grading and raises OnColorModeChange.
 */
#include "settings/options/ColorBlindController.h"

#include "foundation/QelSetting.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/scene/Scenes.h"
#include "settings/options/ColorVision.h"

namespace zorbel {

COMPONENT(ColorBlindController);

namespace {

std::vector<Texture> MakeLookupTables() {
    std::vector<Texture> tables(ColorVision::MODE_COUNT);
    // Starts at 1, so table 0 stays a default texture and the index equals the mode number.
    for (int mode = 1; mode < ColorVision::MODE_COUNT; ++mode)
        tables[mode] = ColorGrading::MakeLookupTable([mode](Color color) { return ColorVision::Filter(mode, color); });
    return tables;
}

} // namespace

void ColorBlindController::Init() {
    // Tables that are already there are kept.
    if (colorLutTextures.empty())
        colorLutTextures = MakeLookupTables();
    Scenes::loaded.AddOnce(this, &ColorBlindController::OnSceneLoaded);
}

void ColorBlindController::OnSceneLoaded(Ref<Scene> /*scene*/, LoadMode /*mode*/) {
    OnColorblindModeChange();
}

void ColorBlindController::OnColorblindModeChange() {
    const auto camera = Camera::Main();
    if (!camera)
        return;
    colorGradingEffect = camera->GetComponent<ColorGrading>();
    const int mode = QelSetting::HasUserSetting() ? QelSetting::Instance()->userSetting.colorBlindMode : 0;
    // A negative number, like one beyond the tables, is no filter.
    const bool filtered = mode > 0 && mode < static_cast<int>(colorLutTextures.size());
    if (filtered && useMainCamera) {
        colorGradingEffect = camera->Owner().GetOrAddComponent<ColorGrading>();
        colorGradingEffect->SetEnabled(true);
        colorGradingEffect->lookupTable = colorLutTextures[mode];
    } else if (!filtered && colorGradingEffect) {
        // Without a filter, existing grading is only switched off; no component is added for it.
        colorGradingEffect->SetEnabled(false);
    }
    OnColorModeChange.Raise();
}

} // namespace zorbel
