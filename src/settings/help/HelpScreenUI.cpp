/*
 * Opens the help list and fills it with icon and text records. The button passes its tab to the
 * host, the host makes the content from its template if it holds none, and the content builds its
 * records, hands them to the list manager and opens its panel. The records are built at the first
 * show and again on a change of language, so a boost's lock state is the one at the last build.
 */
#include "settings/help/HelpScreenUI.h"

#include "foundation/QelLog.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/ui/ScrollView.h"
#include "settings/help/NewBallHelper.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(HelpScreenUI);
COMPONENT(HelpScreenUIButton);
COMPONENT(HelpScreenUIContent);

void HelpScreenUI::Show(TabType tab) {
    Check();
    if (content)
        content->Show(tab);
}

void HelpScreenUI::Check() {
    if (content)
        return;
    content = Instantiate(Resources::LoadTemplate<HelpScreenUIContent>(resourceName), Owner());
    // After a failed load the reference stays empty, so Show does nothing and the next call tries
    // the template again.
    if (content)
        content->Owner().name = "HelpScreenContent";
    else
        QelLog::Error("Help screen template missing: {}", resourceName);
}

void HelpScreenUIButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (const auto host = HelpScreenUI::Instance())
        host->Show(tab);
}

void HelpScreenUIContent::OnCreate() {
    if (!myTweener)
        myTweener = GetComponentInChildren<PlaneTweener>();
    if (myTweener)
        myTweener->Owner().SetActive(false);
    // Removing first leaves a single subscription even if this handler was already registered.
    TextStrings::LanguageChanged.Remove(this, &HelpScreenUIContent::InitializeNow);
    TextStrings::LanguageChanged.Add(this, &HelpScreenUIContent::InitializeNow);
}

void HelpScreenUIContent::OnDestroy() {
    // Without this a later change of language would call into a destroyed object.
    TextStrings::LanguageChanged.Remove(this, &HelpScreenUIContent::InitializeNow);
}

void HelpScreenUIContent::Show(HelpScreenUI::TabType tab) {
    // The list would drift while the panel springs open.
    scrollRect->SetEnabled(false);
    // The records must exist before the manager is given them below.
    Initialize();
    if (tab == HelpScreenUI::TabType::BALLS)
        manager->_Show(bubbleItems);
    else
        QelLog::Error("{} Unknown tab type: {}", Owner().name, EnumName(tab));
    if (!myTweener)
        return;
    myTweener->Owner().SetActive(true);
    // The callback holds the list, not this object, and tests it because the content may be
    // destroyed while the panel is still opening.
    myTweener->Show([list = scrollRect] {
        if (!list)
            return;
        list->SetEnabled(true);
        list->StopMovement();
    });
}

void HelpScreenUIContent::Close() {
    if (!myTweener)
        return;
    myTweener->Close([self = Ref(this)] {
        if (self)
            DestroyNow(Ref(&self->Owner()));
    });
}

void HelpScreenUIContent::Initialize() {
    // An empty vector means not yet built. InitializeNow adds three headers whatever else it
    // finds, so a built list is never empty.
    if (bubbleItems.empty())
        InitializeNow();
}

ScrollableItem HelpScreenUIContent::BoostItem(BoostType boost) {
    const auto sprites = SpriteLoader::Instance();
    if (UnlockManager::IsUnlocked(boost))
        return {sprites->GetBoostIconSprite(boost),
                Extensions::GetName(boost) + ": " + Extensions::GetDescription(boost)};
    // A boost missing from the unlock map reads as level 0. One that unlocks at level 12 shows the
    // locked icon and the unlock text followed by a colon and 12.
    const int level = UnlockManager::boostUnlockMap.LevelOf(boost).value_or(0);
    // The number stays on the line of its words.
    return {sprites->questBoostIcon.locked,
            TextStrings::Get(TextId::ID_UNLOCK_TEXT) + ":\u00A0" + std::to_string(level)};
}

void HelpScreenUIContent::InitializeNow() {
    const auto header = [](TextId row) { return ScrollableItem{.text = TextStrings::Get(row), .isHeader = true}; };
    // A change of language calls this on a filled list, which would double without the clearing. A
    // full build gives 22 records: 3 headers, 3 pre-level boosts, the level-up entry, 4 power-ups
    // and 11 bubbles.
    bubbleItems.clear();
    bubbleItems.push_back(header(TextId::ID_BOOSTER_TITLE));
    for (const BoostType boost : PRE_LEVEL_BOOSTS)
        bubbleItems.push_back(BoostItem(boost));
    bubbleItems.push_back(header(TextId::ID_POWERUPS));
    bubbleItems.push_back(
        {SpriteLoader::Instance()->GetLevelUpIcon(), TextStrings::Get(TextId::ID_LEVEL_UP_DESCRIPTION)});
    for (const BoostType boost : POWER_UPS)
        bubbleItems.push_back(BoostItem(boost));
    bubbleItems.push_back(header(TextId::ID_BUBBLES));
    for (const BubbleType bubble : BUBBLES)
        bubbleItems.push_back({SpriteLoader::Instance()->GetBubbleSprite(bubble),
                               NewBallHelper::GetBubbleName(bubble) + ": " + NewBallHelper::GetBubbleHelp(bubble)});
}

} // namespace zorbel
