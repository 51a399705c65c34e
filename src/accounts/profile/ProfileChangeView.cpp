/*
 * Dresses the player's card and opens the avatar chooser with the id now in use. The selection
 * methods share CachedAvtaarView, which stands for the current choice: CreateCachedItem makes a
 * bare cell that holds just the stored id, and SetSelection later puts a real cell in its place.
 * Until one of these has run, CheckSelection has nothing to compare with and leaves a cell
 * unselected. A picked avatar is also written into the tourney record when there is one.
 */
#include "accounts/profile/ProfileChangeView.h"

#include "accounts/profile/AvtaarView.h"
#include "accounts/profile/PlayerPresentation.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/ui/Image.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/PopupCanvas.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyPopUpManager.h"

namespace zorbel {
namespace {

constexpr Color PREMIUM_TINT{1, 1, 0, 1};

// Points into the manager's own data, so a write through it changes the record itself. Null while
// there is no tourney data, which callers must check.
NewTourney::NewTourneyData* TourneyRecord() {
    const auto tourney = NewTourneyManager::Instance();
    return tourney->TourneyEventData ? &*tourney->TourneyEventData : nullptr;
}

} // namespace

COMPONENT(ProfileChangeView);

void ProfileChangeView::Initialize() {
    // The look is settled on the first call; later calls leave it alone even if the golden state
    // has changed since.
    if (isInitialized)
        return;
    isInitialized = true;
    if (!ProfileFrameImage)
        return;
    // Golden goes first and returns, so a golden frame is never tinted.
    if (PlayerPresentation::IsGolden()) {
        ProfileFrameImage->sprite = ProfileGoldenFrame;
        return;
    }
    ProfileFrameImage->sprite = ProfileWhiteFrame;
    // The tint and the shine go together: without a shine object the white frame keeps its own
    // colour.
    if (PremiumShine && LocalAnalytics::Instance()->GetDollarsInAppPurchase() > 0) {
        ProfileFrameImage->color = PREMIUM_TINT;
        PremiumShine->SetActive(true);
    }
}

void ProfileChangeView::OnPlayerAvtarEditClick() {
    const auto& setting = QelSetting::Instance()->userSetting;
    // Animated and plain avatars have separate ids in the settings, so the chooser gets the one
    // that matches what is available.
    const int shown =
        ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl() ? setting.AnimatedAvtaarId : setting.AvtaarId;
    const Ref<SceneObject> parent =
        TourneyPopUpManager::HasInstance() ? TourneyPopUpManager::Instance()->AvtaarSelectionPopUpParent : nullptr;
    PopupCanvas::Instance()->ShowAvtaarSelectionPopUp(shown, parent);
}

void ProfileChangeView::Show() {
    if (PopupContent)
        PopupContent->Owner().SetActive(true);
}

void ProfileChangeView::Hide() {
    if (PopupContent)
        PopupContent->Close();
}

void ProfileChangeView::CreateCachedItem() {
    const auto made = SceneObject::Create("CachedAvtaar", Owner());
    CachedAvtaarView = made->AddComponent<AvtaarView>();
    const NewTourney::NewTourneyData* record = TourneyRecord();
    CachedAvtaarView->Id = record ? record->MyData.avtaarId : 0;
}

void ProfileChangeView::OnAvtaarClick(const Ref<AvtaarView>& cell) {
    if (PlayerProfileImage && cell->Avtaar)
        PlayerProfileImage->sprite = cell->Avtaar->sprite;
    // Takes the cell's colour but forces alpha to 1, so the background is opaque whatever the
    // cell's own alpha is.
    if (PlayerProfileBGImage)
        PlayerProfileBGImage->color = Color(cell->BG_Color.r, cell->BG_Color.g, cell->BG_Color.b, 1);
    if (NewTourney::NewTourneyData* record = TourneyRecord())
        record->MyData.avtaarId = cell->Id;
    SetSelection(cell);
}

void ProfileChangeView::SetSelection(const Ref<AvtaarView>& cell) {
    // The old highlight goes off before the new one comes on. In the other order, choosing the
    // same cell twice would leave it dark.
    if (CachedAvtaarView && CachedAvtaarView->Selection)
        CachedAvtaarView->Selection->SetActive(false);
    CachedAvtaarView = cell;
    if (cell->Selection)
        cell->Selection->SetActive(true);
}

// Matches by id and not by object, so the bare cell from CreateCachedItem is replaced by the real
// cell with the same id.
void ProfileChangeView::CheckSelection(const Ref<AvtaarView>& cell) {
    if (CachedAvtaarView && cell->Id == CachedAvtaarView->Id)
        SetSelection(cell);
    else if (cell->Selection)
        cell->Selection->SetActive(false);
}

// Changes the id of the cached cell itself. No highlight moves until CheckSelection is run on the
// cells.
void ProfileChangeView::SetSelectionID(int id) {
    if (CachedAvtaarView)
        CachedAvtaarView->Id = id;
}

const ProfileChangeView::Avtaar* ProfileChangeView::GetAvtarFromId(int id) const {
    for (const Avtaar& avatar : PlayerProfileAvtaars)
        if (avatar.Id == id)
            return &avatar;
    // An unknown id falls back to the first avatar; null comes back only when the list is empty,
    // so callers still have to check.
    return PlayerProfileAvtaars.empty() ? nullptr : &PlayerProfileAvtaars.front();
}

} // namespace zorbel
