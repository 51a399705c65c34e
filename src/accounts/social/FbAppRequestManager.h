#pragma once

#include "foundation/QelSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace zorbel {

/// Invitations and posts to the player's friends on the social network.
// TODO(accounts): the requests and the friends lists. Until then there are no friends and nothing is sent.
class FbAppRequestManager : public QelSingleton<FbAppRequestManager> {
public:
    /// Hours since the last invitation was sent.
    double LastInvitedHoursGap() const { return 0; }
    /// The friends who could be invited, and those who already play.
    std::vector<std::string> ToFbArray() const { return {}; }
    std::vector<std::string> PlayingFriends() const { return {}; }
    /// The callbacks learn whether it was sent; with nobody to send to it was not.
    void InviteAll(const std::function<void(bool)>& sent) {
        if (sent)
            sent(false);
    }
    void ShareMe(const std::function<void(bool)>& shared) {
        if (shared)
            shared(false);
    }
};

} // namespace zorbel
