#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

#include <string>
#include <vector>

namespace zorbel {

class Animator;
class PlaneTweener;
class RectTransform;
class TweenMe;

/// The coin shop, which opens over any scene: the coin packs, the running sale with its footer, and the medium and
/// large packs lit up when they give their special items.
class ShopUI : public QelSingletonSafe<ShopUI> {
public:
    static constexpr const char* SpecialItemSaleParameter = "SingleItemSale";
    static constexpr float SALE_DELAY_TIME = 0.6f;

    Ref<PlaneTweener> myTweener;
    MaybeRef<TweenMe> gemCounter;
    std::vector<Ref<SceneObject>> saleObjs;
    MaybeRef<TweenMe> saleFooter;
    MaybeRef<Animator> MediumPackAnim, LargePackAnim;
    FIELDS(myTweener, gemCounter, saleObjs, saleFooter, MediumPackAnim, LargePackAnim)

    void Show(const std::string& source, QelPivot pivot);
    void Close();
    void CheckSpecialSaleStatus();
    void PlayAnimation(const std::string& /*name*/) {}
    /// The source of the purchases of the open shop's tiles: "Shop", or "Shop." and where it was opened from.
    const std::string& ShopSource() const { return shopSource; }
    ACTIONS(Close)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine CheckSpecialSale();
    Routine RevealSale();
    void OnProductAwarded(const std::string& id);

    Ref<RectTransform> myRect;
    std::string shopSource;
};

} // namespace zorbel
