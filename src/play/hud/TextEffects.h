#pragma once

#include "localization/TextId.h"
#include "platform/core/DateTime.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace zorbel {

class Image;
class QelText;

/// The big texts of a level: the combo banner, words of encouragement, and the banners at its end.
class TextEffects : public Component {
public:
    /// The least number of seconds between two combo banners.
    static constexpr float GAP_DURATION = 12;

    Ref<QelText> comboText, comboCountText, gratificationText;
    Ref<SceneObject> loseUIEffect, comboEffect;
    Ref<Image> comboImage;
    std::vector<Sprite> comboSprites;
    /// One of each for every sprite.
    std::vector<Color> comboCountColor, comboTextOutlineColor;
    FIELDS(comboText, comboCountText, gratificationText, loseUIEffect, comboEffect, comboImage, comboSprites,
           comboCountColor, comboTextOutlineColor)

    void Combo(int counter);
    void ShowGratification(bool soClose);
    void GameOver(Action onCompletion);
    void Win(bool isNeverland, bool isFirstAttempt, Action onCompletion);
    /// The grander banner.
    void Win_V2(bool isFirstAttempt, Action onCompletion);
    void RaidTextEffect(Action onComplete);

private:
    void OnDestroy() override;

    /// Returns the index of the look that it drew.
    int ShowBanner(TextId word, float seconds, Action onHidden);
    void HideGratification();

    DateTime lastCombo;
    std::optional<int> textTweenId;
};

} // namespace zorbel
