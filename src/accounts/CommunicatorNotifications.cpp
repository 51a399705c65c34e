// The texts that notifications show outside the game's own screens.
#include "accounts/Communicator.h"
#include "services/notifications/NotificationChance.h"

#include "localization/TextStrings.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace zorbel {
namespace {

// Each list stays empty until it is first asked for. They are kept apart because the long one is
// reordered in place, while the short one must keep its order.
std::vector<std::string> missYouText, missYouSmallText;

// A Fisher-Yates shuffle: each pass settles the last open place with a draw from the places up to
// and including it. Ten texts draw below 10, then below 9, down to below 2. A draw that reached
// its upper bound would swap past the open places. A list of one text or none runs no pass.
void Shuffle(std::vector<std::string>& texts) {
    for (int last = static_cast<int>(texts.size()) - 1; last > 0; --last)
        std::swap(texts[last], texts[NotificationChance::Range(0, last + 1)]);
}

} // namespace

// The match is exact, so "big_boss" gets the empty text. GetBossNotificationMsg knows the same
// three kinds; a new kind has to go into both, or its title would come without a message.
std::string Communicator::GetBossNotificationTitle(std::string_view bossType) {
    if (bossType == "BIG_BOSS")
        return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_BOSS_YETI);
    if (bossType == "MINION_BOSS")
        return TextStrings::Get(TextId::ID_NOTIFICATION_MINION);
    if (bossType == "MINI_BOSS")
        return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_BOSS_WOLF);
    return {};
}

std::string Communicator::GetBossNotificationMsg(std::string_view bossType) {
    if (bossType == "BIG_BOSS")
        return TextStrings::Get(TextId::ID_NOTIFICATION_YETI_MSG);
    if (bossType == "MINION_BOSS")
        return TextStrings::Get(TextId::ID_NOTIFICATION_MINION_MSG);
    if (bossType == "MINI_BOSS")
        return TextStrings::Get(TextId::ID_NOTIFICATION_MINI_MSG);
    return {};
}

// The lists are private to this translation unit, so CheckLanguage empties them through this call.
void Communicator::ClearMissYouCaches() {
    missYouText.clear();
    missYouSmallText.clear();
}

std::vector<std::string> Communicator::GetMissYouNotificationText() {
    // Has to come before the test for an empty list: a change of language empties it here, and the
    // loop below then refills it in the new language.
    CheckLanguage();
    if (missYouText.empty())
        for (const TextId id :
             {TextId::ID_NOTI_MSG_1, TextId::ID_NOTI_MSG_2, TextId::ID_NOTI_MSG_3, TextId::ID_NOTI_MSG_4,
              TextId::ID_NOTI_MSG_5, TextId::ID_NOTI_MSG_6, TextId::ID_NOTI_MSG_7, TextId::ID_NOTI_MSG_8,
              TextId::ID_NOTI_MSG_9, TextId::ID_NOTI_MSG_10})
            missYouText.push_back(TextStrings::Get(id));
    // Shuffles the cached list itself, so each call starts from the order that the last one left;
    // the caller gets a copy.
    Shuffle(missYouText);
    return missYouText;
}

std::vector<std::string> Communicator::GetMissYouNotificationSmallText() {
    CheckLanguage();
    if (missYouSmallText.empty())
        for (const TextId id : {TextId::ID_NOTI_MSG_1, TextId::ID_NOTI_MSG_2, TextId::ID_NOTI_MSG_3})
            missYouSmallText.push_back(TextStrings::Get(id));
    return missYouSmallText;
}

std::vector<std::string> Communicator::GetNewMissYouBannerName() {
    // Repeats names from AndroidNotificationIcons as literals, so a renamed picture must be
    // changed in both places. "bignotification1" fills two of the six places.
    return {"yetibp", "manymorebp", "bignotification1", "newmodesbp", "bignotification1", "waitingziruvobp"};
}

std::string Communicator::GetRaidNotificationTitle() {
    // This text and those below are looked up at each call and not cached, so they need no
    // CheckLanguage.
    return TextStrings::Get(TextId::ID_RAID_NOTIF_TITLE);
}

std::string Communicator::GetRaidNotificationMsg() {
    return TextStrings::Get(TextId::ID_RAID_NOTIF_MSG);
}

std::string Communicator::GetNeverLandNotificationTitle() {
    return TextStrings::Get(TextId::ID_NEVERLAND_TICKET_READY_TITLE);
}

std::string Communicator::GetNeverLandNotificationMsg() {
    return TextStrings::Get(TextId::ID_NEVERLAND_TICKET_MSG);
}

std::string Communicator::GetCatchTheThiefTitle() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_CTT);
}

std::string Communicator::GetCatchTheThiefMessage() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_MSG_CTT);
}

std::string Communicator::GetCatchTheThiefHalfEventFinishTitle() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_CTT_HALF_FINISH);
}

std::string Communicator::GetCatchTheThiefHalfEventFinishMessage() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_MESSAGE_CTT_HALF_FINISH);
}

std::string Communicator::GetBuildORamaTitle() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_BUILD_O_RAMA);
}

std::string Communicator::GetBuildORamaMessage() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_MSG_BUILD_O_RAMA);
}

std::string Communicator::GetZidivuvIrirTitle() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_ZIDIVUV_IRIR);
}

std::string Communicator::GetZidivuvIrirMessage() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_MSG_ZIDIVUV_IRIR);
}

std::string Communicator::GetPiggyBankTitle() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_PIGGY);
}

std::string Communicator::GetPiggyBankMessage() {
    return TextStrings::Get(TextId::ID_NOTIFICATION_MSG_PIGGY);
}

} // namespace zorbel
