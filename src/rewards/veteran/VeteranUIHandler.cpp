/*
 * Fills the veteran's pop-up and pays its gifts. OnCreate loads the gift table, OnEnable finds the
 * crown due and draws its pictures and rows, and Show adds the time played and starts the tween.
 * CollectRewards tests the crown again, then RewardGiftInStyle starts the gifts and saves the
 * crown as taken, and ShowCollected changes the buttons after the last stage. These steps share
 * crownType, which also indexes the gift table and the lists of pictures.
 */
#include "rewards/veteran/VeteranUIHandler.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(VeteranUIHandler);

namespace {

constexpr float SEQUENCE_DELAY = 2.9f, BUTTONS_DELAY = 0.0005f;
enum Row { COINS, LIVES, BOOSTS };

bool IsCurrency(GiftType type) {
    return type == GiftType::GEMS || type == GiftType::INFINITE_LIFE;
}

// Gives null for a crown that has no entry, so callers leave the picture or colour as it is. A
// negative value would turn into a huge index in the cast and fail the same test.
template <class T>
const T* At(const std::vector<T>& list, CrownType crown) {
    const auto index = static_cast<std::size_t>(crown);
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

void VeteranUIHandler::OnCreate() {
    anniversaryGifts = AppConfig::SetAnniversaryGifts();
}

void VeteranUIHandler::OnEnable() {
    closeButton->SetActive(false);
    if (collectButton) {
        collectButton->SetInteractable(true);
        if (const auto image = collectButton->GetComponent<Image>())
            image->material = unlockMaterial;
        if (collectedButton)
            collectedButton->SetActive(false);
    }
    crownType = AppConfig::GetCrownType();
    if (crownType == CrownType::NONE || CheckRewardTaken()) {
        Owner().SetActive(false);
        // This way out bypasses ClosePopUp, so the open flag has to be cleared here as well.
        ShowAdPopup::SetIsPopUpOpen(false);
        return;
    }
    SetCrown();
    SetUI();
}

void VeteranUIHandler::Show() {
    SetCrownDetail();
    GetComponent<PlaneTweener>()->Show();
}

void VeteranUIHandler::SetCrown() {
    const std::pair<Ref<Image>, const std::vector<Sprite>*> pictures[] = {
        {crown, &crowns}, {banner, &banners}, {descContent, &descriptionContents}, {daysContent, &daysContents}};
    for (const auto& [image, sprites] : pictures)
        if (const Sprite* sprite = At(*sprites, crownType))
            image->sprite = *sprite;
    if (const Color* color = At(medalTextColor, crownType))
        daysPlayed->SetColor(*color);
}

void VeteranUIHandler::SetUI() {
    // All rows are hidden first, so the boosts row stays hidden when there are no boosts to show.
    for (const auto& each : veteranRows)
        each.row->SetActive(false);
    gemCount = lifeHour = boosterCount = 0;
    bool gemsFound = false, lifeFound = false;
    for (const GiftReward& gift : GiftsOf(crownType)) {
        if (gift.type == GiftType::GEMS && !gemsFound) {
            gemCount = gift.quantity;
            gemsFound = true;
        } else if (gift.type == GiftType::INFINITE_LIFE && !lifeFound) {
            lifeHour = gift.quantity;
            lifeFound = true;
        } else {
            boosterCount += gift.quantity;
        }
    }
    const auto show = [this](int row, const std::string& text) {
        // A layout with fewer rows simply leaves out the later lines.
        if (row >= static_cast<int>(veteranRows.size()))
            return;
        const VeteranRow& each = veteranRows[row];
        each.row->SetActive(true);
        each.text->Set(text);
        each.icon->sprite = each.iconSprite;
    };
    show(COINS, "+" + std::to_string(gemCount) + " ");
    // The gift counts minutes and part hours are dropped: 90 gives 1 with the singular text, 120
    // gives 2 with the plural.
    const int hours = lifeHour / 60;
    const TextId hoursRow = lifeHour >= 60 && lifeHour < 120 ? TextId::ID_HOUR_COUNT : TextId::ID_HOURS_COUNT;
    show(LIVES, "+" + TextStrings::GetFmt(hoursRow, hours));
    if (boosterCount > 0)
        show(BOOSTS, "+" + std::to_string(boosterCount) + " ");
}

// Time is told in years from the first full year and in days before that; below 100 days the texts
// are left untouched. With years 0 and days 250, daysPlayed and exactDays both read 250. With
// years 2, daysPlayed reads 2 and exactDays gets the plural years text.
void VeteranUIHandler::SetCrownDetail() {
    years = AppConfig::years;
    if (years < 1) {
        if (AppConfig::days < 100)
            return;
        const std::string dayCount = std::to_string(AppConfig::days);
        updatedText = TextStrings::GetFmt(TextId::ID_VETERAN_DESCRIPTION, dayCount,
                                          TextStrings::GetForCount(TextId::ID_DAYS, AppConfig::days));
        daysPlayed->Set(dayCount);
        UpdatePopupText(dayCount);
        return;
    }
    const std::string unit = TextStrings::GetForCount(years == 1 ? TextId::ID_YEAR : TextId::ID_YEARS, years);
    updatedText = TextStrings::GetFmt(TextId::ID_VETERAN_DESCRIPTION, std::to_string(years), unit);
    daysPlayed->Set(std::to_string(years));
    UpdatePopupText(TextStrings::GetFmt(years == 1 ? TextId::ID_YEAR_COUNT : TextId::ID_YEARS_COUNT, years));
}

// Shows updatedText as it stands, so the caller has to fill it first.
void VeteranUIHandler::UpdatePopupText(const std::string& postfix) {
    exactDays->Set(postfix);
    information->Set(updatedText);
}

bool VeteranUIHandler::CheckVeteranAvailability() {
    crownType = AppConfig::GetCrownType();
    return crownType != CrownType::NONE && !CheckRewardTaken();
}

void VeteranUIHandler::CollectRewards() {
    // The day may have changed while the pop-up stood open: the crown is the one due now.
    if (!CheckVeteranAvailability()) {
        ClosePopUp();
        return;
    }
    // Locked before the gifts start, so that a second press cannot come in while they fly.
    if (collectButton)
        collectButton->SetInteractable(false);
    RewardGiftInStyle(crownType);
}

void VeteranUIHandler::GetReward() {
    RewardGiftInStyle(crownType);
}

void VeteranUIHandler::RewardGiftInStyle(CrownType crown) {
    std::vector<GiftReward> currency, powerUps;
    // Coins and infinite lives form the first stage, and everything else goes into the second.
    for (const GiftReward& gift : GiftsOf(crown))
        (IsCurrency(gift.type) ? currency : powerUps).push_back(gift);
    // The boosts fly only after the coins and lives, but are stored with them, in the frame that marks the crown
    // collected: a game closed in between pays them at the next visit.
    if (!powerUps.empty() && GiftUI::HasInstance())
        GiftUI::Instance()->AddGiftToPending(powerUps);
    const Ref<VeteranUIHandler> self = this;
    const auto gifts = GiftManager::Instance();
    // The callback can run after this method has returned and the pop-up is gone, so it holds the
    // boosts and the manager by value and tests self only where the pop-up itself is touched. The
    // boosts are therefore given, and the notification scheduled, even without the pop-up.
    gifts->GiveGiftInSequence(currency, Owner().Position(), true, SEQUENCE_DELAY, [self, powerUps, gifts] {
        if (powerUps.empty()) {
            if (self)
                self->ShowCollected();
        } else {
            gifts->GiveGifts(powerUps, [self] {
                // The delay hangs on the pop-up's object, so self is tested before it starts and
                // again when it ends.
                if (self)
                    Tween::Delay(self->Owner(), BUTTONS_DELAY, [self] {
                        if (self)
                            self->ShowCollected();
                    });
            });
        }
        LocalNotifications::Instance()->ScheduleVeteranRewardNotification();
    });
    // Stored in the frame in which the gifts go into the pending list.
    AppConfig::SaveData(crown);
}

void VeteranUIHandler::ShowCollected() {
    QelGoogleAnalytics::Instance()->SendEventHit("Anniversary Gift Claimed", "RewardClaimed",
                                                 std::string(EnumName(crownType)), -1);
    // OnEnable hid the close button; it comes back only here, once the gifts have been given.
    closeButton->SetActive(true);
    if (collectedButton) {
        if (collectButton)
            collectButton->Owner().SetActive(false);
        collectedButton->SetActive(true);
    }
}

void VeteranUIHandler::ClosePopUp() {
    const Ref<VeteranUIHandler> self = this;
    GetComponent<PlaneTweener>()->Close([self] {
        if (self)
            Destroy(self->Owner());
        // Outside the test of self, so the flag is cleared even if the handler has already gone.
        ShowAdPopup::SetIsPopUpOpen(false);
    });
}

void VeteranUIHandler::CheckANdUpdatePreviousRewards(CrownType crown) {
    const auto index = static_cast<std::size_t>(crown);
    if (index >= anniversaryGifts.size())
        return;
    // Walks down from the crown just below, so value 2 looks at 1 and then 0. Each lower index is
    // within the table because the crown's own index was tested above.
    for (int lower = static_cast<int>(crown) - 1; lower >= 0; --lower) {
        const auto lowerCrown = static_cast<CrownType>(lower);
        if (!AppConfig::CheckRewardTaken(lowerCrown))
            for (const GiftReward& gift : anniversaryGifts[lower].Gifts)
                anniversaryGifts[index].AddGift(gift);
    }
}

// Returns a reference, so the empty list is static to outlive the call; callers can loop over the
// result without a test.
const std::vector<GiftReward>& VeteranUIHandler::GiftsOf(CrownType crown) const {
    static const std::vector<GiftReward> NONE;
    const auto* gifts = At(anniversaryGifts, crown);
    return gifts ? gifts->Gifts : NONE;
}

} // namespace zorbel
