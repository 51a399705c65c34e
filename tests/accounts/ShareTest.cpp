/*
 * Checks the picture and text work behind sharing, then sharing itself in a running game. Framing
 * and Base64 are tested on small inputs worked out by hand. The Sharing tests open the photo
 * pop-up through PopupCanvas and look at the desktop's clipboard and pictures folder, where a
 * share would leave its traces.
 */
#include "accounts/Communicator.h"
#include "accounts/sharing/PhotoUI.h"
#include "accounts/sharing/QelScreenshot.h"
#include "platform/core/Base64.h"
#include "platform/services/Desktop.h"
#include "platform/ui/Image.h"
#include "shell/PopupCanvas.h"
#include "support/Game.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// A folder that doesn't exist counts as nothing saved, and is_empty is asked only once it does.
bool PicturesSaved() {
    std::error_code error;
    return std::filesystem::exists(Desktop::Get().PicturesFolder(), error) &&
           !std::filesystem::is_empty(Desktop::Get().PicturesFolder(), error);
}

TEST(Screenshots, FrameTheRectangleWithTheBorderOnEverySide) {
    Bitmap screen = Bitmap::Filled(6, 4, Color(0, 0, 1, 0.5f));
    screen.SetPixel(2, 1, Color(1, 0, 0, 1));
    // The rectangle starts at (2, 1) and is 3 by 2, so a border of 10 on each side gives 23 by 22.
    // Its corner, the red pixel, lands at (10, 10), its blue neighbour at (11, 10) becomes opaque,
    // and (9, 10) is black border.
    const Bitmap framed = QelScreenshot::Framed(screen, {2, 1, 3, 2}, 10);
    EXPECT_EQ(framed.width, 23);
    EXPECT_EQ(framed.height, 22);
    EXPECT_EQ(framed.Pixel(10, 10), Color(1, 0, 0, 1)) << "the rectangle's corner sits at the border";
    EXPECT_EQ(framed.Pixel(11, 10), Color(0, 0, 1, 1)) << "and has no transparency";
    EXPECT_EQ(framed.Pixel(9, 10), Color(0, 0, 0, 1));
}

TEST(Base64Text, RoundTripsWithEachPadding) {
    // Lengths 1, 2 and 3 need two, one and no padding characters. The last text is given its
    // length explicitly, or its leading zero byte would end it at once.
    for (const std::string& bytes :
         {std::string(), std::string("Z"), std::string("Zo"), std::string("Zor"), std::string("\0\xff\x10", 3)})
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    EXPECT_EQ(Base64::Encode("Zorbel"), "Wm9yYmVs");
    EXPECT_EQ(Base64::Decode("Wm9yYmU="), "Zorbe");
    // Three characters without their padding are refused, not completed.
    EXPECT_EQ(Base64::Decode("Wm9"), std::nullopt);
}

class Sharing : public testing::Test {
protected:
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 1");
        // Emptied first, so a share text found later was put there by the test's own share.
        Desktop::Get().SetClipboardText("");
    }
    /// One of the share texts, drawn at random, with the game's name.
    static bool ClipboardHoldsAShareText() {
        return Desktop::Get().ClipboardText().find(Communicator::GAME_NAME) != std::string::npos;
    }
    Game game;
};

TEST_F(Sharing, APhotoIsShownAndOnlyTheTextIsShared) {
    PopupCanvas::Instance()->ShowPhotoUIPopUp(true);
    // Early enough to catch the photo still shrinking; two seconds later its scale must be exactly
    // 1.
    game.Run("wait 0.2");
    const auto photo = SceneObject::FindComponent<PhotoUI>();
    ASSERT_TRUE(photo);
    EXPECT_GT(photo->myImageToShow->Owner().Parent()->LocalScale().x, 1.5f) << "the photo lands from large";
    game.Run("wait 2");
    EXPECT_TRUE(photo->Photo());
    EXPECT_EQ(photo->myImageToShow->Owner().Parent()->LocalScale().x, 1);
    EXPECT_TRUE(ClipboardHoldsAShareText()) << Desktop::Get().ClipboardText();
    EXPECT_FALSE(PicturesSaved()) << "the photo is never attached";
}

TEST_F(Sharing, ATextOnlyShareShowsNoPhoto) {
    PopupCanvas::Instance()->ShowPhotoUIPopUp(false);
    game.Run("wait 1");
    // Either no photo view exists or it holds no photo; both count as showing none.
    EXPECT_FALSE(SceneObject::FindComponent<PhotoUI>() && SceneObject::FindComponent<PhotoUI>()->Photo());
    EXPECT_TRUE(ClipboardHoldsAShareText()) << Desktop::Get().ClipboardText();
}

TEST_F(Sharing, AChangeOfSceneClosesThePhoto) {
    PopupCanvas::Instance()->ShowPhotoUIPopUp(true);
    // Nothing closes the photo here except the move to level 3.
    game.Run("wait 2 \n level 3 \n wait 8");
    EXPECT_FALSE(SceneObject::FindComponent<PhotoUI>());
}

} // namespace
} // namespace zorbel::test
