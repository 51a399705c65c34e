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
    std::vector<RescueBirdTheme> babyBirdOrder{
        RescueBirdTheme::FlyAway_Bird_Pink,   RescueBirdTheme::Attacking_Bird_First,
        RescueBirdTheme::FlyAway_Bird_Blue,   RescueBirdTheme::FlyAway_Bird_Green,
        RescueBirdTheme::FlyAway_Bird_Yellow, RescueBirdTheme::FlyAway_Bird_Purple,
        RescueBirdTheme::FlyAway_Bird_Red};
    std::vector<EnemyTheme> dragonOrder{EnemyTheme::Random,       EnemyTheme::Minion_First, EnemyTheme::Minion_Second,
                                        EnemyTheme::Minion_Third, EnemyTheme::MiniBoss,     EnemyTheme::Boss};
    std::vector<Animals> animalsOrder{Animals::Bg_Creature_2, Animals::Bg_Creature_1, Animals::Bg_Creature_3,
                                      Animals::Bg_Creature_4};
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
