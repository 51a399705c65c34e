#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class AvtaarView;
class Image;
class PlaneTweener;

/// The player's card on the tourney page: its frame is golden while the pass runs and is bought, and tinted yellow
/// with a shine for a player who has bought something before. Its avatar opens the avatar chooser.
class ProfileChangeView : public Component {
public:
    struct Avtaar {
        zorbel::Sprite Sprite;
        zorbel::Color Color;
        int Id = 0;
        FIELDS(Sprite, Color, Id)
    };

    MaybeRef<PlaneTweener> PopupContent;
    MaybeRef<Image> PlayerProfileImage, PlayerProfileBGImage, ProfileFrameImage;
    Sprite ProfileWhiteFrame, ProfileGoldenFrame;
    MaybeRef<SceneObject> PremiumShine;
    std::vector<Avtaar> PlayerProfileAvtaars;
    FIELDS(PopupContent, PlayerProfileImage, PlayerProfileBGImage, ProfileFrameImage, ProfileWhiteFrame,
           ProfileGoldenFrame, PremiumShine, PlayerProfileAvtaars)

    bool isInitialized = false;
    MaybeRef<AvtaarView> CachedAvtaarView;

    void Initialize();
    void OnPlayerAvtarEditClick();
    void Show();
    void Hide();
    ACTIONS(OnPlayerAvtarEditClick, Show, Hide)

    // Choosing around a cached cell; no screen of the game uses them.
    void CreateCachedItem();
    void OnAvtaarClick(const Ref<AvtaarView>& cell);
    void SetSelection(const Ref<AvtaarView>& cell);
    void CheckSelection(const Ref<AvtaarView>& cell);
    void SetSelectionID(int id);
    const Avtaar* GetAvtarFromId(int id) const;
};

} // namespace zorbel
