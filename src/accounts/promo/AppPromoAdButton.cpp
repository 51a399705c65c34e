/*
 * Runs the two places that advertise another game by picture: a small icon button and a store
 * banner. Both ask AppVerifier for a game, keep their own copy of it, fetch its least-viewed
 * picture and appear when the picture has arrived, apart from one button location that is always
 * shown. On arrival they report the view first and then prefetch the next picture, because the
 * report is what moves the least-viewed choice on. A tap on the button opens the advert, while a
 * tap on the banner goes straight to the game's store page.
 */
#include "accounts/promo/AppPromoAdButton.h"

#include "accounts/promo/AppVerifier.h"
#include "foundation/Constants.h"
#include "foundation/ui/layout/QelUILib.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/assets/DownloadImage.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "village/tourney/NewTourneyManager.h"

namespace zorbel {

COMPONENT(AppPromoAdButton);
COMPONENT(CrossPromoUI_Store);
COMPONENT(CrossPromoVariant);
COMPONENT(PromoButton);

namespace {

/// Fetches a picture into the image cache only.
void Prefetch(const std::optional<std::string>& address) {
    if (address)
        DownloadImage::Instance()->DownloadValid(*address, [](const Texture&) {}, false);
}

/// The next least-viewed address once this one has been counted.
std::optional<std::string> LeastViewed(const std::vector<std::string>& addresses) {
    return AppVerifier::Instance()->GetLowestViewed(addresses);
}

} // namespace

int AppPromoAdButton::GetMinCrossPromoteLevel() {
    return Constants::Levels::IsGame() ? UnlockManager::CrossPromoteLevelGame : UnlockManager::CrossPromoteLevelMap;
}

std::string AppPromoAdButton::GetRandomName(const PromoApp& app, float draw) {
    // A draw of 0.5 gives the game's own name, 0.8 gives the free-game text and 0.95 the new-game
    // text.
    if (draw < NAME_CHANCE)
        return app.name;
    if (draw > NAME_CHANCE && draw < FREE_GAME_CHANCE_BELOW)
        return TextStrings::Get(TextId::ID_FREE_GAME);
    return TextStrings::Get(TextId::ID_NEW_GAME);
}

void AppPromoAdButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    const bool farEnough = UnlockManager::MaxLevelUnlocked() >= GetMinCrossPromoteLevel();
    // Runs each time the button is enabled, so a fetch that brought no icon is tried again the
    // next time. Once an icon is held, the game and its icon stay as they are.
    if (!downloadedTex && farEnough) {
        const PromoApp* app = AppVerifier::Instance()->GetAppToPromote();
        // A copy, since AppVerifier may settle on another game after a view while this button
        // still shows this one.
        myApp = app ? std::optional(*app) : std::nullopt;
        if (myApp)
            DownloadPromoAppIcons();
    }
    UpdateVisibility();
}

void AppPromoAdButton::UpdateVisibility() {
    // This location skips the level, game and icon checks and stays visible even with nothing to
    // advertise.
    if (location == CrossPromoLocation::MapBottomTourneyOff) {
        Base().SetActive(true);
        return;
    }
    bool visible = UnlockManager::MaxLevelUnlocked() >= GetMinCrossPromoteLevel() && myApp && downloadedTex;
    // The map's bottom bar has one more condition: the tourney UI must be valid to show as well.
    if (location == CrossPromoLocation::MapBottom)
        visible = visible && NewTourneyManager::Instance()->IsValidToShowTourneyUI();
    Base().SetActive(visible);
    if (backupButton)
        backupButton->SetActive(!visible);
}

void AppPromoAdButton::DownloadPromoAppIcons() {
    if (gameName)
        gameName->Set(GetRandomName(*myApp, AppVerifier::Chance().Value()));
    // With no icon address nothing is fetched, downloadedTex stays empty and UpdateVisibility
    // keeps the button hidden.
    iconUrl = LeastViewed(myApp->iconUrls).value_or("");
    if (iconUrl.empty())
        return;
    iconName = PromoApp::GetIconName(iconUrl);
    // The download may end after the button is gone, so the callback holds a reference it can test
    // instead of a bare this.
    const Ref<AppPromoAdButton> self = this;
    DownloadImage::Instance()->Download(
        iconUrl,
        [self](const Texture& icon) {
            if (self && icon)
                self->IconDownloaded(icon);
        },
        false);
}

void AppPromoAdButton::IconDownloaded(const Texture& icon) {
    if (!DownloadImage::IsValidTex2D(icon))
        return;
    // Must be set before UpdateVisibility below, which hides the button while no texture is held.
    downloadedTex = icon;
    if (backupButton)
        backupButton->SetActive(false);
    Base().SetActive(true);
    if (img)
        img->overrideSprite = QelUILib::SpriteFromTexture2d(icon);
    if (anim)
        anim->Show();
    // Counting comes before prefetching. With two icons seen 2 times each, showing the first makes
    // it 3, so the prefetch picks the second; in the other order it would ask for the first again.
    AppVerifier::Instance()->Viewed(iconUrl);
    Prefetch(LeastViewed(myApp->iconUrls));
    Prefetch(LeastViewed(myApp->interstitialUrls));
    // Has the last word over the activation above: on the bottom bar the button is hidden again if
    // the tourney UI may not show.
    UpdateVisibility();
}

bool AppPromoAdButton::IgnoreClick() const {
    return Constants::Levels::IsMap() && !MapUI_FTUE::IsFTUEFinished;
}

void AppPromoAdButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    // Only the bottom bar waits for the map's FTUE to finish; other locations take taps at once.
    // Without a game there is nothing to open.
    if ((location == CrossPromoLocation::MapBottom && IgnoreClick()) || !myApp)
        return;
    CrossPromoPopUp::Show(&*myApp, false, nullptr, pivot, location);
}

void CrossPromoUI_Store::OnStart() {
    Initialize();
}

void CrossPromoUI_Store::Initialize() {
    // The banner starts hidden and is switched on only in PictureArrived, so a player below the
    // level, a missing game or a missing picture leaves no empty frame.
    Owner().SetActive(false);
    const PromoApp* app = UnlockManager::MaxLevelUnlocked() >= GetMinCrossPromoteLevel()
                              ? AppVerifier::Instance()->GetAppToPromote()
                              : nullptr;
    if (!app)
        return;
    myApp = *app;
    interstitialUrl = LeastViewed(app->interstitialUrls).value_or("");
    if (interstitialUrl.empty())
        return;
    interstitialIconName = PromoApp::GetInterstitialIconName(interstitialUrl);
    const Ref<CrossPromoUI_Store> self = this;
    // The address travels with the callback, so the view is counted for the picture that was
    // really fetched even if interstitialUrl has changed meanwhile.
    DownloadImage::Instance()->DownloadValid(
        interstitialUrl,
        [self, address = interstitialUrl](const Texture& arrived) {
            if (self)
                self->PictureArrived(address, arrived);
        },
        false);
}

void CrossPromoUI_Store::PictureArrived(const std::string& address, const Texture& arrived) {
    picture = arrived;
    promoImage->overrideSprite = QelUILib::SpriteFromTexture2d(arrived);
    Owner().SetActive(true);
    AppVerifier::Instance()->Viewed(address);
    Prefetch(LeastViewed(myApp->interstitialUrls));
}

void CrossPromoUI_Store::OnClick() {
    if (!myApp)
        return;
    // Reporting is optional: without analytics the tap still opens the store page below.
    if (QelGoogleAnalytics::HasInstance())
        QelGoogleAnalytics::Instance()->SendCrossPromoHit("Interstitial", myApp->getAppName(), interstitialIconName, 1,
                                                          "MapShop", "Click");
    CrossPromoPopUp::OpenApp(&*myApp, CrossPromoLocation::Store);
}

} // namespace zorbel
