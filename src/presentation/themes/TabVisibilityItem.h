#pragma once

#include "presentation/themes/TabManager.h"

namespace zorbel {

/// A panel of the compact gallery that belongs to one of its tabs, and is shown only while that tab is.
class TabVisibilityItem : public Component {
public:
    TabManager::TabType me = TabManager::TabType::NONE;
    FIELDS(me)

    void TabValueChanged(TabManager::TabType tab);
    bool IsItMe(TabManager::TabType tab) const { return tab == me; }
};

} // namespace zorbel
