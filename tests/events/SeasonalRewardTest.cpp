/*
 * Checks the seasonal gift from offer to collection, along with its wording in three languages and
 * the artwork of each season. Dress chooses the season through static test flags and Gift builds a
 * small pop-up scene around the component, which then reads the season, the stored status and the
 * language. Flags, language and singletons outlive a single test, so the cases dress for
 * themselves and the language is set back to English.
 */
#include "events/SeasonEventUIData.h"
#include "events/SeasonalPackManager.h"
#include "events/SeasonalRewardUI.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// Both flags are written on every call, so Dress(false) also clears a Christmas left on before.
// Refresh comes last because the pack manager has to take up the new flags.
void Dress(bool valentines, bool xmas = false) {
    AppConfig::TEST_VALENTINE = valentines;
    AppConfig::TEST_XMAS = xmas;
    SeasonalPackManager::Instance()->Refresh();
}

Ref<SeasonalRewardUI> Gift() {
    const auto root = Spawn(R"(
size: [1080, 1920]
SeasonalRewardUI: {myTween: Popup, titleTxt: Title, descTxt: Description, rewardTxt: Reward, eventImg: Picture}
/Popup: {active: false, size: [900, 1000], PlaneTweener: {}}
/Title: {size: [600, 100], Label: {}, QelText: {}}
/Description: {size: [600, 100], Label: {}, QelText: {}}
/Reward: {size: [300, 100], Label: {}, QelText: {}}
/Picture: {size: 200, Image: {}}
)");
    // The frames let the spawned components start before a test uses them. The pop-up itself
    // begins inactive.
    RunFrames();
    return root->GetComponent<SeasonalRewardUI>();
}

TEST(SeasonalReward, IsOfferedOnlyInASeasonOfItsOwn) {
    // Made once, before any season is set, so the answers below must follow the season as it
    // changes.
    const auto gift = Gift();
    Dress(false);
    EXPECT_FALSE(gift->CanShowRewardPopUp());
    Dress(false, true);
    EXPECT_FALSE(gift->CanShowRewardPopUp()) << "Christmas has its pack instead";
    Dress(true);
    EXPECT_TRUE(gift->CanShowRewardPopUp());
}

TEST(SeasonalReward, IsStoredAsTakenBeforeItsLivesAreHandedOverAndComesAgainAfterThirtyDays) {
    Dress(true);
    const auto gift = Gift();
    gift->Show();
    EXPECT_EQ(gift->titleTxt->Get(), TextStrings::Get(TextId::ID_TITLE_VALENTINES) + "!");
    gift->OnCollectClick();
    // A second tap on the closing pop-up gives nothing more.
    gift->OnCollectClick();
    // Read before any more frames run, so the record must have been written by the click itself
    // and not when the pop-up has closed.
    const auto stored = QelJsonConvert::DeserializePlayerPrefs<std::optional<SeasonalRewardUI::SeasonalEventStatus>>(
        SeasonalRewardUI::PP_REWARD_STATUS);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->themeCode, ThemeCode::Valentines);
    EXPECT_TRUE(stored->rewardRecieved);
    RunSeconds(2);
    EXPECT_TRUE(ItemManager::Instance()->HasInfiniteLife());
    // Two hours, less the seconds that have passed. Had the second tap added its own gift, about
    // 240 minutes would show.
    EXPECT_NEAR(ItemManager::Instance()->GetInfiniteTimeRemaining().TotalMinutes(), 120, 1);

    // A new run reads the stored gift.
    Destroy(&gift->Owner());
    RunFrames();
    const auto later = Gift();
    EXPECT_FALSE(later->CanShowRewardPopUp());
    // The two seconds run above fit easily into the minute of margin; the next step lands about a
    // minute past thirty days.
    Clock::Advance(TimeSpan::FromDays(30) - TimeSpan::FromMinutes(1));
    EXPECT_FALSE(later->CanShowRewardPopUp()) << "a minute before thirty days";
    Clock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(later->CanShowRewardPopUp());
}

TEST(SeasonalReward, NamesItsTwoHoursAsTheLanguageWritesThem) {
    Dress(true);
    const auto gift = Gift();
    // The Arabic text has a no-break space between number and letter, so an ordinary space would
    // not compare equal.
    const std::pair<const char*, const char*> cases[] = {{"EN", "2hrs"}, {"AR", "2\u00A0س"}, {"JA", "2h"}};
    for (const auto& [language, hours] : cases) {
        TextStrings::Instance()->Initialize(language);
        // Shown again after the change of language, as the labels are filled when the pop-up is
        // shown.
        gift->Show();
        EXPECT_EQ(gift->rewardTxt->Get(), hours) << language;
        EXPECT_EQ(gift->descTxt->Get(), TextStrings::GetFmt(TextId::ID_SEASONAL_REWARD_DESC, hours)) << language;
    }
    TextStrings::Instance()->Initialize("EN");
}

TEST(SeasonalReward, EachSeasonHasItsOwnPicturesAndGiftBoxes) {
    const auto bundles = QelAssetBundleManager::Instance();
    for (const char* season : {"valentines", "easter", "halloween"}) {
        const Sprite own = bundles->GetSprite(SeasonEventUIData::PLAY_POPUP_SPRITE, season);
        EXPECT_EQ(own, Sprite::Find(std::string(season) + "/PlayPopUpSprite")) << season;
        // The comparison above would also hold for two empty sprites, so the picture must be shown
        // to exist.
        EXPECT_TRUE(own) << season;
        const auto boxes = bundles->GetGiftBoxData(SeasonEventUIData::GIFT_BOX_DATA, season);
        ASSERT_TRUE(boxes) << season;
        const auto data = FromValue<GiftBoxData>(*boxes);
        // Stops the test here on a wrong count, before the first box is indexed.
        ASSERT_EQ(data.giftBoxes.size(), 3u) << season;
        EXPECT_EQ(data.giftBoxes[0].lidSprite, Sprite::Find(std::string(season) + "/gift_box_a_lid")) << season;
    }
}

} // namespace
} // namespace zorbel::test
