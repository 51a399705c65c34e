#pragma once

#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "presentation/themes/ThemePaging.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Image;
class QelText;
class TabVisibilityItem;

/// The compact gallery: the cast under the same four tabs as the theme screen, every figure drawn by the gallery
/// `CharactersUI`, with no sound, costumes or progress. It is driven by its own buttons alone.
class TabManager : public Component {
public:
    MEMBER_ENUM(TabType, NONE, CHARACTER, BABY_BIRD, DRAGON, ANIMALS);

    /// The silhouette of each character that the compact gallery pages through.
    struct CharacterLockedIcons {
        Sprite bear, cat, fox, rabbit, squirrel, raccoon;
        FIELDS(bear, cat, fox, rabbit, squirrel, raccoon)
    };

    Ref<QelText> titleTxt, nameText, lockDesc;
    Ref<SceneObject> lockObj, selectObj, selectedObj;
    Ref<Image> lockedImg;
    CharacterLockedIcons characterLockedIcon;
    /// Found among the children when left empty.
    std::vector<Ref<TabVisibilityItem>> tabItems;
    std::vector<CharacterTheme> characterOrder{CharacterTheme::Random,         CharacterTheme::PlrCharacter_1,
                                               CharacterTheme::PlrCharacter_5, CharacterTheme::PlrCharacter_3,
                                               CharacterTheme::PlrCharacter_4, CharacterTheme::PlrCharacter_2,
                                               CharacterTheme::PlrCharacter_6};
    std::vector<RescueBirdTheme> babyBirdOrder = ThemePaging::BABY_BIRD_ORDER;
    std::vector<EnemyTheme> dragonOrder = ThemePaging::DRAGON_ORDER;
    std::vector<Animals> animalsOrder = ThemePaging::ANIMALS_ORDER;
    FIELDS(titleTxt, nameText, lockDesc, lockObj, selectObj, selectedObj, lockedImg, characterLockedIcon, tabItems,
           characterOrder, babyBirdOrder, dragonOrder, animalsOrder)

    // Runtime
    TabType selectedTab = TabType::NONE;
    int index = 0;

    void TabClicked(TabType tab);
    static std::string GetName(TabType tab);
    void Next();
    void Prev();
    void Show();
    void Set(CharacterTheme character);
    void Set(RescueBirdTheme bird);
    void Set(EnemyTheme enemy);
    void Set(Animals animal);
    Sprite GetSprite(CharacterTheme character) const;
    void SelectClicked();
    void Close();
    ACTIONS(TabClicked, Next, Prev, Show, SelectClicked, Close)

private:
    ThemePaging::EntryMarks Marks() const;
};

} // namespace zorbel
