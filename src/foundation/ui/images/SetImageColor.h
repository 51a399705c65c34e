#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace zorbel {

/// Colours its image by its role. The colour of buttons is drawn once for each run of the app.
class SetImageColor : public Component {
public:
    MEMBER_ENUM(ImageColor, PlaneBackground, HeaderBackground, ButtonBackground, ScreenshotButtonBackground, HelpText);

    ImageColor imageColor = ImageColor::PlaneBackground;
    Color planeBackgroundColor = Color::FromBytes(249, 234, 224);
    std::vector<Color> buttonBackgroundColorArr = {Color::FromBytes(240, 240, 240), Color::FromBytes(230, 230, 230),
                                                   Color::FromBytes(255, 255, 255), Color::FromBytes(255, 235, 10),
                                                   Color::FromBytes(75, 255, 46),   Color::FromBytes(18, 123, 255)};
    FIELDS(imageColor, planeBackgroundColor, buttonBackgroundColorArr)

    Color GetColor() const;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline std::optional<Color> buttonBackgroundColor;
};

} // namespace zorbel
