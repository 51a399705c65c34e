#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;

/// The frame of a friend's picture: the plain frame, or the frame of a friend who may be invited. No screen uses it.
class FriendFrame : public Component {
public:
    /// Its own image unless one is set.
    MaybeRef<Image> frame;
    FIELDS(frame)

    void SetLevel(int level);
    void Reset();
    void SetInvitable();

protected:
    void OnCreate() override;
};

} // namespace zorbel
