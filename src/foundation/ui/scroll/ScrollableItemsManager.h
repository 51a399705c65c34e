#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class QelText;
class ScrollView;

/// One entry of a list.
struct ScrollableItem {
    Sprite sprite = {};
    std::string text = {};
    bool isHeader = false;
};

/// One row of a list.
class ScrollableItemUI : public Component {
public:
    MaybeRef<Image> img;
    Ref<QelText> txt;
    FIELDS(img, txt)

    void Set(const ScrollableItem& item) { Set(item.sprite, item.text); }
    void Set(const Sprite& sprite, const std::string& text);
};

/// A list that makes its rows as copies of a hidden row in its content.
class ScrollableItemsManager : public Component {
public:
    MaybeRef<ScrollableItemUI> itemPrefab;
    MaybeRef<ScrollableItemUI> headerItemPrefab;
    MaybeRef<ScrollView> myScrollBar;
    FIELDS(itemPrefab, headerItemPrefab, myScrollBar)

    std::vector<Ref<ScrollableItemUI>> spawnedItems;

    /// Adds a new row for every entry, and scrolls to the top.
    void _Show(const std::vector<ScrollableItem>& items);
    /// Fills the rows there are, making more only if need be. It knows no headers.
    void Show(const std::vector<ScrollableItem>& items);
    /// Adds hidden rows.
    void Spawn(int num);

private:
    void OnCreate() override;
    Ref<ScrollableItemUI> AddRow(Ref<ScrollableItemUI> model);
};

} // namespace zorbel
