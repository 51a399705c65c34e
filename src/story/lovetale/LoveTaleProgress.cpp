/*
 * Draws the strip from the current run, once at the start and again two seconds after a gifting
 * ends. The level texts and the bar follow the stage of the next level, while the chest and the
 * number of markers follow ClampedStage, which moves one further once that stage's gift is given.
 */
#include "story/lovetale/LoveTaleProgress.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "story/lovetale/LoveTaleHandler.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LoveTaleProgress);

namespace {

constexpr float CHEST_DELAY = 2;
constexpr int FIRST_LEVELS[] = {1, 4, 8};

} // namespace

float LoveTaleBarValue(const std::vector<LoveTaleProgressVal>& values, int stage, int place) {
    // An unknown stage or one without values gives an empty bar. Otherwise the place is clamped:
    // with four values, place 5 reads the fourth.
    if (stage < 0 || stage >= static_cast<int>(values.size()) || values[stage].val.empty())
        return 0;
    const auto& val = values[stage].val;
    return val[std::clamp(place, 0, static_cast<int>(val.size()) - 1)];
}

void LoveTaleProgress::OnCreate() {
    LoveTaleHandler::onGiftingEnd.AddOnce(this, &LoveTaleProgress::OpenChest);
}

void LoveTaleProgress::OnStart() {
    RefreshUI(ClampedStage());
}

void LoveTaleProgress::OnDestroy() {
    // The event is static and the delayed refresh holds a bare pointer, so both have to be dropped
    // with the object.
    LoveTaleHandler::onGiftingEnd.Remove(this, &LoveTaleProgress::OpenChest);
    CancelCalls();
}

int LoveTaleProgress::ClampedStage() const {
    const auto tale = LoveTaleHandler::Instance();
    if (!tale->loveTaleEventData)
        return 0;
    const auto& data = *tale->loveTaleEventData;
    const int stage = data.StageIndex();
    // Stage 1 with its gift given becomes 2; stage 2 would become 3 and is held at 2, the last
    // stage.
    return std::clamp(data.rewardStages[stage] == 1 ? stage + 1 : stage, 0, 2);
}

void LoveTaleProgress::OpenChest() {
    CallAfter(CHEST_DELAY, [this] { RefreshUI(ClampedStage()); });
}

void LoveTaleProgress::RefreshUI(int activeStage) {
    const auto tale = LoveTaleHandler::Instance();
    const int stage = tale->loveTaleEventData ? tale->loveTaleEventData->StageIndex() : 0;
    for (int index = 0; index < static_cast<int>(levelNumbers.size()); ++index)
        levelNumbers[index]->SetActive(index < 3 || (index == 3 && activeStage > 0) || (index == 4 && activeStage > 1));
    for (int index = 0; index < static_cast<int>(chest.size()); ++index)
        chest[index]->SetActive(index == activeStage);
    for (int index = 0; index < static_cast<int>(levelTxt.size()); ++index)
        levelTxt[index]->Set(std::to_string(FIRST_LEVELS[stage] + index));
    progress->SetCurValue(LoveTaleBarValue(progressValue, stage, tale->GetMappedIndex()));
}

} // namespace zorbel
