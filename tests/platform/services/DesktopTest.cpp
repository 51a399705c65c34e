/*
 * Sends mail, links, pictures and clipboard text through the Desktop singleton and checks what
 * comes out. Addresses are read back from the OpenedAddresses list, by its last entry or its
 * growth, so entries from before do not matter. Pictures are read from disk and decoded again,
 * since the returned path alone would not prove that an image was stored. The opener test changes
 * the PATH of the whole process and puts it back at its end.
 */
#include "platform/services/Desktop.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorbel {

TEST(Desktop, AMailGoesToTheOpenerWithEveryPartEscaped) {
    Desktop::Get().SendMail("help@zorbel.example", "Level 12 & more", "Line one\nsecond=2?");
    // A space becomes %20, the ampersand %26, the line break %0A, the equals sign %3D and the
    // question mark %3F. Left plain, the ampersand in the subject would end that field and begin
    // another.
    EXPECT_EQ(Desktop::Get().OpenedAddresses().back(),
              "mailto:help@zorbel.example?subject=Level%2012%20%26%20more&body=Line%20one%0Asecond%3D2%3F");
    Device::OpenLink("https://zorbel.example/store");
    EXPECT_EQ(Device::LastOpenedLink(), "https://zorbel.example/store");
}

TEST(Desktop, APictureIsSavedInThePicturesFolderUnderASafeName) {
    const std::filesystem::path path =
        Desktop::Get().SavePicture("../share me", Bitmap::Filled(3, 2, Color::FromBytes(255, 0, 0)));
    ASSERT_FALSE(path.empty());
    // The two dots, the slash and the space each turn into an underscore, so "../" gives three of
    // them and the name cannot climb out of the folder.
    EXPECT_EQ(path, Paths::Pictures() / "___share_me.png");
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::optional<Bitmap> read = Bitmap::Decode(bytes.str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    // In a picture 3 wide and 2 high, (2, 1) is the last pixel, so the far end of the data is
    // tried.
    EXPECT_EQ(read->Pixel(2, 1), Color::FromBytes(255, 0, 0));
}

// A link planted where the picture goes would have the share write through it, outside the folder.
TEST(Desktop, APictureReplacesALinkInItsPlaceAndLeavesWhatItLeadsTo) {
    namespace fs = std::filesystem;
    const fs::path outside = test::DataFolder() / "elsewhere.txt", path = Paths::Pictures() / "SharingImage.png";
    Files::Write(outside, "the player's own");
    fs::create_directories(path.parent_path());
    fs::create_symlink(outside, path);
    EXPECT_EQ(Desktop::Get().SavePicture("SharingImage", Bitmap::Filled(3, 2, Color::FromBytes(0, 0, 255))), path);
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_TRUE(Bitmap::Decode(Files::Read(path).value_or("")));
    EXPECT_EQ(Files::Read(outside), "the player's own");
}

TEST(Desktop, OpensOnlyTheSchemesThatTheGameUses) {
    const struct {
        std::string address;
        bool opened;
    } cases[] = {
        {"https://zorbel.example/store?id=com.qel.zorbel", true},
        {"HTTP://zorbel.example", true},
        {"mailto:help@zorbel.example?subject=Hi", true},
        {"sms:123?body=Come%20and%20play", true},
        {"market://details?id=com.qel.zorbel", true},
        {"amzn://apps/android?p=com.qel.zorbel", true},
        {"", false},
        {"https:", false},
        {"file:///home/player/.bashrc", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"zorbel.example/store", false},
        {"ftp://zorbel.example/file?token=secret", false},
    };
    for (const auto& [address, opened] : cases) {
        // The list grows through the loop, so each case compares against its length just before
        // the call.
        const std::size_t before = Desktop::Get().OpenedAddresses().size();
        test::LogCapture log;
        Device::OpenLink(address);
        EXPECT_EQ(Desktop::Get().OpenedAddresses().size(), before + (opened ? 1 : 0)) << address;
        EXPECT_EQ(log.warnings.size(), opened ? 0 : 1) << address;
    }
    test::LogCapture log;
    Device::OpenLink("ftp://zorbel.example/file?token=secret");
    EXPECT_TRUE(log.Contains("ftp://zorbel.example/file"));
    // The warning keeps the address up to the question mark, since a query may hold something
    // private.
    EXPECT_FALSE(log.Contains("secret"));
}

/// An address reaches an opener only where the game has allowed it and the desktop's path holds one that can run.
TEST(Desktop, HasAnOpenerOnlyWhereAllowedAndOnItsPath) {
    namespace fs = std::filesystem;
    const fs::path folder = test::DataFolder() / "bin", opener = folder / "xdg-open";
    fs::create_directories(folder);
    Files::Write(opener, "#!/bin/sh\n");
    // Copied into a string, because setenv below may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const struct {
        bool allowed;
        fs::perms perms;
        bool onPath;
        bool hasOpener;
    } cases[] = {
        {false, fs::perms::owner_all, true, false},
        {true, fs::perms::owner_all, true, true},
        {true, fs::perms::owner_read | fs::perms::owner_write, true, false},
        {true, fs::perms::owner_all, false, false},
    };
    // Nothing here takes the permission back once AllowOpener has run, so the case without it has
    // to stay first.
    for (const auto& [allowed, perms, onPath, hasOpener] : cases) {
        if (allowed)
            Desktop::Get().AllowOpener();
        fs::permissions(opener, perms);
        // The path is the test's folder and /nowhere, or /nowhere alone, so that an xdg-open
        // installed on the machine is not found instead.
        setenv("PATH", ((onPath ? folder.string() + ":" : std::string()) + "/nowhere").c_str(), 1);
        EXPECT_EQ(Desktop::Get().HasOpener(), hasOpener) << allowed << " " << onPath;
    }
    setenv("PATH", path.c_str(), 1);
}

TEST(Desktop, TheClipboardKeepsTheTextWithoutAWindow) {
    Desktop::Get().SetClipboardText("Come and play Zorbel with me!");
    EXPECT_EQ(Desktop::Get().ClipboardText(), "Come and play Zorbel with me!");
    EXPECT_FALSE(Desktop::Get().IsInstalled("com.example.anything"));
}

} // namespace zorbel
