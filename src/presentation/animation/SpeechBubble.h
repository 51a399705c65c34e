#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class SpriteRenderer;
class TweenMeNonUI;

/// The balloon in which a rescued creature shows how it feels.
class SpeechBubble : public Component {
public:
    static constexpr float VISIBLE_DELAY = 1.2f;

    Ref<TweenMeNonUI> tweenMe;
    std::vector<Sprite> emotesSprites;
    Ref<SpriteRenderer> emoteRenderer;
    FIELDS(tweenMe, emotesSprites, emoteRenderer)

    /// Shows a random emote, and hides again by itself.
    void Show();
    void Hide();

private:
    Routine HideLater();
};

} // namespace zorbel
