#pragma once

#include "accounts/promo/CrossPromoPopUp.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "shell/map/buttons/CancelAutoPlayButton.h"

#include <optional>
#include <string>

namespace zorbel {

/// The small button with the icon of another of our games, on the map's bottom bar, the win screen or the store. It
/// shows once the player is far enough into the game and the icon has arrived, and opens the game's advert.
class AppPromoAdButton : public CancelAutoPlayButton {
public:
    static constexpr float NAME_CHANCE = 0.75f, FREE_GAME_CHANCE_BELOW = 0.9f;

    /// Shown or hidden; by default the button's own object.
    MaybeRef<SceneObject> baseObj;
    MaybeRef<Image> img;
    /// Plays when the icon arrives.
    MaybeRef<TweenMe> anim;
    /// Changes nothing.
    bool directAppStore = false;
    QelPivot pivot = QelPivot::None;
    MaybeRef<QelText> gameName;
    /// Shown in the button's place while it is hidden.
    MaybeRef<SceneObject> backupButton;
    CrossPromoLocation location = CrossPromoLocation::Default;
    FIELDS(baseObj, img, anim, directAppStore, pivot, gameName, backupButton, location)

    void OnClick() override;
    bool IgnoreClick() const;
    static int GetMinCrossPromoteLevel();
    const PromoApp* MyApp() const { return myApp ? &*myApp : nullptr; }
    /// The label under the icon: the game's name mostly, else "Free Game" or "New Game", by a draw in [0, 1).
    static std::string GetRandomName(const PromoApp& app, float draw);

protected:
    void OnEnable() override;

private:
    void DownloadPromoAppIcons();
    void IconDownloaded(const Texture& icon);
    void UpdateVisibility();
    SceneObject& Base() const { return baseObj ? *baseObj : Owner(); }

    std::optional<PromoApp> myApp;
    std::string iconUrl, iconName;
    Texture downloadedTex;
};

/// The banner of the store page that advertises another of our games with its full-screen picture.
class CrossPromoUI_Store : public Component {
public:
    Ref<Image> promoImage;
    FIELDS(promoImage)

    void Initialize();
    void OnClick();
    ACTIONS(OnClick)
    static int GetMinCrossPromoteLevel() { return 1; }

private:
    void OnStart() override;
    void PictureArrived(const std::string& address, const Texture& picture);

    std::optional<PromoApp> myApp;
    std::string interstitialUrl, interstitialIconName;
    Texture picture;
};

/// Which layout of the advert a screen carries; nothing depends on it.
class CrossPromoVariant : public Component {
public:
    MEMBER_ENUM(Variant, ONE_NEW = 1, TWO, THREE, FOUR_NEW, FIVE, SIX, SEVEN, EIGHT);

    Variant variant = Variant::ONE_NEW;
    FIELDS(variant)

    Variant C_P_Variant() const { return variant; }
};

/// Marks a button of the advert.
class PromoButton : public Component {};

} // namespace zorbel
