#include "driver/MapMoves.h"

#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/UiEvents.h"
#include "play/GameplayController.h"
#include "shell/QelLoading.h"
#include "shell/map/worlds/MapWorld.h"
#include "shell/map/worlds/SelectLevel.h"

#include <ranges>
#include <vector>

namespace zorbel::driver {
namespace {

/// How far the middle of the screen lies from the button of the level. Where its world is not in place, it lies a
/// screen beyond the nearest world that is, below it if the level is lower.
std::optional<Vec2> DistanceTo(int level) {
    const Vec2 middle = Screen::Size() * 0.5f;
    if (const auto button = FindLevelButton(level))
        return middle - UiEvents::ScreenRect(*button).Center();
    const int world = (level - 1) / UnlockManager::WORLD_SIZE + 1;
    Ref<MapWorld> nearest;
    for (const auto& root : Scenes::AllRoots())
        for (const auto& each : root->GetComponentsInChildren<MapWorld>())
            if (each->WorldId() > 0 &&
                (!nearest || std::abs(each->WorldId() - world) < std::abs(nearest->WorldId() - world)))
                nearest = each;
    if (!nearest)
        return std::nullopt;
    const Vec2 beyond{0, Screen::Size().y * (nearest->WorldId() > world ? -1.f : 1.f)};
    return middle - UiEvents::WorldToScreen(nearest->Owner(), nearest->Owner().Position()) - beyond;
}

/// Where the pointing hands in view have their tips: each is an object whose child "Hand" holds the picture. The
/// store's hand beside the coin pack that it advertises teaches nothing, and a player does not follow it.
void CollectHandTips(const SceneObject& tree, std::vector<Vec2>& tips) {
    if (!tree.IsActive() || tree.name == "Advertised")
        return;
    for (const SceneObject* child : tree.ChildrenView()) {
        if (tree.name.starts_with("Hand") && child->name == "Hand" && child->IsActive() && UiEvents::IsVisible(*child))
            tips.push_back(UiEvents::WorldToScreen(tree, tree.Position()));
        CollectHandTips(*child, tips);
    }
}

} // namespace

Ref<SceneObject> FindPointedControl() {
    std::vector<Vec2> tips;
    for (const auto& root : Scenes::AllRoots())
        CollectHandTips(*root, tips);
    if (tips.empty())
        return nullptr;
    const auto tappables = UiEvents::Tappables();
    for (const Tappable& each : tappables | std::views::reverse)
        for (const Vec2& tip : tips)
            if (each.tapPoint && each.interactable && each.screenRect.Contains(tip))
                return each.object;
    return nullptr;
}

Ref<SceneObject> FindLevelButton(int level) {
    for (const auto& root : Scenes::AllRoots())
        for (const auto& button : root->GetComponentsInChildren<SelectLevel>())
            if (button->ID == level)
                return button->Owner();
    return nullptr;
}

bool DragTowards(Driver& driver, int level) {
    const auto before = DistanceTo(level);
    if (!before)
        return false;
    const Vec2 middle = Screen::Size() * 0.5f;
    driver.Drag(middle, middle + *before * std::min(1.f, 0.3f * Screen::Size().y / std::max(1.f, Length(*before))));
    driver.RunSeconds(0.5);
    const auto after = DistanceTo(level);
    return after && Length(*after) < Length(*before) - 1;
}

bool IsInALevel() {
    return GameplayController::HasInstance() && QelLoading::HasInstance() &&
           QelLoading::Instance()->IsSnowFlakeHidden();
}

} // namespace zorbel::driver
