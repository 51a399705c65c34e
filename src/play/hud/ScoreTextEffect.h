#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/IdleSearch.h"

#include <vector>

namespace zorbel {

class ScoreText;

/// Shows the points of each popped bubble where it was, and a word of praise at the end of a chain.
class ScoreTextEffect : public QelSingletonScene<ScoreTextEffect> {
public:
    Ref<ScoreText> megaScoreTxt, scoreTextPrefab;
    int initialPrefabCount = 0;
    FIELDS(megaScoreTxt, scoreTextPrefab, initialPrefabCount)

    void ShowScoreTxt(Vec3 position, int score, bool isLastBubble, int chainCount);

private:
    void OnStart() override;

    Ref<ScoreText> GetFreeInstance();
    Ref<ScoreText> GetNewBubbleInstance();

    std::vector<Ref<ScoreText>> textInstances;
    IdleSearch idleText;
};

} // namespace zorbel
