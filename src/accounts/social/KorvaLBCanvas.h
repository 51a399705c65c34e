#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Texture.h"
#include "platform/services/SocialLogin.h"

#include <optional>

namespace zorbel {

/// Holds the player's own photo, from the social network or from game services, for the leaderboards and the profile
/// pictures. A first scene holds it.
class KorvaLBCanvas : public QelSingletonSafe<KorvaLBCanvas> {
public:
    /// Raised when `MyPhoto` changes.
    static inline Event<> DataRefreshed;

    Texture MyPhoto;
    /// The last photo asked for came from the social network.
    bool IsFbPhoto = false;

    void DownloadMyImage();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ActivateFbRes(const std::optional<SocialLogin::UserResult>&) { DownloadMyImage(); }
    void PhotoDownloaded(const Texture& picture);
};

} // namespace zorbel
