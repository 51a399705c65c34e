#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// Keeps a decorative character busy: every few seconds, paused or not, its animator plays a random state.
class RandomizeCharacterAnimator : public Component {
public:
    /// A state listed twice comes up twice as often.
    std::vector<std::string> animations{"Walk", "Win", "Normal", "Normal"};
    FIELDS(animations)

private:
    void OnEnable() override { Randomize(); }
    void OnDisable() override;
    void Randomize();

    std::optional<int> randomizeTween;
};

/// Dresses the skeleton of its object for the season, in the rig's skin of the season's name. That look belongs to the
/// rig, so every display of the character shows it.
class SeasonalCharacterHandler : public Component {
public:
    std::string characterName;
    /// The initial skin of a skeleton in UI, if not empty.
    std::string skinName;
    FIELDS(characterName, skinName)

private:
    void OnEnable() override;
};

} // namespace zorbel
