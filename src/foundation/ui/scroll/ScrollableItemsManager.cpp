/*
 * Fills a scrolling list with copies of a model row. `OnCreate` finds and hides the model,
 * `AddRow` copies it and records the copy, and the two show methods fill and reveal rows before
 * scrolling to the top. `_Show` appends on each call, while `Show` reuses `spawnedItems` from the
 * first.
 */
#include "foundation/ui/scroll/ScrollableItemsManager.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace zorbel {

COMPONENT(ScrollableItemUI);
COMPONENT(ScrollableItemsManager);

namespace {
constexpr Vec2 TOP_LEFT(0, 1);
}

void ScrollableItemUI::Set(const Sprite& sprite, const std::string& text) {
    if (img)
        img->sprite = sprite;
    txt->Set(text);
}

void ScrollableItemsManager::OnCreate() {
    if (!itemPrefab)
        itemPrefab = GetComponent<ScrollableItemUI>();
    if (!myScrollBar)
        myScrollBar = GetComponent<ScrollView>();
    if (itemPrefab)
        itemPrefab->Owner().SetActive(false);
    else
        QelLog::Error("{} : Please add ScrollableItemUI prefab", Owner().name);
}

Ref<ScrollableItemUI> ScrollableItemsManager::AddRow(Ref<ScrollableItemUI> model) {
    // Header rows too go under the parent of `itemPrefab`, so that must be set even for a list of
    // headers.
    return spawnedItems.emplace_back(Instantiate(model, itemPrefab->Owner().Parent()));
}

void ScrollableItemsManager::_Show(const std::vector<ScrollableItem>& items) {
    for (const ScrollableItem& item : items) {
        const auto row = AddRow(item.isHeader ? headerItemPrefab : itemPrefab);
        row->Set(item);
        row->Owner().SetActive(true);
    }
    myScrollBar->SetNormalizedPosition(TOP_LEFT);
    myScrollBar->content->SetAnchoredPosition({myScrollBar->content->AnchoredPosition().x, 0});
}

void ScrollableItemsManager::Show(const std::vector<ScrollableItem>& items) {
    // Signed sizes matter: 3 entries with 5 rows give -2, and `Spawn` then adds nothing.
    Spawn(static_cast<int>(std::ssize(items) - std::ssize(spawnedItems)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        spawnedItems[i]->Set(items[i]);
        // Rows from `Spawn` are copies of the hidden model, so they must be switched on.
        spawnedItems[i]->Owner().SetActive(true);
    }
    myScrollBar->SetNormalizedPosition(TOP_LEFT);
}

void ScrollableItemsManager::Spawn(int num) {
    for (int i = 0; i < num; ++i)
        AddRow(itemPrefab);
}

} // namespace zorbel
