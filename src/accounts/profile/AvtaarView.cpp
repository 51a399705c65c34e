/*
 * Fills one avatar tile and passes a click on it, with the tile itself, to the chooser that owns
 * the selection.
 */
#include "accounts/profile/AvtaarView.h"

#include "platform/ui/Image.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"

namespace zorbel {

COMPONENT(AvtaarView);

void AvtaarView::SetAvtaarImage(Sprite sprite, Color color, int id) {
    Avtaar->sprite = sprite;
    Id = id;
    BG_Color = color;
    if (const auto ground = GetComponent<Image>())
        ground->color = Color(color.r, color.g, color.b, 1);
}

void AvtaarView::OnAvtaarClick() {
    if (selectionPopUp)
        selectionPopUp->OnAvtaarClick(this);
}

} // namespace zorbel
