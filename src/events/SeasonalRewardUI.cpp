/*
 * Offers the season's gift on the map and remembers the last one taken. OnStart loads the stored
 * status, and CanShowRewardPopUp weighs it against the current season and the time since. Show
 * fills the pop-up and sets IsActive, OnCollectClick records and gives the reward, and Close
 * clears IsActive once the tween has ended. The button polls IsActive, and the drop from true to
 * false is its cue to ask again whether a gift waits.
 */
#include "events/SeasonalRewardUI.h"

#include "events/SeasonEventUIData.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"

namespace zorbel {

COMPONENT(SeasonalRewardUI);
COMPONENT(SeasonalRewardButton);

namespace {

constexpr Vec2 VALENTINES_PICTURE{512, 512}, SEASON_PICTURE{662.7f, 661.5f};

/// The gift's two hours: "2hrs" in English, and as the language writes hours in short in the others.
std::string RewardText() {
    // Without a TextStrings instance the language can't be asked, so the English text serves.
    if (!TextStrings::HasInstance() || TextStrings::Instance()->IsEnglish())
        return SeasonalRewardUI::REWARD_TEXT;
    return QelStringLib::GetHoursString(SeasonalRewardUI::REWARD_MINUTES / 60);
}

} // namespace

TextId SeasonalRewardUI::TitleFor(ThemeCode season) {
    switch (season) {
    case ThemeCode::Easter: return TextId::ID_TITLE_EASTER;
    case ThemeCode::Halloween: return TextId::ID_TITLE_HALLOWEEN;
    // Regular and Christmas land here too, but CanShowRewardPopUp offers no gift for them.
    default: return TextId::ID_TITLE_VALENTINES;
    }
}

void SeasonalRewardUI::OnStart() {
    const std::string stored = Prefs::GetString(PP_REWARD_STATUS);
    // With nothing stored, lastRewardStatus stays empty, which CanShowRewardPopUp takes as no gift
    // collected yet.
    if (!stored.empty())
        lastRewardStatus =
            QelJsonConvert::DeserializeObject<std::optional<SeasonalEventStatus>>(stored, {}, PP_REWARD_STATUS);
}

bool SeasonalRewardUI::CanShowRewardPopUp() const {
    const ThemeCode season = SeasonalPackManager::Instance()->GetThemeCode();
    if (season == ThemeCode::Regular || season == ThemeCode::Christmas)
        return false;
    QelLog::Info("Seasonal reward status: {}", QelJsonConvert::Serialize(lastRewardStatus));
    // A gift taken at Easter doesn't hold back the Halloween one: the theme codes differ, so the
    // days are not counted.
    if (!lastRewardStatus || lastRewardStatus->themeCode != season || !lastRewardStatus->rewardRecieved)
        return true;
    // The comparison is strict: exactly 30 days after the last gift the answer is still no.
    return (ItemManager::Instance()->UtcNow() - lastRewardStatus->lastEventReward).TotalDays() > DAYS_BEFORE_AGAIN;
}

void SeasonalRewardUI::Show() {
    IsActive = true;
    const ThemeCode season = SeasonalPackManager::Instance()->GetThemeCode();
    titleTxt->Set(TextStrings::Get(TitleFor(season)) + "!");
    const std::string reward = RewardText();
    descTxt->Set(TextStrings::GetFmt(TextId::ID_SEASONAL_REWARD_DESC, reward));
    rewardTxt->Set(reward);
    if (SeasonEventUIData::HasInstance())
        eventImg->sprite = SeasonEventUIData::Instance()->eventLaunchSprite;
    if (const auto rect = eventImg->Owner().GetComponent<RectTransform>())
        rect->SetSizeDelta(season == ThemeCode::Valentines ? VALENTINES_PICTURE : SEASON_PICTURE);
    // Close leaves the tween's object inactive, so it has to be switched on again before the tween
    // runs.
    myTween->Owner().SetActive(true);
    myTween->Show();
}

void SeasonalRewardUI::OnCollectClick() {
    // A second tap while the pop-up closes finds the gift taken.
    if (!IsActive || !CanShowRewardPopUp())
        return;
    lastRewardStatus = SeasonalEventStatus{.themeCode = SeasonalPackManager::Instance()->GetThemeCode(),
                                           .rewardRecieved = true,
                                           .lastEventReward = ItemManager::Instance()->UtcNow()};
    // The status is stored before the gift is given, so a game closed between the two steps can't
    // give the same gift twice.
    QelJsonConvert::SerializePlayerPrefs(PP_REWARD_STATUS, *lastRewardStatus);
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::INFINITE_LIFE, REWARD_MINUTES, ReasonLabel::SeasonReward));
    Close();
}

void SeasonalRewardUI::Close() {
    // The callback runs when the tween ends, by which time the component may be gone, hence the
    // Ref and its test. Until then IsActive stays true and Open does nothing.
    const Ref<SeasonalRewardUI> self = this;
    myTween->Close([self] {
        if (!self)
            return;
        self->IsActive = false;
        self->myTween->Owner().SetActive(false);
    });
}

void SeasonalRewardButton::QelUpdate() {
    // The gift is asked about at the start and each time its pop-up has closed, not at every tick.
    const bool open = SeasonalRewardUI::HasInstance() && SeasonalRewardUI::Instance()->IsActive;
    // The first tick passes because asked is false. While the pop-up is open, ticks set wasOpen
    // and return; the first tick after it closes has open false and wasOpen true, so it passes
    // once and clears wasOpen.
    if (asked && (open || !wasOpen)) {
        wasOpen = open;
        return;
    }
    asked = true;
    wasOpen = open;
    const bool waiting = SeasonalRewardUI::HasInstance() && SeasonalRewardUI::Instance()->CanShowRewardPopUp();
    // With no season sprite loaded, the icon keeps the picture it has.
    if (SeasonEventUIData::HasInstance() && SeasonEventUIData::Instance()->eventLaunchSprite)
        icon->sprite = SeasonEventUIData::Instance()->eventLaunchSprite;
    for (const auto& child : Owner().Children())
        child->SetActive(waiting);
}

void SeasonalRewardButton::Open() {
    if (SeasonalRewardUI::HasInstance() && !SeasonalRewardUI::Instance()->IsActive)
        SeasonalRewardUI::Instance()->Show();
}

} // namespace zorbel
