#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;
class QelText;
class UnicodeManualText;

/// The countdown to the next life. It is also what grants that life: lives come back only while one of these ticks.
class LifeTimer : public QelUpdater {
public:
    static constexpr const char* INFINITY_SIGN = "∞";

    /// Only hidden or given the infinity sign here; a `LifeCounter` writes the number.
    MaybeRef<QelText> lifeCountText;
    Ref<UnicodeManualText> lifeTimerText;
    Ref<Image> heartIcon;
    Sprite normalIcon, infiniteIcon;
    MaybeRef<Image> infiniteImg;
    FIELDS(lifeCountText, lifeTimerText, heartIcon, normalIcon, infiniteIcon, infiniteImg)

    void UpdateUI();
    /// Grants every life that has fallen due, and shows the time to the next.
    void AddLifesFromTimer();

private:
    void OnStart() override;
    void QelUpdate() override;

    void ShowInfiniteTime();

    /// The display last showed "Full".
    bool isFull = false;
    bool hasInfiniteLife = false;
};

} // namespace zorbel
