/*
 * Sorts the active scene by its build index, so index 6 counts as a menu, 7 as a game and 33 as
 * neither.
 */
#include "foundation/Constants.h"

#include "platform/scene/Scenes.h"

namespace zorbel::Constants::Levels {
namespace {

bool IsActive(int index) {
    return Scenes::Active()->index == index;
}

} // namespace

bool IsMenu() {
    return IsActive(MENU) || IsActive(CHRISTMAS_MENU);
}
bool IsMap() {
    return IsActive(MAP);
}
bool IsGame() {
    return IsActive(GAME) || IsActive(NEVERLAND_GAME);
}

} // namespace zorbel::Constants::Levels
