#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/scroll/ScrollableItemsManager.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/progress/BubbleType.h"

#include <array>
#include <string>
#include <vector>

namespace zorbel {

class HelpScreenUIContent;
class PlaneTweener;
class ScrollView;

/// The host of the help list, which it makes from its template at each opening; closing the list destroys it.
class HelpScreenUI : public QelSingletonSafe<HelpScreenUI> {
public:
    MEMBER_ENUM(TabType, BALLS);

    std::string resourceName = "HelpScreenContent";
    FIELDS(resourceName)

    void Show(TabType tab);
    /// `Show` of the only tab, for templates.
    void ShowBalls() { Show(TabType::BALLS); }
    ACTIONS(ShowBalls)

    /// Makes the content if there is none.
    void Check();

private:
    MaybeRef<HelpScreenUIContent> content;
};

/// The button that opens the help list.
class HelpScreenUIButton : public QelButtonInteractable {
public:
    HelpScreenUI::TabType tab = HelpScreenUI::TabType::BALLS;
    FIELDS(tab)

    void OnClick() override;
};

/// The help list: the boosts and power-ups with their lock state, then every special bubble.
class HelpScreenUIContent : public Component {
public:
    MaybeRef<PlaneTweener> myTweener;
    Ref<ScrollableItemsManager> manager;
    Ref<ScrollView> scrollRect;
    FIELDS(myTweener, manager, scrollRect)

    static constexpr std::array PRE_LEVEL_BOOSTS{BoostType::Arrow, BoostType::Splash, BoostType::ThunderBubble};
    static constexpr std::array POWER_UPS{BoostType::Bomb, BoostType::Magic, BoostType::Fireball, BoostType::Snake};
    static constexpr std::array BUBBLES{
        BubbleType::BLACK_STONE,  BubbleType::THUNDERBALL,     BubbleType::STAR_BUBBLE,  BubbleType::FROST_BUBBLE,
        BubbleType::STONE_BUBBLE, BubbleType::SKELETON_BUBBLE, BubbleType::MUSHROOM,     BubbleType::SMILEY_BUBBLE,
        BubbleType::ROTOR_BUBBLE, BubbleType::ROCKET_BUBBLE,   BubbleType::METEOR_BUBBLE};

    /// Empty until the list is first built; a change of language empties it for the next show.
    std::vector<ScrollableItem> bubbleItems;

    void Show(HelpScreenUI::TabType tab);
    void Close();
    ACTIONS(Close)

    /// Builds the records once.
    void Initialize();
    void InitializeNow();
    /// One entry, as the list shows a boost in the present unlock state.
    static ScrollableItem BoostItem(BoostType boost);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace zorbel
