/*
 * Walks the sheet once, at creation. For a right-to-left language the rectangles are flipped
 * first; then each label gets its direction, its alignment and, last, its words, which go through
 * QelText.
 */
#include "foundation/ui/text/InDevicesLanguage.h"

#include "foundation/ui/text/QelText.h"
#include "platform/device/Device.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/ServiceWords.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(InDevicesLanguage);

namespace {

Alignment Mirrored(Alignment align) {
    switch (align) {
    case Alignment::TopLeft: return Alignment::TopRight;
    case Alignment::TopRight: return Alignment::TopLeft;
    case Alignment::Left: return Alignment::Right;
    case Alignment::Right: return Alignment::Left;
    case Alignment::BottomLeft: return Alignment::BottomRight;
    case Alignment::BottomRight: return Alignment::BottomLeft;
    default: return align;
    }
}

void Mirror(RectTransform& place) {
    const Vec2 min = place.AnchorMin(), max = place.AnchorMax(), pivot = place.Pivot();
    const Vec2 position = place.AnchoredPosition(), size = place.SizeDelta();
    // The two anchors trade places as they flip, which keeps min below max: a span from 0.1 to 0.4
    // becomes one from 0.6 to 0.9.
    place.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    place.SetPivot({1 - pivot.x, pivot.y});
    place.SetSizeDelta(size);
    place.SetAnchoredPosition({-position.x, position.y});
}

} // namespace

void InDevicesLanguage::OnCreate() {
    const bool rightToLeft = Device::WritesRightToLeft();
    // The sheet's own rectangle stays where it is. Those below it are each flipped within their
    // parent, which together mirrors the whole sheet.
    if (rightToLeft)
        for (const auto& place : Owner().GetComponentsInChildren<RectTransform>(Search::All))
            if (&place->Owner() != &Owner())
                Mirror(*place);
    for (const auto& label : Owner().GetComponentsInChildren<Label>(Search::All)) {
        const Ref<QelText> text = label->Owner().GetOrAddComponent<QelText>();
        // The sheet is the service's, so it follows the device rather than the game's language.
        text->allowRTL = false;
        // Has to come before `Set`, which reads this flag to choose the direction and the order of
        // the letters.
        text->SetForcedRTL(rightToLeft);
        if (rightToLeft)
            label->align = Mirrored(label->align);
        if (!label->text.empty())
            text->Set(ServiceWords::Get(label->text));
    }
}

} // namespace zorbel
