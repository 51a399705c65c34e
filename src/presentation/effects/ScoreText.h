#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <string>

namespace zorbel {

class Label;
class SelfDestroy;

/// A text that rises from where points or a reward were won, and then hides, ready to be placed again.
class ScoreText : public Component {
public:
    Ref<Label> txt;
    float visibleDuration = 1;
    Ref<SelfDestroy> selfDestroy;
    /// With both, each text has a random colour.
    bool changeColor = false;
    bool useRandomColor = false;
    bool changeAlpha = false;
    /// How far it rises, in its parent's units.
    float heightFactor = 0.5f;
    Ease easeType = Ease::InOutBack;
    /// Holds it opaque for longer: at 1, for half of the way.
    float fadeDelay = 0;
    FIELDS(txt, visibleDuration, selfDestroy, changeColor, useRandomColor, changeAlpha, heightFactor, easeType,
           fadeDelay)

    /// On a text that is still shown, this starts no new rise.
    void Set(Vec3 position, const std::string& score);
    float VisibleDuration() const { return visibleDuration; }

private:
    void OnEnable() override;
    void PickColor();
};

} // namespace zorbel
