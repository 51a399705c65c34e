/*
 * Shows the crown rush's streak as a crown with ticks or a number, reading the live state and the
 * streak afresh from CrownRushManager on each call.
 */
#include "events/crownrush/CrownRushGamePlayUI.h"

#include "events/crownrush/CrownRushManager.h"
#include "foundation/ui/text/QelText.h"
#include "platform/ui/Image.h"

#include <string>

namespace zorbel {

COMPONENT(CrownRushGamePlayUI);
COMPONENT(CrownRushCrown);
COMPONENT(CrownRushPowerupUI);
COMPONENT(CrownRushIntroPopup);

void CrownRushGamePlayUI::SetCrown() {
    const auto crownRush = CrownRushManager::Instance();
    const int streak = crownRush->CrownRushCurrentStreak;
    if (!crownRush->IsLive() || streak < 1)
        return;
    // A streak of 3 takes Crowns[2] and ticks 0 to 2. A streak past the last picture leaves the
    // icon as it was.
    if (static_cast<int>(Crowns.size()) >= streak)
        CrownIcon->sprite = Crowns[streak - 1];
    for (int tick = 0; tick < streak && tick < static_cast<int>(BoostChecks.size()); ++tick)
        BoostChecks[tick]->SetActive(true);
}

void CrownRushCrown::OnEnable() {
    const auto crownRush = CrownRushManager::Instance();
    level = crownRush->IsLive() ? crownRush->CrownRushCurrentStreak : 0;
    // Unlike SetCrown, a streak past the last sprite hides the crown and its number.
    const bool shown = level > 0 && level <= static_cast<int>(CrownSprites.size());
    Crown->Owner().SetActive(shown);
    CrownLevel->Owner().SetActive(shown);
    if (!shown)
        return;
    Crown->sprite = CrownSprites[level - 1];
    CrownLevel->Set(std::to_string(level));
}

} // namespace zorbel
