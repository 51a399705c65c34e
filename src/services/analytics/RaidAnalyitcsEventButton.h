#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// Reports each tap on a button of the village and raid screens. It sits beside the component that does the button's
/// work, and leaves the click sound and the lock to that one.
class RaidAnalyitcsEventButton : public QelButtonInteractable {
public:
    MEMBER_ENUM(RaidButton, RaidInfo, VillageLevel, FuelMeterBtn, Home, SnowMan, Pond, Farm, EndRaidOkayBtn,
                SelectGuard_1, SelectGuard_2);
    MEMBER_ENUM(SubCategory, RaidUI, LandmarkObj, BuildPopup);

    RaidButton mapButton = RaidButton::RaidInfo;
    SubCategory subCategory = SubCategory::RaidUI;
    FIELDS(mapButton, subCategory)

    void OnClick() override;
};

} // namespace zorbel
