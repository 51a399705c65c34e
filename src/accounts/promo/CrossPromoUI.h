#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The full-screen advert for another game.
// TODO(accounts): the view and its template.
class CrossPromoUI : public QelSingletonSafe<CrossPromoUI> {
public:
    void Close() {}
};

} // namespace zorbel
