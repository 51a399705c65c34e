/*
 * Draws the puzzle quest pop-up and answers its buttons. RefreshUI runs on enable and again after
 * Toggle, and ends by handing over to SetProgress for the bar and captions. The counts are read
 * from LiveOpsScreens on each use, so the component holds no progress of its own.
 */
#include "events/liveops/PuzzleQuestInfo.h"

#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsScreens.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(PuzzleQuestInfo);

void PuzzleQuestInfo::RefreshUI() {
    const auto& sprites = *SpriteLoader::Instance();
    baseImage->sprite = sprites.puzzleBase;
    progressImage->sprite = sprites.defaultPuzzlePart;
    const auto liveOps = LiveOpsManager::Instance();
    if (LiveOpsManager::IsLiveOpsAvailable() && liveOps->LiveEventsData.CurrentEvent) {
        const int collected = LiveOpsScreens::Collected();
        for (std::size_t part = 0; part < puzzleParts.size(); ++part) {
            // The two lists may differ in length: a piece without a matching sprite keeps the one
            // it has, yet is still shown or hidden below.
            if (part < sprites.PuzzleParts.size())
                puzzleParts[part]->sprite = sprites.PuzzleParts[part];
            // Index 0 needs one part collected: with 2 collected, pieces 0 and 1 show and piece 2
            // onwards stays hidden.
            puzzleParts[part]->Owner().SetActive(collected >= static_cast<int>(part) + 1);
        }
    }
    if (Check)
        Check->SetActive(liveOps->IsParticipatingEvents());
    EventTitle->Set(TextStrings::Get(TextId::ID_PUZZLE_QUEST));
    EventDescription->Set(TextStrings::Get(TextId::ID_PUZZLE_QUEST_DESC));
    SetProgress();
    LiveOpsScreens::ShowRating(EventRatingUI::EventName::PuzzleQuest);
}

void PuzzleQuestInfo::SetProgress() {
    const int shown = LiveOpsScreens::Shown(), target = LiveOpsScreens::Target();
    LiveOpsScreens::SetBar(*progress, 0, static_cast<float>(target), static_cast<float>(shown));
    progressText->Set(fmt::format("{}/{}", shown, target));
    // At 3 of 9 the button offers play; at 9 of 9 it offers collecting.
    buttonText->Set(TextStrings::Get(shown < target ? TextId::ID_PLAY : TextId::ID_COLLECT));
    // A whole puzzle can only be collected.
    closeBtn->SetActive(shown < target);
}

void PuzzleQuestInfo::OnPlayBtnClick() {
    if (LiveOpsScreens::Collected() >= LiveOpsScreens::Target()) {
        OpenPuzzleEventChest();
        return;
    }
    LiveOpsScreens::CloseAndPlay(*tweener);
    LiveOpsScreens::CloseRating();
}

void PuzzleQuestInfo::OpenPuzzleEventChest() {
    Close();
    LiveOpsScreens::OpenKeyChest();
}

// The full redraw is what makes the tick follow the flipped flag.
void PuzzleQuestInfo::Toggle() {
    const auto liveOps = LiveOpsManager::Instance();
    liveOps->SetParticipatingEvents(!liveOps->IsParticipatingEvents());
    RefreshUI();
}

void PuzzleQuestInfo::Close() {
    LiveOpsScreens::Close(*tweener);
    LiveOpsScreens::CloseRating();
}

} // namespace zorbel
