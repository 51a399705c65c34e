/*
 * Checks which other game is promoted, which of its pictures is shown, and what the pop-up
 * displays and reports. AppVerifier keeps its chosen game until a picture is viewed, then draws
 * again; its view counts put the least seen picture first. Showing the pop-up adds a view, and
 * closing it sends a hit that the tests read back from the report log. The smaller tests call the
 * functions directly, while the CrossPromoUI ones drive a running game with script commands.
 */
#include "accounts/Communicator.h"
#include "accounts/promo/AppVerifier.h"
#include "accounts/promo/CrossPromoPopUp.h"
#include "accounts/promo/CrossPromoUI.h"
#include "accounts/promo/QelPublicCrypter.h"
#include "platform/device/Device.h"
#include "platform/services/ReportLog.h"
#include "support/Game.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

PromoApp App(const std::string& package, int weight) {
    PromoApp app;
    app.package = package;
    app.weightage = weight;
    return app;
}

TEST(PromoApp, NamesItsPicturesByTheirKindAndFile) {
    // The folder in the address decides the kind: icons yield only an icon name, landscape and
    // portrait only an interstitial name, each with its own prefix. Asking for the other kind
    // gives an empty name.
    const struct {
        std::string address, icon, interstitial;
    } cases[] = {
        {"asset://promo/icons/x.png", "Icon-x.png", ""},
        {"https://example.com/landscape/y.jpg", "", "Landscape-y.jpg"},
        {"asset://promo/portrait/glimmerfin.png", "", "Interstitial-glimmerfin.png"},
        {"", "", ""},
    };
    const LogCapture log;
    for (const auto& [address, icon, interstitial] : cases) {
        EXPECT_EQ(PromoApp::GetIconName(address), icon) << address;
        EXPECT_EQ(PromoApp::GetInterstitialIconName(address), interstitial) << address;
    }
    EXPECT_FALSE(log.errors.empty());
}

TEST(AppVerifier, ChoosesByWeight) {
    const std::deque<PromoApp> apps{App("a", 3), App("b", 1)};
    // The weights are laid end to end: draws 0 to 2 fall within the 3 of "a", and draw 3 falls to
    // "b".
    for (const int r : {0, 1, 2})
        EXPECT_EQ(AppVerifier::ChooseByWeight(apps, r), 0u) << r;
    EXPECT_EQ(AppVerifier::ChooseByWeight(apps, 3), 1u);
    // With no weight at all the result is the size of the list, here 2, which is not a valid
    // index. A caller must test for it before using it.
    EXPECT_EQ(AppVerifier::ChooseByWeight({App("a", 0), App("b", 0)}, 0), 2u) << "none, so any is drawn";
}

TEST(AppVerifier, OffersTheShippedGamesButNeverThisOneAndDrawsAgainAfterAView) {
    const auto verifier = AppVerifier::Instance();
    // The checks finish over later frames; before that the list of games to promote may be
    // incomplete.
    ASSERT_TRUE(RunUntil([&] { return verifier->IsAllChecked(); }, 5));
    ASSERT_EQ(verifier->CanPromote().size(), 3u);
    for (const PromoApp& app : verifier->CanPromote())
        EXPECT_NE(app.package, Communicator::PACKAGE);

    const PromoApp* first = verifier->GetAppToPromote();
    ASSERT_TRUE(first);
    EXPECT_EQ(verifier->GetAppToPromote(), first) << "kept until viewed";
    EXPECT_TRUE(first->interstitialUrls.front().starts_with("asset://promo/portrait/"));
    std::set<std::string> drawn;
    for (int view = 0; view < 30; ++view) {
        const PromoApp* app = verifier->GetAppToPromote();
        // The package is noted before Viewed, because the view ends this choice and the next call
        // draws anew. Thirty draws give each of the three games many chances to appear.
        drawn.insert(app->package);
        verifier->Viewed(app->interstitialUrls.front());
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST(AppVerifier, PutsTheLeastViewedPictureFirstAndTheEarliestOnATie) {
    const auto verifier = AppVerifier::Instance();
    const std::vector<std::string> addresses{"a", "b", "c"};
    // All counts start at 0, so the first address wins the tie. After a view of "a", "b" ties with
    // "c" at 0 and comes first; once each has one view, "a" leads again.
    EXPECT_EQ(verifier->GetLowestViewed(addresses), "a");
    verifier->Viewed("a");
    EXPECT_EQ(verifier->GetLowestViewed(addresses), "b");
    verifier->Viewed("b");
    verifier->Viewed("c");
    EXPECT_EQ(verifier->GetLowestViewed(addresses), "a");
    // An empty list gives no value, and an address never viewed counts as 0 instead of failing.
    EXPECT_FALSE(verifier->GetLowestViewed({}));
    EXPECT_EQ(verifier->GetViewCount("never"), 0);
}

TEST(QelPublicCrypter, OpensWhatItEnciphersAndGivesTheDefaultForWhatDoesNotOpen) {
    const std::string cipher = QelPublicCrypter::Encrypt("[1, 2]", "");
    EXPECT_EQ(QelPublicCrypter::Decrypt(cipher, "none"), "[1, 2]");
    EXPECT_EQ(QelPublicCrypter::Decrypt("", "none"), "none");
    // Capturing starts after the empty text has been tried, so the single error counted below
    // belongs to the text that doesn't open.
    const LogCapture log;
    EXPECT_EQ(QelPublicCrypter::Decrypt("bm90IGEgY2lwaGVy", "none"), "none");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.errors[0].starts_with("KorvaCrypter.Decrypt Error : ")) << log.errors[0];
    // The lower-level call throws on an empty second argument, whereas Decrypt answers with its
    // default.
    EXPECT_THROW(QelPublicCrypter::DecryptStringFromBytes_Aes("x", {}, Cipher::Bytes(16)), std::invalid_argument);
}

TEST(CrossPromoPopUp, NamesThisGameAsTheCampaignOfTheStorePage) {
    // The referrer's own "=" and "&" are written as %3D and %26, so the store reads it as one
    // parameter instead of splitting it. The id names the promoted game, the campaign this one.
    EXPECT_EQ(
        CrossPromoPopUp::GetGoogleStoreUrl("https://store.example/details", "com.qel.glimmerfin", "com.qel.zorbel"),
        "https://store.example/details?id=com.qel.glimmerfin&referrer=utm_source%3Dpelmora%26utm_medium%3D"
        "inappcross%26utm_campaign%3Dcom.qel.zorbel");
}

} // namespace
} // namespace zorbel::test

namespace zorbel::test {
namespace {

std::vector<Value> PromoHits(const std::string& label) {
    auto hits = ReportLog("hits").Read("hit");
    // Hits without an "el" field are dropped before their text is looked at, since not every hit
    // need carry one.
    std::erase_if(hits, [&](const Value& hit) { return !hit.Find("el") || hit.Find("el")->ToText() != label; });
    return hits;
}

TEST(CrossPromoUI, ShowsTheGamesLeastSeenPictureOfflineAndReportsOneViewHoweverOftenItCloses) {
    Game game;
    // The network goes off before the pop-up is shown, so the picture can't come from a download.
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 2 \n"
             "network off");
    const PromoApp* app = AppVerifier::Instance()->GetAppToPromote();
    ASSERT_TRUE(app);
    // A copy, because the view recorded by the first showing lets the verifier draw another game,
    // while the second showing below needs this same one.
    const PromoApp shown = *app;
    CrossPromoPopUp::Show(app);
    game.Run("wait 2 \n expect \"" + shown.name + "\" \n expect \"" + shown.description + "\"");
    const auto view = SceneObject::FindComponent<CrossPromoUI>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->img->overrideSprite) << "the picture came from the game's own files";
    const std::string label = view->InterstitialIconName();
    EXPECT_TRUE(label.starts_with("Interstitial-")) << label;
    EXPECT_EQ(AppVerifier::Instance()->GetViewCount(shown.interstitialUrls.front()), 1);

    game.Run("network on");
    // Closed twice with no frame run in between; the single hit found below shows that the second
    // call reports nothing more.
    view->Close();
    view->Close();
    game.Run("wait 2");
    EXPECT_FALSE(SceneObject::FindComponent<CrossPromoUI>());
    const auto hits = PromoHits(label);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Find("ea")->ToText(), shown.getAppName());
    EXPECT_EQ(hits[0].Find("ev")->ToText(), "0");

    // The next showing takes the picture seen fewer times.
    CrossPromoPopUp::Show(&shown);
    // The portrait picture has one view by now and the landscape one none, so the landscape one
    // moves to the front.
    game.Run("wait 2");
    EXPECT_TRUE(SceneObject::FindComponent<CrossPromoUI>()->InterstitialIconName().starts_with("Landscape-"));
}

/// On a desktop without an opener the page of the other game cannot show, and a tap on its Free button says so.
TEST(CrossPromoUI, SaysSoWhereNothingCanOpenTheOtherGamesPage) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 2 \n"
             "network off");
    const PromoApp* app = AppVerifier::Instance()->GetAppToPromote();
    ASSERT_TRUE(app);
    const std::string package = app->package;
    CrossPromoPopUp::Show(app);
    // The message is checked to be absent just before the tap, so its appearance afterwards is due
    // to the tap.
    game.Run("wait 2 \n network on \n wait 3 \n expect-no \"This link can't be opened here\" \n"
             "tap CrossPromoUI/Panel/Play \n wait 0.5 \n expect \"This link can't be opened here\"");
    EXPECT_NE(Device::LastOpenedLink().find(package), std::string::npos) << "the link is still handed on";
}

} // namespace
} // namespace zorbel::test
