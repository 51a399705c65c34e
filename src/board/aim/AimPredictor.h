#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class BubbleBoard;
class SpriteRenderer;

/// Finds a shot's landing cell by flying a probe, a step each frame while `simulate` is set. The aim guide has a
/// search of its own, so the game leaves this one switched off.
class AimPredictor : public QelSingletonScene<AimPredictor> {
public:
    MEMBER_ENUM(PredictionType, Single_Frame, Per_Frame);

    PredictionType predictionType = PredictionType::Single_Frame;
    Ref<SceneObject> aimTargetHelper, normalAimHelper, predictionObj, predictionObjForBombRush;
    FIELDS(predictionType, aimTargetHelper, normalAimHelper, predictionObj, predictionObjForBombRush)

    bool simulate = false;

    /// Sends the probe off again from the cannon.
    void UpdatePrediction();
    void DisableAssist();
    bool CheckOnlyForArrowLength() const { return false; }
    Ref<BubbleBoard> Board();

private:
    void OnStart() override;
    void OnFrame() override;
    void Step();
    void ShowMarkers();

    bool bubbleHit = false;
    bool isCircularLevel = false;
    Vec3 startPos{0}, direction{0};
    Ref<BubbleBoard> board;
};

/// A piece of a marker, which hides while it lies outside the walls.
class PredictorObj : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    FIELDS(spriteRenderer)

private:
    void OnFrame() override;
};

} // namespace zorbel
