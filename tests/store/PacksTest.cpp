#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/config/AppConfig.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/net/Network.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/billing/BillingManager.h"
#include "store/packs/PackUI.h"
#include "store/packs/QelPackDialogUI.h"
#include "store/packs/StarterPackUI.h"
#include "store/packs/WelcomePackManager.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "support/ScreenRects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zorbel::test {
namespace {

using Types = WelcomePackManager::WelcomePackTypes;

/// A sale that the game opens, how the player's game stands, and the pop-up it shows.
struct Offer {
    const char *setUp, *sale, *opened;
    /// The products whose store prices it shows.
    std::vector<const char*> prices;
};

const Offer OFFERS[] = {
    {"pref MaxUnlockedLevel 40 \n pref WelcomePackManagerLastSeenPack 0",
     "welcome-pack",
     "ZiruvoPack",
     {BillingManager::Ids::WELCOME_PACK}},
    {"pref MaxUnlockedLevel 40 \n pref WelcomePackManagerLastSeenPack 1",
     "welcome-pack",
     "DavedPack",
     {BillingManager::Ids::WELCOME_PACK}},
    {"pref MaxUnlockedLevel 40 \n pref WelcomePackManagerLastSeenPack 2",
     "welcome-pack",
     "MegaPack",
     {BillingManager::Ids::WELCOME_PACK}},
    {"pref MaxUnlockedLevel 40 \n pref WelcomePackManagerLastSeenPack 3",
     "welcome-pack",
     "SuperPack",
     {BillingManager::Ids::WELCOME_PACK}},
    {"pref MaxUnlockedLevel 20", "welcome-pack", "QelDialogPackUIPopUp", {BillingManager::Ids::WELCOME_PACK}},
    {"pref MaxUnlockedLevel 40 \n pref GoldPiggyBankManager.PiggyBankModel \"{\\\"Coins\\\":130,\\\"MaxCoin\\\":250}\"",
     "piggy-deal",
     "PiggyBankDeal",
     {BillingManager::Ids::PIGGY_BANK, BillingManager::Ids::PIGGY_BANK_DEAL}},
};

class PacksAsOpened : public testing::TestWithParam<Offer> {};

/// A pack opened as the game opens it shows its prices: its buttons' captions and the price that it strikes out are
/// filled, in the pack of each theme from level 26, on the pack dialog below it, and in the piggy bank's deal.
TEST_P(PacksAsOpened, ShowEveryPrice) {
    const auto& [setUp, sale, opened, prices] = GetParam();
    Game game;
    game.Run(std::string("pref FirstTimeOpenApp 1 \n greeters off \n ") + setUp +
             " \n start \n wait-for Buttons/Play \n wait 1 \n tap Buttons/Play \n wait 10 \n offer " + sale +
             " \n wait 1.5");
    const auto popup = SceneObject::FindInScenes(opened);
    ASSERT_TRUE(popup) << opened;
    std::vector<std::string> texts;
    for (const auto& label : popup->GetComponentsInChildren<Label>()) {
        texts.push_back(label->PlainText());
        EXPECT_FALSE(texts.back().empty()) << label->Owner().Path() << " is empty";
    }
    for (const char* product : prices) {
        const std::string price = BillingManager::GetPrice(product);
        ASSERT_FALSE(price.empty()) << product;
        EXPECT_NE(std::ranges::find(texts, price), texts.end()) << product << "'s " << price << " is not shown";
    }
}

INSTANTIATE_TEST_SUITE_P(, PacksAsOpened, testing::ValuesIn(OFFERS),
                         [](const auto& info) { return std::string(info.param.opened); });

/// The piggy bank's deal comes for a bank filled past half as well as for a full one, and says which it is.
class PiggyBankDealFor : public testing::TestWithParam<std::pair<int, TextId>> {};

TEST_P(PiggyBankDealFor, SaysWhetherTheBankIsFullOrHalfFull) {
    const auto& [coins, said] = GetParam();
    Game game;
    game.Run(
        fmt::format("pref FirstTimeOpenApp 1 \n greeters off \n pref MaxUnlockedLevel 40 \n pref "
                    "GoldPiggyBankManager.PiggyBankModel \"{{\\\"Coins\\\":{},\\\"MaxCoin\\\":250}}\" \n start \n "
                    "wait-for Buttons/Play \n wait 1 \n tap Buttons/Play \n wait 10 \n offer piggy-deal \n wait 1.5",
                    coins));
    const auto info = SceneObject::FindInScenes("PiggyBankDeal/Panel/Info");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetComponent<Label>()->PlainText(), TextStrings::Get(said)) << coins << " coins of 250";
}

INSTANTIATE_TEST_SUITE_P(, PiggyBankDealFor,
                         testing::Values(std::pair{130, TextId::ID_PIGGY_BANK_HALF_INFO},
                                         std::pair{250, TextId::ID_PIGGY_BANK_FULL_INFO}),
                         [](const auto& info) { return fmt::format("Coins{}", info.param.first); });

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

/// The first time a theme shows, the pack dialog's close waits a few seconds, counted on a grey face over the button
/// as a locked control looks, rather than as a number on the red close that reads as a badge; the face goes with the
/// lock, and the close then closes the dialog.
TEST(PackDialog, ItsCloseWaitsUnderAGreyFaceThatGoesWithTheLock) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 20 \n start \n wait-for Buttons/Play \n wait 1 \n"
             " tap Buttons/Play \n wait 10 \n offer welcome-pack \n wait 1");
    const Rect close = ShownRect("QelDialogPackUIPopUp/Panel/Close");
    const Rect face = ShownRect("QelDialogPackUIPopUp/Panel/Wait");
    ASSERT_GT(close.width, 0);
    EXPECT_TRUE(face.Contains(close.Center())) << Corners(face) << " against the close " << Corners(close);
    // The ring round the seconds empties as they run out.
    const auto ring = [] {
        return SceneObject::FindInScenes("QelDialogPackUIPopUp/Panel/Wait/Dial")->GetComponent<Image>();
    };
    const float full = ring()->fillAmount;
    game.Run("wait 1");
    EXPECT_LT(ring()->fillAmount, full - 0.2f) << "from " << full;
    game.Run("wait 2");
    EXPECT_EQ(ShownRect("QelDialogPackUIPopUp/Panel/Wait").width, 0) << "the lock's face stays over the close";
    game.Run("tap QelDialogPackUIPopUp/Panel/Close \n wait 1");
    EXPECT_FALSE(SceneObject::FindInScenes("QelDialogPackUIPopUp"));
}

// A pack's daily coins take the form of the days they come in, and not of the coins, in the themed pack and in the
// dialog: in Arabic ten days take the form of three to ten, where a thousand coins take that of a hundred.
TEST(Packs, CountTheDaysOfTheirDailyCoinsAsTheLanguageDoes) {
    SetHighestLevel(40);
    TextStrings::Instance()->Initialize("AR");
    const int days = AppConfig::GetDaysForFreeCoinsForWelcomePackBuyers();
    const int coins = days * AppConfig::GetFreeCoinsForWelcomePackBuyers();
    const std::string told = Format(TextStrings::GetForCount(TextId::ID_GET_COINS, days), coins, days);
    ASSERT_NE(told, Format(TextStrings::GetForCount(TextId::ID_GET_COINS, coins), coins, days)) << days << " days";

    const auto themed = Instantiate(PopUpAssetLoader::GetWelcomePackPopup("ZiruvoPack"));
    ASSERT_TRUE(themed);
    const auto pack = themed->GetComponent<PackUI>();
    pack->Show("WelcomePack", [](const std::string&) {});
    ASSERT_TRUE(pack->coinsInfoTxt);
    EXPECT_EQ(pack->coinsInfoTxt->Get(), told);

    const auto dialog = Instantiate(PopUpAssetLoader::GetWelcomePackPopup("QelDialogPackUIPopUp"));
    ASSERT_TRUE(dialog);
    const auto shown = dialog->GetComponent<QelPackDialogUI>();
    shown->InitializeBoost(PackType::WELCOME, {}, "", "", Currency::FromBoost(2, 3, 3, 25), "$4.99", QelPivot::None);
    ASSERT_TRUE(shown->dailyFreeCoins);
    EXPECT_EQ(shown->dailyFreeCoins->Get(), told);
    TextStrings::Instance()->Initialize("EN");
}

// A pack's hours of endless lives read as the language writes hours in short, in its dialog and in the shop.
TEST(Packs, TellTheirEndlessLivesAsTheLanguageWritesHours) {
    const auto popup = Instantiate(PopUpAssetLoader::GetWelcomePackPopup("QelDialogPackUIPopUp"));
    ASSERT_TRUE(popup);
    const auto pack = popup->GetComponent<QelPackDialogUI>();
    const std::pair<const char*, const char*> cases[] = {{"EN", "25h"}, {"DE", "25\u00A0Std."}, {"RU", "25\u00A0ч"}};
    for (const auto& [language, hours] : cases) {
        TextStrings::Instance()->Initialize(language);
        pack->InitializeBoost(PackType::WELCOME, {}, "", "", Currency::FromBoost(2, 3, 3, 25), "$4.99", QelPivot::None);
        EXPECT_EQ(pack->infiniteLifeHours->Get(), hours) << language;
    }

    const auto canvas = Spawn("use: ScreenCanvas");
    const auto store =
        Instantiate(AssetBundle::Open("storeui")->LoadTemplate("StoreUI"), canvas->FindBelow("SafeArea"));
    const auto starter = store->GetComponentInChildren<StarterPackUI>();
    ASSERT_TRUE(starter && starter->infiniteLiveHrText);
    const int starterHours =
        BillingManager::Instance()->GetRewardNumber(BillingManager::Ids::STARTER_PACK, false).InfiniteLifeHours;
    for (const auto& [language, unit] : {std::pair{"EN", "h"}, std::pair{"DE", "\u00A0Std."}}) {
        TextStrings::Instance()->Initialize(language);
        starter->Owner().SetActive(false);
        starter->Owner().SetActive(true);
        EXPECT_EQ(starter->infiniteLiveHrText->Get(), std::to_string(starterHours) + unit) << language;
    }
    TextStrings::Instance()->Initialize("EN");
}

// The coins that the starter pack is worth are counted as the language counts them: Arabic puts its count before the
// word for one coin, and Japanese its counter after the number.
TEST(Packs, TheStarterPackCountsTheCoinsItIsWorthAsTheLanguageDoes) {
    Network::SetEnabled(true);
    TextStrings::Instance();
    BillingManager::Instance();
    ASSERT_TRUE(RunUntil([] { return BillingManager::IsBillingConnected(); }, 5));
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto store =
        Instantiate(AssetBundle::Open("storeui")->LoadTemplate("StoreUI"), canvas->FindBelow("SafeArea"));
    const auto starter = store->GetComponentInChildren<StarterPackUI>();
    ASSERT_TRUE(starter && starter->MediumPackCoins);
    const std::string coins = QelStringLib::getNumberString(
        BillingManager::Instance()->GetRewardNumber(BillingManager::Ids::GOLD_M, false).Gold, true);
    const auto worth = [&](const char* language) {
        TextStrings::Instance()->Initialize(language);
        starter->Owner().SetActive(false);
        starter->Owner().SetActive(true);
        return starter->MediumPackCoins->Get();
    };
    EXPECT_EQ(worth("EN"), coins + " Coins");
    EXPECT_EQ(worth("JA"), "コイン" + coins + "枚");
    // Arabic's word for the coins of the store, with its article, is no count's word.
    const std::string arabic = worth("AR");
    EXPECT_TRUE(arabic.starts_with(coins + " ")) << arabic;
    EXPECT_EQ(arabic.find(TextStrings::Get(TextId::ID_GOLD)), std::string::npos) << arabic;
    TextStrings::Instance()->Initialize("EN");
}

} // namespace
} // namespace zorbel::test
