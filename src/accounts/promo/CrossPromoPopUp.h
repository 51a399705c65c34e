#pragma once

#include "accounts/promo/PromoApp.h"
#include "foundation/utility/QelPivot.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Opens the advert for another game.
// TODO(accounts): the view, and the location that it reports.
class CrossPromoPopUp {
public:
    static void Show(const PromoApp* /*app*/, bool /*autoOpen*/ = false, Ref<SceneObject> /*parent*/ = {},
                     QelPivot /*pivot*/ = QelPivot::None) {}
};

} // namespace zorbel
