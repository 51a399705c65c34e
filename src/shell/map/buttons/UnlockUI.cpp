/*
 * Shows a pop-up that presents a creature, theme or boost, either as unlocked or as still to come
 * at a later level. The Unlock methods choose the picture and ask ComesAt whether the item is
 * locked; the texts are set from the answer, and Show then switches between skeleton and boost
 * picture, opens the panel and may schedule Close. The panel is reused, so each call has to set
 * whatever an earlier item may have changed.
 */
#include "shell/map/buttons/UnlockUI.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/G2UText.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "play/boosts/BoostDisplays.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/characters/gallery/CharactersUI.h"

namespace zorbel {

COMPONENT(UnlockUI);

using Extensions::GetDescription;
using Extensions::GetName;

namespace {

/// The level at which an item comes, while it is still locked.
template <class Item>
std::optional<int> ComesAt(Item item, const UnlockTable<Item>& table) {
    // An empty result stands for an unlocked item, which the callers take as the sign to play the
    // unlock clip and leave out the level text.
    return UnlockManager::IsUnlocked(item) ? std::nullopt : table.LevelOf(item);
}

std::string MeetMeAt(int level) {
    return TextStrings::GetFmt(TextId::ID_MEET_AT_LEVEL, level);
}

template <class Item>
SkeletonData RigOf(Item item) {
    return SkeletonDataLoader::Instance()->GetSkeletonData(item);
}

} // namespace

void UnlockUI::OnCreate() {
    QelSingletonSafe::OnCreate();
    boostItem = GetComponentInChildren<BoostItem>(Search::All);
}

// An automatic closing that is still waiting would otherwise run on a pop-up that is already
// disabled.
void UnlockUI::OnDisable() {
    Tween::CancelAll(this);
}

// The caller's pivot is not used: None makes Show leave the panel's pivot as it was last set.
void UnlockUI::UnlockAnimal(Animals animal, QelPivot /*pivot*/, bool autoHide) {
    SetSkeletonObject(Vec3(bgAnimalScale), RigOf(animal), true);
    ShowCreature(GetName(animal), ComesAt(animal, UnlockManager::animalUnlockMap), QelPivot::None, autoHide);
}

void UnlockUI::UnlockCharacterTheme(CharacterTheme theme, QelPivot pivot, bool autoHide) {
    SetSkeletonObject(Vec3(playableCharacterScale), RigOf(theme), false);
    ShowCreature(GetName(theme), ComesAt(theme, UnlockManager::characterThemeUnlockMap), pivot, autoHide);
}

void UnlockUI::UnlockDragonTheme(EnemyTheme theme, QelPivot /*pivot*/, bool autoHide) {
    SetEnemyPicture(theme);
    ShowCreature(GetName(theme), ComesAt(theme, UnlockManager::dragonThemeUnlockMap), QelPivot::None, autoHide);
}

void UnlockUI::UnlockBabyBirdTheme(RescueBirdTheme theme, QelPivot /*pivot*/, bool autoHide) {
    SetSkeletonObject(Vec3(rescuedAnimalScale), RigOf(theme), true);
    ShowCreature(GetName(theme), ComesAt(theme, UnlockManager::babyBirdThemeUnlockMap), QelPivot::None, autoHide);
}

void UnlockUI::UnlockBoost(BoostType boost, QelPivot pivot, bool autoHide) {
    // A locked boost is described by the level at which it comes, an unlocked one by its own
    // description.
    const auto comesAt = ComesAt(boost, UnlockManager::boostUnlockMap);
    SetTexts(GetName(boost), comesAt ? MeetMeAt(*comesAt) : GetDescription(boost));
    // The picture is chosen when the item is enabled.
    boostItem->Owner().SetActive(false);
    boostItem->me = boost;
    Show({}, pivot, true, autoHide, !comesAt);
}

// A meeting is not an unlock, so no clip is played, and no automatic closing is scheduled whatever
// the caller passes.
void UnlockUI::ShowDragonMeet(EnemyTheme theme, const std::string& title, const std::string& desc, QelPivot pivot,
                              bool /*autoHide*/) {
    SetEnemyPicture(theme);
    SetTexts(title, desc);
    Show({}, pivot, false, false, false);
}

void UnlockUI::SetTexts(const std::string& title, const std::string& description) {
    titleText->autoSetText = false;
    titleText->Set(title);
    descriptionText->Set(description);
}

// A locked creature has its name as the title and its level below. An unlocked one gets the
// label's own title back and its name below; autoSetText is turned on again for this, since an
// earlier SetTexts may have cleared it.
void UnlockUI::ShowCreature(const std::string& name, std::optional<int> comesAt, QelPivot pivot, bool autoHide) {
    if (comesAt) {
        SetTexts(name, MeetMeAt(*comesAt));
    } else {
        titleText->autoSetText = true;
        titleText->Refresh();
        descriptionText->Set(name);
    }
    Show({}, pivot, false, autoHide, !comesAt);
}

void UnlockUI::SetEnemyPicture(EnemyTheme theme) {
    const float scale = theme == EnemyTheme::Boss       ? bossScale
                        : theme == EnemyTheme::MiniBoss ? minibossScale
                                                        : minionScale;
    // The negative x scale mirrors the enemy: a scale of 2 gives (-2, 2, 1).
    SetSkeletonObject({-scale, scale, 1}, RigOf(theme), false);
}

void UnlockUI::SetSkeletonObject(Vec3 scale, const SkeletonData& skeletonDataAsset, bool showShadow) {
    shadowObj->SetActive(showShadow);
    graphicsSkeletonAnim->Owner().SetLocalScale(scale);
    graphicsSkeletonAnim->SetData(skeletonDataAsset);
    if (skeletonDataAsset)
        graphicsSkeletonAnim->SetAnimation("Idle", true);
}

void UnlockUI::Show(Action onShow, QelPivot pivot, bool isBoost, bool autoHide, bool playUnlockClip) {
    // The closing that an earlier item was due must not cut this one short.
    Tween::CancelAll(this);
    // Just one of the two pictures is on at a time. For a boost, this activation is what makes the
    // item pick up the type that UnlockBoost has set.
    boostItem->Owner().SetActive(isBoost);
    skeletonParentObject->SetActive(!isBoost);
    myRect->Owner().SetActive(true);
    if (pivot != QelPivot::None)
        myRect->SetPivot(QelExtensions::ToVector2(pivot));
    myTweener->Show(std::move(onShow));
    // The delay belongs to this object, so the CancelAll in Show, Close and OnDisable can drop it.
    if (autoHide)
        Tween::Delay(this, MAX_LIFE, [this] { Close(); }).SetRealTime();
    if (playUnlockClip)
        qelAudioSource->Play();
}

void UnlockUI::Close() {
    // Closing early must drop the pending automatic closing, or Close would run a second time.
    Tween::CancelAll(this);
    if (CharactersUI::HasInstance())
        CharactersUI::Instance()->CloseAll();
    // The skeleton is hidden in the tweener's callback rather than here, so that the picture does
    // not vanish from a panel still in view.
    myTweener->Close([this] { skeletonParentObject->SetActive(false); });
}

} // namespace zorbel
