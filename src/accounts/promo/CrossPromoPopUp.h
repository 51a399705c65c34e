#pragma once

#include "accounts/promo/PromoApp.h"
#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

namespace zorbel {

/// Where another game is advertised.
ENUM(CrossPromoLocation, Default, GameWin, MapBottom, Store, MapBottomTourneyOff);

/// Opens the advert for another game.
// TODO(accounts): the view and its template.
class CrossPromoPopUp : public QelSingletonSafe<CrossPromoPopUp> {
public:
    static void Show(const PromoApp* /*app*/, bool /*autoOpen*/ = false, Ref<SceneObject> /*parent*/ = {},
                     QelPivot /*pivot*/ = QelPivot::None,
                     CrossPromoLocation /*location*/ = CrossPromoLocation::Default) {}
};

} // namespace zorbel
