#include "foundation/time/UnbiasedTime.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/packs/PackUI.h"
#include "store/packs/WelcomePackManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using Types = WelcomePackManager::WelcomePackTypes;

TEST(WelcomePacks, TakeTurnsOnlyAfterARunInWhichThePackWasShown) {
    const auto packs = WelcomePackManager::Instance();
    EXPECT_EQ(packs->activePackForSession, Types::Ziruvo);
    packs->Save();
    packs->Init();
    EXPECT_EQ(packs->activePackForSession, Types::Ziruvo) << "not shown, so not moved on";
    const Types turns[] = {Types::Daved, Types::Mega, Types::Super, Types::Ziruvo};
    for (const Types next : turns) {
        packs->SetPackSeen();
        packs->Save();
        packs->Init();
        EXPECT_EQ(packs->activePackForSession, next);
    }
}

TEST(WelcomePacks, ThePlainPackIsSoldBelowLevelTwentySix) {
    const auto packs = WelcomePackManager::Instance();
    SetHighestLevel(25);
    EXPECT_TRUE(packs->CanShowDefaultPack());
    SetHighestLevel(26);
    EXPECT_FALSE(packs->CanShowDefaultPack());
}

TEST(WelcomePacks, AreOfferedAgainTenDaysAfterAPurchaseAndTwentyAfterTwo) {
    const auto packs = WelcomePackManager::Instance();
    SetHighestLevel(12);
    EXPECT_FALSE(packs->CanEnablePack(false));
    SetHighestLevel(40);
    EXPECT_TRUE(packs->CanEnablePack(false));

    packs->SetPackPurchased();
    EXPECT_TRUE(WelcomePackManager::DressPurchased());
    LocalAnalytics::Instance()->LocalData().LastPurchasedDate = UnbiasedTime::UtcNow();
    const struct {
        int purchases, days;
        bool offered;
    } cases[] = {{1, 10, false}, {1, 11, true}, {2, 20, false}, {2, 21, true}};
    DateTime bought = UnbiasedTime::UtcNow();
    for (auto [purchases, days, offered] : cases) {
        if (packs->GetPurchaseCount() < purchases) {
            packs->SetPackPurchased();
            bought = UnbiasedTime::UtcNow();
            LocalAnalytics::Instance()->LocalData().LastPurchasedDate = bought;
        }
        Clock::Advance(bought + TimeSpan(days, 0, 0, 1) - UnbiasedTime::UtcNow());
        EXPECT_EQ(packs->CanEnablePack(false), offered) << purchases << " bought, " << days << " days";
    }
}

TEST(WelcomePacks, FromLevelHundredTheRicherPackIsSold) {
    const auto packs = WelcomePackManager::Instance();
    SetHighestLevel(99);
    packs->SetPackSeen();
    EXPECT_FALSE(packs->CanEnablePack(true));
    EXPECT_TRUE(packs->CanEnablePack(false));
    EXPECT_FALSE(packs->DoubleUpRewards);
    SetHighestLevel(100);
    EXPECT_TRUE(packs->CanEnablePack(true));
    EXPECT_TRUE(packs->DoubleUpRewards);
}

TEST(ThemedPack, ClosingItTellsTheWaitingPurchaseOnceWithTheEmptyText) {
    const auto popup = Instantiate(PopUpAssetLoader::GetWelcomePackPopup("ZiruvoPack"));
    ASSERT_TRUE(popup);
    const auto pack = popup->GetComponent<PackUI>();
    std::vector<std::string> heard;
    pack->Show("WelcomePack", [&](const std::string& text) { heard.push_back(text); });
    EXPECT_TRUE(WelcomePackManager::Instance()->IsActivePackSeen);
    RunFrames(30);
    pack->ClosePressed();
    pack->ClosePressed();
    EXPECT_EQ(heard, std::vector<std::string>{""});
}

} // namespace
} // namespace zorbel::test
