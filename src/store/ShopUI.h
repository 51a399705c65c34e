#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

#include <string>

namespace zorbel {

/// The coin shop, which opens over any scene.
// TODO(store): the shop and its template.
class ShopUI : public QelSingletonSafe<ShopUI> {
public:
    void Show(const std::string& /*source*/, QelPivot /*pivot*/) {}
    void Close() {}
};

} // namespace zorbel
