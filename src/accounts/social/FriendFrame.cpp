/*
 * Swaps the image's sprite between two frames held by the sprite loader, and does nothing while
 * the image or the loader is missing.
 */
#include "accounts/social/FriendFrame.h"

#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(FriendFrame);

void FriendFrame::OnCreate() {
    if (!frame)
        frame = GetComponent<Image>();
}

// Every level gets the plain frame.
void FriendFrame::SetLevel(int /*level*/) {
    Reset();
}

void FriendFrame::Reset() {
    if (frame && SpriteLoader::HasInstance())
        frame->sprite = SpriteLoader::Instance()->frames.defaultFrame;
}

void FriendFrame::SetInvitable() {
    if (frame && SpriteLoader::HasInstance())
        frame->sprite = SpriteLoader::Instance()->frames.invitableFrame;
}

} // namespace zorbel
