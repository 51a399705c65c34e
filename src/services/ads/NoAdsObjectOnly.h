#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Keeps its object only for players who are still shown interstitials: for others it is hidden or destroyed as soon
/// as it is created or enabled.
class NoAdsObjectOnly : public Component {
public:
    /// Hide the object instead of destroying it.
    bool disableOnly = false;
    FIELDS(disableOnly)

private:
    void OnEnable() override;
};

} // namespace zorbel
