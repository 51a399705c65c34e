#pragma once

#include "foundation/ui/buttons/QelButtonBase.h"
#include "foundation/utility/QelPivot.h"
#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Curve.h"
#include "presentation/themes/ThemePaging.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class CostumeBtn;
class Image;
struct Material;
class PlaneTweener;
class QelText;
class RandomCharacterThemeDisplay;
class Skeleton;
class TabButton;

/// The theme screen: the characters, the rescued birds, the enemies and the background animals, one at a time under
/// four tabs, each with the level from which it comes. The player chooses a character (and its costume) or an enemy
/// here. Characters are shown on the screen's own figure; the others by the gallery, `CharactersUI`.
class ThemeUI : public Component {
public:
    MEMBER_ENUM(TabType, NONE, CHARACTER, BABY_BIRD, DRAGON, ANIMALS);

    /// One sprite for each playable character.
    struct CharacterLockedIcons {
        Sprite plrCharacter_1, plrCharacter_2, plrCharacter_3, plrCharacter_4, plrCharacter_5, plrCharacter_6,
            plrCharacter_7, plrCharacter_8;
        FIELDS(plrCharacter_1, plrCharacter_2, plrCharacter_3, plrCharacter_4, plrCharacter_5, plrCharacter_6,
               plrCharacter_7, plrCharacter_8)
    };
    /// The second costume: only the first character has one.
    struct SecondCostumeIcons {
        Sprite plrCharacter_1;
        FIELDS(plrCharacter_1)
    };

    Ref<PlaneTweener> themePlane;
    Ref<QelText> titleTxt, nameText, lockDesc;
    Ref<SceneObject> lockObj, selectObj, selectedObj, purchaseObj;
    /// Never written here.
    MaybeRef<QelText> PurchaseText;
    /// The locked portrait, and the coloured one over it that fills from the foot as the player nears the level.
    Ref<Image> lockedImg, unlockImg;
    Curve unlockFillCurve = Curve::FromEase(Ease::Linear);
    Ref<SceneObject> shadow;
    CharacterLockedIcons characterLockedIcon, characterUnlockedIcon;
    SecondCostumeIcons secondCostumeSprite;
    std::vector<Ref<CostumeBtn>> costumeBtns;
    /// Found among the children when left empty.
    std::vector<Ref<TabButton>> tabButtons;
    QelPivot qelPivot = QelPivot::None;
    /// Its parent is shown and hidden with it.
    Ref<Skeleton> skeletonGraphicsAnim;
    Ref<RandomCharacterThemeDisplay> randomChar;
    std::vector<CharacterTheme> characterOrder{CharacterTheme::PlrCharacter_1, CharacterTheme::PlrCharacter_2,
                                               CharacterTheme::PlrCharacter_3, CharacterTheme::PlrCharacter_4,
                                               CharacterTheme::PlrCharacter_5, CharacterTheme::PlrCharacter_6,
                                               CharacterTheme::PlrCharacter_7};
    std::vector<RescueBirdTheme> babyBirdOrder = ThemePaging::BABY_BIRD_ORDER;
    std::vector<EnemyTheme> dragonOrder = ThemePaging::DRAGON_ORDER;
    std::vector<Animals> animalsOrder = ThemePaging::ANIMALS_ORDER;
    FIELDS(themePlane, titleTxt, nameText, lockDesc, lockObj, selectObj, selectedObj, purchaseObj, PurchaseText,
           lockedImg, unlockImg, unlockFillCurve, shadow, characterLockedIcon, characterUnlockedIcon,
           secondCostumeSprite, costumeBtns, tabButtons, qelPivot, skeletonGraphicsAnim, randomChar, characterOrder,
           babyBirdOrder, dragonOrder, animalsOrder)

    // Runtime
    int costumeIndex = 0;
    TabType selectedTab = TabType::NONE;
    int index = 0;
    float unlockFloatValue = 0;

    void Show();
    void ShowTheme(TabType tab);
    void TabClicked(TabType tab);
    static std::string GetName(TabType tab);
    /// The title of a tab, which the compact gallery shares; none for a tab that has no page.
    static std::optional<std::string> TabTitle(TabType tab);
    void Next();
    void Prev();
    void ShowItem();
    void ShowItemClose();
    void Set(CharacterTheme character);
    void Set(RescueBirdTheme bird);
    void Set(EnemyTheme enemy);
    void Set(Animals animal);
    void SetUnlockedCharacter(CharacterTheme character, bool showTween);
    Sprite GetSprite(CharacterTheme character, bool locked) const;
    Sprite GetSecondCostumeSprite(CharacterTheme character) const;
    static int GetPrevCharacterLevel(CharacterTheme character);
    void SelectClicked();
    void ResetCostumeBtns();
    void UnlockPremiumCharacter() { Set(CharacterTheme::PlrCharacter_8); }
    static std::string GetPremiumCharacterPrice(CharacterTheme character);
    void PurchaseCharacterZir();
    void Close();
    ACTIONS(Next, Prev, SelectClicked, PurchaseCharacterZir, Close)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ThemePaging::EntryMarks Marks() const;
    /// The material of `unlockImg`, whose `fill` shows how near the character is.
    Material& unlockImgMat() const;
    void ShowCharacterFill(CharacterTheme character);
    void ShowCostumes(CharacterTheme character);
    void NoteTotalStars() {}
};

/// One costume of the character on show. Tapping it dresses the character; for the chosen one that is stored at once.
class CostumeBtn : public QelButtonBase {
public:
    Ref<ThemeUI> themeUI;
    Ref<SceneObject> selectedObj, tick;
    Ref<Image> icon;
    int costumeIndex = 0;
    CharacterTheme theme = CharacterTheme::None;
    FIELDS(themeUI, selectedObj, tick, icon, costumeIndex, theme)

    void SetUpBtn(int index, CharacterTheme character, Sprite sprite);
    void Reset();
    void OnClick() override;
};

/// A tab of the theme screen. The chosen one is drawn larger and on top of the others.
class TabButton : public QelButtonBase {
public:
    static constexpr Vec2 SELECTED_SIZE{200, 150};
    static constexpr Vec2 UNSELECTED_SIZE{175, 130};

    ThemeUI::TabType me = ThemeUI::TabType::NONE;
    Ref<ThemeUI> manager;
    Sprite selected, unselected;
    FIELDS(me, manager, selected, unselected)

    void OnClick() override;
    void TabValueChanged(ThemeUI::TabType tab);

private:
    void OnCreate() override;

    Ref<Image> img;
};

} // namespace zorbel
