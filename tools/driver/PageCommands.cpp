// `page` turns the map's bottom bar to one of its pages, or opens the love tale's own map, whatever pop-up stands in
// front: a player reaches the same by closing it first and tapping the tab.
#include "driver/Driver.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"

#include <map>
#include <string>

namespace zorbel::driver {
namespace {

void TurnToPage(Driver& driver, Command::Arguments words) {
    driver.Start();
    const std::string& name = words[0].text;
    if (name == "lovetale") {
        const auto tale = LoveTaleHandler::Instance();
        // Where other greeters took this visit's turn, the tale reads its run as a later visit would.
        if (LoveTaleMapUIHandler::HasInstance() && !tale->IsEventLive())
            tale->InitializeLoveTales();
        if (!LoveTaleMapUIHandler::HasInstance() || !tale->IsEventLive())
            throw CommandFailed("the love tale is not live on this map");
        tale->loveTaleLoadedByUser = true;
        LoveTaleMapUIHandler::Instance()->LaunchLoveTale();
        return;
    }
    using enum MapUI::Screen;
    static const std::map<std::string, MapUI::Screen> PAGES = {
        {"store", STORE}, {"village", RAID}, {"map", MAP}, {"endless", NEVERLAND}, {"tourney", TOURNEY}};
    const auto page = PAGES.find(name);
    if (page == PAGES.end())
        throw CommandFailed("expected store, village, map, endless, tourney or lovetale");
    if (!MapUI::HasInstance() || !MapUI::Instance()->scrollButtonGroup)
        throw CommandFailed("the map is not open");
    MapUI::Instance()->scrollButtonGroup->ShowPanel(page->second);
}

const Command COMMANDS[] = {
    {"page store|village|map|endless|tourney|lovetale", 1, 1, TurnToPage},
};

} // namespace
} // namespace zorbel::driver
