/*
 * Builds the list of ids to invite from the maps that SPFacebook keeps, sends it as an app request
 * and judges from the answer whether the invitation is complete. Only a complete one moves the
 * date of the last invitation, in memory and in the prefs together, and the hours check reads that
 * date. Answers come back through lambdas that do nothing once the manager is gone. Initialize
 * must run first, so that the saved date is in place.
 */
#include "accounts/social/FbAppRequestManager.h"

#include "accounts/Communicator.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/storage/QelObscuredPrefs.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/services/Desktop.h"
#include "platform/services/SocialLogin.h"

namespace zorbel {

void FbAppRequestManager::Initialize() {
    initialInvite = true;
    lastInvited = QelObscuredPrefs::GetDate(FbLastInvitedKey, DateTime::MinValue());
}

// The limit is inclusive: after an invitation at 10:00, a gap of 3 hours is reached at 13:00
// exactly.
bool FbAppRequestManager::LastInvitedHoursGap(double hours) const {
    return (Clock::Now() - lastInvited).TotalHours() >= hours;
}

std::optional<std::vector<std::string>> FbAppRequestManager::ToFbArray(bool includeFriends) {
    if (!UnlockManager::HasInstance() || !SPFacebook::HasInstance())
        return std::nullopt;
    if (!AppConfig::TEST && UnlockManager::MaxLevelUnlocked() < FIRST_INVITE_LEVEL)
        return std::nullopt;
    const auto social = SPFacebook::Instance();
    std::vector<std::string> ids;
    if (includeFriends)
        ids = social->friendsIds();
    std::vector<std::string> invitable;
    for (const auto& [id, user] : social->QelInvitableFriends())
        invitable.push_back(id);
    // The map gives its ids in sorted order, so without the shuffle a list that is cut below would
    // name the same people each time.
    if (!initialInvite)
        QelExtensions::Shuffle(invitable);
    initialInvite = false;
    ids.insert(ids.end(), invitable.begin(), invitable.end());
    if (ids.empty())
        return std::nullopt;
    // Friends stand first and so outlast the others: 30 friends and 40 invitable users make 70
    // ids, cut to the 30 friends and the first 20 users.
    if (ids.size() > MAX_FRIENDS)
        ids.resize(MAX_FRIENDS);
    return ids;
}

std::vector<std::string> FbAppRequestManager::PlayingFriends() const {
    return SPFacebook::HasInstance() ? SPFacebook::Instance()->friendsIds() : std::vector<std::string>{};
}

void FbAppRequestManager::InviteAll(std::function<void(bool)> sent) {
    SendInvite(ToFbArray(false), std::move(sent));
}

// Compares the counts, not the ids: 3 sent and 3 answered is complete, 3 sent and 2 answered is
// not. A request sent without a list never counts as complete.
bool FbAppRequestManager::IsCompleteInvite(const std::optional<std::vector<std::string>>& ids,
                                           const std::optional<std::vector<std::string>>& to,
                                           const std::string& requestId) {
    return ids && to && to->size() == ids->size() && !requestId.empty();
}

void FbAppRequestManager::SendInvite(std::optional<std::vector<std::string>> ids, std::function<void(bool)> sent) {
    const std::string description = TextStrings::Get(TextId::ID_FB_INVITE_DIALOG_DESC);
    SocialLogin::AppRequest request{description, TextStrings::Get(TextId::ID_FB_INVITE_DIALOG), description, ids};
    // The lambda keeps its own copy of the ids, because the answer is checked against them after
    // this method has returned.
    SocialLogin::Get().SendAppRequest(
        std::move(request), [self = Ref<FbAppRequestManager>(this), ids,
                             sent = std::move(sent)](const SocialLogin::AppRequestResult& answer) {
            if (!self)
                return;
            const bool complete = answer.Succeeded() && IsCompleteInvite(ids, answer.to, answer.requestId);
            if (complete) {
                self->lastInvited = Clock::Now();
                QelObscuredPrefs::SetDate(FbLastInvitedKey, self->lastInvited);
            }
            if (sent)
                sent(complete);
        });
}

void FbAppRequestManager::ShareMe(std::function<void(bool)> shared) {
    const std::string title = Communicator::GetSharingTextWithoutLink();
    // Signed as a letter is, in each language's way; the English reads "Love Zorbel".
    const std::string description = TextStrings::Get(TextId::ID_LOVE_SIGN_OFF) + " Zorbel";
    Desktop::Get().SetClipboardText(title);
    SocialLogin::Get().ShareLink(
        title, description, [self = Ref<FbAppRequestManager>(this), shared = std::move(shared)](const auto& answer) {
            // Both are tested, so a cancelled share counts as not shared even when its error is
            // empty.
            if (self && shared)
                shared(answer.error.empty() && !answer.cancelled);
        });
}

void FbAppRequestManager::Poke(const std::string& friendId, const std::string& message,
                               std::function<void(bool)> done) {
    const std::string text = message.empty() ? Communicator::GetSharingText() : message;
    SocialLogin::Get().ShareLink(text, friendId,
                                 [self = Ref<FbAppRequestManager>(this), done = std::move(done)](const auto& answer) {
                                     if (self && done)
                                         done(answer.Succeeded());
                                 });
}

} // namespace zorbel
