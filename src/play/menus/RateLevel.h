#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class QelText;

/// The upper bound is not included.
struct PercerntageRange {
    int minPercentage = 0, maxPercentatge = 0;
};

/// Five faces under the win pop-up, with which each level can be rated once.
class RateLevel : public Component {
public:
    Ref<SceneObject> winPopup, ratingPercenatageObject, rateLvlHeader;
    /// From the worst rating to the best.
    std::vector<Ref<SceneObject>> rateSmilies;
    Ref<QelText> percentage, description, ratingTitle;
    /// For the faces that were not chosen.
    Material lockMatarial;
    FIELDS(winPopup, ratingPercenatageObject, rateLvlHeader, rateSmilies, percentage, description, ratingTitle,
           lockMatarial)

    /// Brings the panel in, unless the level has been rated.
    void Initilize();
    void OnLevelRatePressed(int rating);
    ACTIONS(OnLevelRatePressed)

private:
    void OnEnable() override;

    void ShowAgreement(int rating);

    int currentLevel = -1;
    bool isRated = false;
};

} // namespace zorbel
