/*
 * Relays moments of play to the registered listeners, with Broadcast as the single path for all of
 * them. Two calls do more than relay: GameStarting first activates the chosen figures, and
 * BirdLanded keeps the count and marks the rescue as complete on GameplayController.
 */
#include "play/GameplayAnimReporter.h"

#include "board/creatures/LevelCharacterManager.h"
#include "gamedata/config/AppConfig.h"
#include "platform/scene/Ref.h"
#include "play/GameplayController.h"
#include "play/IGameplayAnim.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/characters/DragonItem.h"
#include "shell/map/LevelSelectController.h"

#include <algorithm>

namespace zorbel {

COMPONENT(GameplayAnimReporter);

void GameplayAnimReporter::Add(Ref<IGameplayAnim> listener) {
    // A listener registered twice would otherwise hear each moment twice.
    if (std::ranges::find(animReportList, listener) == animReportList.end())
        animReportList.push_back(listener);
}

void GameplayAnimReporter::Remove(Ref<IGameplayAnim> listener) {
    std::erase(animReportList, listener);
}

void GameplayAnimReporter::Broadcast(const std::function<void(IGameplayAnim&)>& tell) {
    // Destroyed listeners are dropped here, before the copy is taken, so the list does not keep
    // them for good.
    std::erase_if(animReportList, [](const auto& listener) { return !listener; });
    // The loop walks a copy, because a callback may change the list and invalidate its iterators.
    // The second search skips a listener removed midway; one added midway waits for the next
    // broadcast.
    for (const auto& listener : std::vector(animReportList))
        if (listener && std::ranges::find(animReportList, listener) != animReportList.end())
            tell(*listener);
}

bool GameplayAnimReporter::IsTension() const {
    const auto level = GameplayController::Instance();
    // The balls that the counter shows, those in the cannon included, so that the hero frets when it turns red.
    return level->RealRemaingBubble() <= AppConfig::TENSION_BALLS && !level->isGameAboutToWin &&
           !LevelSelectController::UsingLevelUp;
}

void GameplayAnimReporter::GameStarting() {
    if (LevelCharacterManager::HasInstance()) {
        const auto cast = LevelCharacterManager::Instance();
        if (cast->selectedCharacter)
            cast->selectedCharacter->Owner().SetActive(true);
        if (cast->selectedDragon)
            cast->selectedDragon->Owner().SetActive(true);
    }
    Broadcast(&IGameplayAnim::GameStarting);
}

void GameplayAnimReporter::BirdLanded() {
    const auto level = GameplayController::Instance();
    // Equality makes a single landing the last: with 3 required, the third reports true and a
    // fourth would report false.
    const bool allLanded = ++birdLanded == level->requiredSquirrel;
    // Set before the broadcast, so listeners that ask the controller already see the rescue as
    // complete.
    if (allLanded)
        level->allBirdRescued = true;
    Broadcast([allLanded](IGameplayAnim& listener) { listener.BirdLanded(allLanded); });
}

void GameplayAnimReporter::SpecialAnim(SpecialState state) {
    Broadcast([state](IGameplayAnim& listener) { listener.Special(state); });
}

void GameplayAnimReporter::Throw() {
    Broadcast(&IGameplayAnim::Throw);
}

void GameplayAnimReporter::Normal() {
    Broadcast(&IGameplayAnim::Normal);
}

void GameplayAnimReporter::Lose() {
    Broadcast(&IGameplayAnim::Lose);
}

void GameplayAnimReporter::GameOver() {
    Broadcast(&IGameplayAnim::GameOver);
}

void GameplayAnimReporter::Continue() {
    Broadcast(&IGameplayAnim::Continue);
}

void GameplayAnimReporter::Win() {
    Broadcast(&IGameplayAnim::Win);
}

void GameplayAnimReporter::WinOver() {
    Broadcast(&IGameplayAnim::WinOver);
}

void GameplayAnimReporter::ShootBubbleFromCannon() {
    Broadcast(&IGameplayAnim::BubbleShootFromCannon);
}

void GameplayAnimReporter::Aim() {
    Broadcast(&IGameplayAnim::Aim);
}

} // namespace zorbel
