#pragma once

#include "events/EventRatingUI.h"

namespace zorbel {

class PlaneTweener;
class ProgressBar_Controller;

/// What the live event's screens share: how far the player has come, the bars that show it, the rating beside a
/// pop-up, closing it and the key chest.
namespace LiveOpsScreens {

/// Keys or puzzle parts banked, while the current event is of those kinds.
int Collected();
/// Their goal; the largest number while there is no event.
int Target();
/// `Collected`, no more than the goal.
int Shown();

/// A bar running from `from` to `to`, at `value`.
void SetBar(ProgressBar_Controller& bar, float from, float to, float value);
void ShowRating(EventRatingUI::EventName event);
void CloseRating();
/// The pop-up's close animation, and then it is destroyed.
void Close(PlaneTweener& tweener);
/// The same, and then the highest level's pre-level pop-up is queued.
void CloseAndPlay(PlaneTweener& tweener);
/// The sound of a chest opening.
void PlayChestSound();
/// The chest of a key rush or a puzzle: the event moves on (and is stored), and then its reward is handed over.
void OpenKeyChest();

} // namespace LiveOpsScreens
} // namespace zorbel
