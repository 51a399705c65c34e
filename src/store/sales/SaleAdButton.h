#pragma once

#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "shell/map/buttons/CancelAutoPlayButton.h"
#include "store/sales/DailySale.h"

#include <optional>

namespace zorbel {

class QelText;

/// The map's sale button: the running sale's percentage and time, opening the coins of the store. Without a sale it
/// gives its place to `backupButton`, or stands greyed.
class SaleAdButton : public CancelAutoPlayButton {
public:
    static constexpr float SALE_WEIGHTAGE = 75;

    Ref<QelText> sale;
    Ref<QelText> saleRemainingTime;
    MaybeRef<SceneObject> content, backupButton, footer;
    /// What the percentage sits on, which shows and hides with it; without one the label alone does.
    MaybeRef<SceneObject> badge;
    Material unlockMaterial, lockMaterial;
    FIELDS(sale, saleRemainingTime, content, backupButton, footer, badge, unlockMaterial, lockMaterial)

    void OnClick() override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick();
    void SetContent(bool on);

    std::optional<DailySale::SaleInfo> saleInfo;
    bool showSale = false;
    TweenHandle ticking;
};

} // namespace zorbel
