// The texts that shares, the rating dialog and invitations pick from, cached in the language last seen.
#include "accounts/Communicator.h"

#include "foundation/utility/QelRandom.h"
#include "localization/TextStrings.h"

namespace zorbel {
namespace {

// The lists sit beside the language they were read in, so that assigning one fresh TextCaches
// drops them all.
struct TextCaches {
    std::string lastLanguage;
    std::vector<std::string> sharingText, rateMeText, inviteFacebook;
};

TextCaches caches;

// The code is empty while there is no TextStrings. When one appears with a code, CheckLanguage
// sees a change and drops whatever was cached before.
std::string LanguageCode() {
    return TextStrings::HasInstance() ? TextStrings::Instance()->LanguageCode : std::string();
}

std::vector<std::string> Texts(std::initializer_list<TextId> ids) {
    std::vector<std::string> texts;
    for (const TextId id : ids)
        texts.push_back(TextStrings::Get(id));
    return texts;
}

} // namespace

// Each getter that caches calls this before it looks at its list, or it could return texts of the
// previous language.
void Communicator::CheckLanguage() {
    const std::string code = LanguageCode();
    if (code != caches.lastLanguage) {
        caches = TextCaches{};
        ClearMissYouCaches();
    }
    // Has to follow the reset, which blanks lastLanguage as well; set before it, the code would be
    // lost and the next call would empty the lists again.
    caches.lastLanguage = code;
}

std::string Communicator::GetSharingTextWithoutLink() {
    CheckLanguage();
    // The game's name is worked into the texts while the list fills, so a later pick needs no
    // formatting.
    if (caches.sharingText.empty())
        for (const TextId id :
             {TextId::ID_SHARE_TEXT_1, TextId::ID_SHARE_TEXT_2, TextId::ID_SHARE_TEXT_3, TextId::ID_SHARE_TEXT_4,
              TextId::ID_SHARE_TEXT_5, TextId::ID_SHARE_TEXT_6, TextId::ID_SHARE_TEXT_7, TextId::ID_SHARE_TEXT_8,
              TextId::ID_SHARE_TEXT_9, TextId::ID_SHARE_TEXT_10, TextId::ID_SHARE_TEXT_11, TextId::ID_SHARE_TEXT_12,
              TextId::ID_SHARE_TEXT_13, TextId::ID_SHARE_TEXT_14, TextId::ID_SHARE_TEXT_15})
            caches.sharingText.push_back(TextStrings::GetFmt(id, GAME_NAME));
    return QelRandom::pickRandom(caches.sharingText);
}

std::string Communicator::GetSharingText() {
    return GetSharingTextWithoutLink() + " " + GAME_LINK();
}

std::string Communicator::RateMeDialog() {
    CheckLanguage();
    if (caches.rateMeText.empty())
        caches.rateMeText = GetAndroidLocalizationText();
    return QelRandom::pickRandom(caches.rateMeText);
}

// Reads the texts anew at each call; RateMeDialog is what keeps them until the language changes.
std::vector<std::string> Communicator::GetAndroidLocalizationText() {
    return Texts({TextId::ID_RATE_TEXT_9, TextId::ID_RATE_TEXT_10, TextId::ID_RATE_TEXT_11, TextId::ID_RATE_TEXT_3,
                  TextId::ID_RATE_TEXT_7});
}

// The Android list without ID_RATE_TEXT_3, in the same order.
std::vector<std::string> Communicator::GetIOSLocalizationText() {
    return Texts({TextId::ID_RATE_TEXT_9, TextId::ID_RATE_TEXT_10, TextId::ID_RATE_TEXT_11, TextId::ID_RATE_TEXT_7});
}

std::string Communicator::FbInviteDialog() {
    CheckLanguage();
    if (caches.inviteFacebook.empty())
        caches.inviteFacebook =
            Texts({TextId::ID_INVITE_FRIENDS_TEXT_1, TextId::ID_INVITE_FRIENDS_TEXT_2, TextId::ID_INVITE_FRIENDS_TEXT_3,
                   TextId::ID_INVITE_FRIENDS_TEXT_4, TextId::ID_INVITE_FRIENDS_TEXT_5, TextId::ID_INVITE_FRIENDS_TEXT_6,
                   TextId::ID_INVITE_FRIENDS_TEXT_7, TextId::ID_PLAY_FRIENDS});
    return QelRandom::pickRandom(caches.inviteFacebook);
}

} // namespace zorbel
