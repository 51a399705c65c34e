#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class AnimatedAvtaarView;
class AvtaarView;
class Image;
class PlaneTweener;
class ScrollView;
class Skeleton;

/// The avatar chooser: a grid of every avatar, led by the season's animated one while the pass runs. The choice goes
/// into the user settings at once and is announced, so that every picture of the player follows it.
class AvtaarSelectionPopUp : public Component {
public:
    /// Raised after each choice.
    static inline Event<> OnAvtaarIdUpdate;

    Ref<AvtaarView> AvtaarViewReference;
    Ref<AnimatedAvtaarView> AnimatedAvtaarViewReference;
    Ref<SceneObject> Holder;
    Ref<ScrollView> scrollRect;
    /// The large previews of the two kinds.
    Ref<Image> profileImage;
    Ref<Skeleton> avtaarGraphic;
    FIELDS(AvtaarViewReference, AnimatedAvtaarViewReference, Holder, scrollRect, profileImage, avtaarGraphic)

    bool isInitialized = false;
    /// The mark of the chosen cell.
    Ref<SceneObject> selectedAvtaar;

    void Show(int savedAvtaarId);
    /// Builds the grid, once.
    void Initialize(int savedAvtaarId);
    void OnAvtaarClick(const Ref<AvtaarView>& cell);
    void OnAnimatedAvtaarClick(const Ref<AnimatedAvtaarView>& cell);
    void CheckSelection(const Ref<SceneObject>& mark) { selectedAvtaar = mark; }
    void SetSelection(const Ref<AvtaarView>& /*cell*/) {}
    void ClosePopUp();
    ACTIONS(ClosePopUp)

private:
    void AddAnimatedCell(int savedAvtaarId);
    void AddStaticCells(int savedAvtaarId);
    void ShowAnimatedPreview(int id);
    void Mark(const Ref<SceneObject>& mark);
};

/// The season's animated avatar in the chooser, and in the pass's purchase pop-up. Locked until the pass is bought.
class AnimatedAvtaarView : public Component {
public:
    Ref<Skeleton> avtaarGraphic;
    MaybeRef<AvtaarSelectionPopUp> selectionPopUp;
    Ref<SceneObject> lockObj;
    int Id = 0;
    Color BG_Color{1, 1, 1, 1};
    Ref<SceneObject> Selection;
    FIELDS(avtaarGraphic, selectionPopUp, lockObj, Id, BG_Color, Selection)

    static constexpr float TAP_ERROR_SECONDS = 4;

    void SetAnimatedIcon(int id);
    void OnAnimatedIconClick();
    ACTIONS(OnAnimatedIconClick)
};

} // namespace zorbel
