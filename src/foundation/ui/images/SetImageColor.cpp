/*
 * Gives an image the colour of its role when it starts.
 */
#include "foundation/ui/images/SetImageColor.h"

#include "foundation/utility/QelRandom.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(SetImageColor);

void SetImageColor::OnCreate() {
    // Shared by all instances: the first one created draws from its own array, and the arrays of
    // later ones are not used.
    if (!buttonBackgroundColor)
        buttonBackgroundColor = QelRandom::pickRandom(buttonBackgroundColorArr);
}

void SetImageColor::OnStart() {
    GetComponent<Image>()->color = GetColor();
}

Color SetImageColor::GetColor() const {
    if (imageColor == ImageColor::PlaneBackground)
        return planeBackgroundColor;
    if (imageColor == ImageColor::ButtonBackground)
        return buttonBackgroundColor.value_or(Color::White());
    // The roles without a colour of their own.
    return Color::White();
}

} // namespace zorbel
