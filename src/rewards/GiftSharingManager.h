#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Gifts between friends. The feature is switched off: it never has anything to award.
class GiftSharingManager : public QelSingleton<GiftSharingManager> {
public:
    static constexpr int GIFT_ENABLE_LEVEL = 50;

    bool CanAwardGift() const { return false; }
};

/// The icon of a friend's gift, which hides itself.
class GiftSharingIcon : public Component {
private:
    void OnEnable() override;
};

} // namespace zorbel
