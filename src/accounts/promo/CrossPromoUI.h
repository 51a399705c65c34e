#pragma once

#include "accounts/promo/CrossPromoPopUp.h"
#include "accounts/promo/PromoApp.h"
#include "foundation/QelSingleton.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>

namespace zorbel {

/// The full-screen advert for another of our games: its least-seen picture, its name and a line that offers it, and a
/// tap that opens its store page. Each showing counts as a view, reported when it closes.
class CrossPromoUI : public QelSingletonSafe<CrossPromoUI> {
public:
    Ref<QelText> titleTxt, descriptionTxt, myPromoTxt;
    Ref<Image> img;
    Ref<TweenMe> footer;
    Sprite defaultSpriteForCrossPromo;
    FIELDS(titleTxt, descriptionTxt, myPromoTxt, img, footer, defaultSpriteForCrossPromo)

    void Show(const PromoApp& app, QelPivot pivot, CrossPromoLocation location);
    /// The generic advert for our games, with the designer's picture.
    void ShowQelGames(CrossPromoLocation location);
    void Click();
    void Close();
    void Clean();
    void ViewLoaded();
    ACTIONS(Click, Close)

    const std::optional<PromoApp>& App() const { return myApp; }
    const std::string& InterstitialIconName() const { return interstitialIconName; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowPicture(const std::string& address, const Texture& picture);
    void SendHit(std::string_view inGameAction, int value) const;

    Ref<PlaneTweener> myTweener;
    std::optional<PromoApp> myApp;
    CrossPromoLocation myLocation = CrossPromoLocation::Default;
    Texture downloadedInterstitial;
    std::string interstitialIconName;
    bool closed = false;
    std::optional<int> loadViewTimeout;
};

} // namespace zorbel
