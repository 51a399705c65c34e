/*
 * Fills, shows and closes the full advert, either for one game or as a generic one. Show and
 * ShowQelGames set myApp and myLocation, and Click, SendHit and Close act on those: an empty myApp
 * means the generic advert. The picture arrives later than the texts and is counted as viewed only
 * then. Close reports, plays the closing tweens and at their end clears the picture, makes the
 * host forget the view and destroys it, so a closed view is not shown again.
 */
#include "accounts/promo/CrossPromoUI.h"

#include "accounts/promo/AppVerifier.h"
#include "foundation/Constants.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/assets/DownloadImage.h"
#include "shell/map/MapUI.h"

namespace zorbel {

COMPONENT(CrossPromoUI);

void CrossPromoUI::OnCreate() {
    QelSingletonSafe::OnCreate();
    myTweener = GetComponent<PlaneTweener>();
    Owner().SetActive(false);
}

void CrossPromoUI::OnDisable() {
    // Tweens are cancelled by owner, so those that belong to myTweener need a call of their own.
    Tween::CancelAll(this);
    if (myTweener)
        Tween::CancelAll(myTweener);
}

void CrossPromoUI::Show(const PromoApp& app, QelPivot pivot, CrossPromoLocation location) {
    Log::Info("Log- show cross promo pop up !!");
    closed = false;
    // The host reuses this view, so the last game's picture has to go before the new one has
    // loaded.
    img->overrideSprite = {};
    myApp = app;
    myLocation = location;
    Owner().SetActive(true);

    // The list's name and description are shown as they are in English. Other languages get one of
    // three translated headlines, and the name moves down in place of the description.
    if (TextStrings::Instance()->IsEnglish()) {
        titleTxt->Set(app.name);
        descriptionTxt->Set(app.description);
    } else {
        const TextId titles[] = {TextId::ID_UNLOCKED, TextId::ID_AWARDED, TextId::ID_YOU_WIN};
        titleTxt->Set(TextStrings::Get(titles[AppVerifier::Chance().Range(0, 3)]));
        descriptionTxt->Set(app.name);
    }
    const TextId offers[] = {TextId::ID_NEWAPP_1, TextId::ID_NEWAPP_2, TextId::ID_NEWAPP_3};
    myPromoTxt->Set(TextStrings::Get(offers[AppVerifier::Chance().Range(0, 3)]));

    if (const auto address = AppVerifier::Instance()->GetLowestViewed(app.interstitialUrls)) {
        interstitialIconName = PromoApp::GetInterstitialIconName(*address);
        const Ref<CrossPromoUI> self = this;
        // The address is copied into the callback so that ShowPicture counts the picture that was
        // asked for, and self is tested because the view may be closed before it arrives.
        DownloadImage::Instance()->DownloadValid(
            *address,
            [self, address = *address](const Texture& picture) {
                if (self)
                    self->ShowPicture(address, picture);
            },
            false);
    }
    if (pivot != QelPivot::None)
        Owner().EnsureRect().SetPivot(QelExtensions::ToVector2(pivot));
    const Ref<CrossPromoUI> self = this;
    // The footer stays hidden while the advert opens and appears once that has ended. At
    // MapBottomTourneyOff it does not appear at all.
    footer->Owner().SetActive(false);
    myTweener->Show([self] {
        if (self && self->myLocation != CrossPromoLocation::MapBottomTourneyOff)
            self->footer->Show();
    });
}

void CrossPromoUI::ShowPicture(const std::string& address, const Texture& picture) {
    Clean();
    downloadedInterstitial = picture;
    // Counted on arrival and not on request, so a picture that never came does not lose its turn.
    AppVerifier::Instance()->Viewed(address);
    img->overrideSprite = QelUILib::SpriteFromTexture2d(picture);
}

void CrossPromoUI::ShowQelGames(CrossPromoLocation location) {
    Log::Info("Log- show default cross promo image !!");
    closed = false;
    // Marks the advert as generic: SendHit then reports nothing, and Click no longer finds a game
    // to open.
    myApp.reset();
    myLocation = location;
    Owner().SetActive(true);
    img->overrideSprite = {};
    if (defaultSpriteForCrossPromo)
        img->sprite = defaultSpriteForCrossPromo;
    titleTxt->Set(TextStrings::Get(TextId::ID_FREE_GAME));
    descriptionTxt->Set(TextStrings::Get(TextId::ID_NEWAPP_3));
    footer->Owner().SetActive(false);
    myTweener->Show();
}

// Click sends a value of 1 and Close a value of 0. Nothing is sent without a game or without
// analytics.
void CrossPromoUI::SendHit(std::string_view inGameAction, int value) const {
    if (!myApp || !QelGoogleAnalytics::HasInstance())
        return;
    // Told by the kind of scene and not by myLocation, so whatever is not the map is reported as
    // the win screen.
    const char* placement = Constants::Levels::IsMap() ? "MapScreen" : "WinScreen";
    QelGoogleAnalytics::Instance()->SendCrossPromoHit("Interstitial", myApp->getAppName(), interstitialIconName, value,
                                                      placement, inGameAction);
}

void CrossPromoUI::Click() {
    if (myApp) {
        SendHit("Click", 1);
        CrossPromoPopUp::OpenApp(&*myApp, myLocation);
    } else if (myLocation == CrossPromoLocation::MapBottomTourneyOff) {
        CrossPromoPopUp::OpenApp(nullptr, myLocation);
    }
}

void CrossPromoUI::Close() {
    // A second tap while the closing tween runs would otherwise report the view twice and destroy
    // the object twice.
    if (closed)
        return;
    closed = true;
    SendHit("Viewed", 0);
    // Takes its own copy of the footer reference, so the callback does not reach through a view
    // that may be gone by then.
    footer->Close([footer = footer] {
        if (footer)
            footer->Owner().SetActive(false);
    });
    const Ref<CrossPromoUI> self = this;
    myTweener->Close([self] {
        if (!self)
            return;
        // The order matters: the host must forget the view before it is destroyed, or its next
        // Show would find the old one still held.
        self->Clean();
        CrossPromoPopUp::Close();
        Destroy(&self->Owner());
    });
    // Goes back to the map panel at once, without waiting for the closing tween.
    if (Constants::Levels::IsMap() && myLocation == CrossPromoLocation::MapBottomTourneyOff && MapUI::HasInstance())
        MapUI::Instance()->ShowPanel(MapUI::Screen::MAP);
}

void CrossPromoUI::Clean() {
    img->overrideSprite = {};
    downloadedInterstitial = {};
}

void CrossPromoUI::ViewLoaded() {
    Tween::Cancel(loadViewTimeout);
    loadViewTimeout.reset();
}

} // namespace zorbel
