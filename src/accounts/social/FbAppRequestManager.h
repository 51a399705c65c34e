#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The two actions of the social rewards on the social network: a post about the game, and an invitation of friends
/// with an app request. It builds the list of friends to invite and remembers when the last invitation went out.
class FbAppRequestManager : public QelSingleton<FbAppRequestManager> {
public:
    static constexpr int MAX_FRIENDS = 50;
    static constexpr int MAX_INVI_FRIENDS = 100;
    /// Lists are offered from this level on, outside the test build.
    static constexpr int FIRST_INVITE_LEVEL = 23;
    static constexpr const char* FbLastInvitedKey = "FbAppRequestManager.LastInvited";

    /// Local time of the last invitation that reached everyone it named.
    DateTime lastInvited = DateTime::MinValue();
    /// The next list is the first since the last `Initialize`, and is not shuffled.
    bool initialInvite = true;

    /// After each login.
    void Initialize();
    /// Always true before the first invitation.
    bool LastInvitedHoursGap(double hours) const;
    /// The ids to invite, at most `MAX_FRIENDS`; none when there is nobody.
    std::optional<std::vector<std::string>> ToFbArray(bool includeFriends);
    /// The friends who already play.
    std::vector<std::string> PlayingFriends() const;
    /// The callbacks learn whether it was sent to everyone, or posted.
    void InviteAll(std::function<void(bool)> sent);
    void ShareMe(std::function<void(bool)> shared);
    void SendInvite(std::optional<std::vector<std::string>> ids, std::function<void(bool)> sent);
    /// A post to one friend. Nothing calls it.
    void Poke(const std::string& friendId, const std::string& message, std::function<void(bool)> done);

    /// Whether an app request's answer reached exactly the ids that were sent.
    static bool IsCompleteInvite(const std::optional<std::vector<std::string>>& ids,
                                 const std::optional<std::vector<std::string>>& to, const std::string& requestId);
};

} // namespace zorbel
