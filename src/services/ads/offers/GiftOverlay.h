#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class GiftBox;

/// The gift box that opens over a scene to reveal what a video brought: the free gift's box, dressed for the season,
/// which opens by itself. One stands in each scene that offers a boost for a video.
class GiftOverlay : public QelSingletonScene<GiftOverlay> {
public:
    /// Shown only while a box plays.
    Ref<SceneObject> giftBoxParent;
    Ref<GiftBox> giftBox;
    FIELDS(giftBoxParent, giftBox)

    /// Plays the box in the season's dress with the reward's picture; the action follows the reveal.
    void Show(const Sprite& reward, Action afterReveal);
    /// Plays the box as it is, with no picture; the action runs as the box shows what is in it, for a reward that flies
    /// from it.
    void Show(Action onReveal);
    /// In the world, where flights start.
    Vec3 GiftPosition() const;
    bool IsPlaying() const { return playing; }

private:
    void Dress();
    void Finish();

    bool playing = false;
};

} // namespace zorbel
