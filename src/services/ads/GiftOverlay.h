#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;

/// The gift box that opens over a scene to reveal what a video brought: it drops in, shakes, bursts open and shows the
/// reward. One stands in each scene that offers a boost for a video.
class GiftOverlay : public QelSingletonScene<GiftOverlay> {
public:
    /// Shown only while a box plays.
    Ref<SceneObject> giftBoxParent;
    Ref<SceneObject> giftBox;
    Ref<Image> rewardImage;
    Ref<SceneObject> rays;
    FIELDS(giftBoxParent, giftBox, rewardImage, rays)

    static constexpr float DROP_SECONDS = 0.4f;
    static constexpr float SHAKE_SECONDS = 0.6f;
    static constexpr float BURST_SECONDS = 0.3f;
    static constexpr float HOLD_SECONDS = 0.9f;

    /// Plays the box with the reward's picture; the action follows the reveal.
    void Show(const Sprite& reward, Action afterReveal);
    /// Plays the box with no picture; the action runs as the box bursts open, for a reward that flies from it.
    void Show(Action onReveal);
    /// In the world, where flights start.
    Vec3 GiftPosition() const;
    bool IsPlaying() const { return playing; }

private:
    Routine Play(std::optional<Sprite> reward, Action onReveal, Action afterReveal);

    bool playing = false;
};

} // namespace zorbel
