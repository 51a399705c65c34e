#pragma once

#include "foundation/AnalyticsNames.h"

namespace zorbel::Constants {

inline constexpr float EPSILON = 0.001f;
/// The part of a price that the store passes on.
inline constexpr double REV_SHARE = 0.845;

/// The build indices of the scenes, and what kind of scene the active one is.
namespace Levels {
inline constexpr int PRELOADER = 0;
inline constexpr int UILOADER = 1;
inline constexpr int UILOADERPOPUP = 2;
inline constexpr int MENU = 3;
inline constexpr int MAP = 4;
inline constexpr int GAME = 5;
inline constexpr int CHRISTMAS_MENU = 6;
inline constexpr int NEVERLAND_GAME = 7;
inline constexpr int VIDEO_SCENE = 8;
inline constexpr int RAID = 33;

bool IsMenu();
bool IsMap();
bool IsGame();
constexpr int MenuScene() {
    return MENU;
}
} // namespace Levels

namespace RefreshConstants {
inline constexpr int FIRECONFIG_REFRESH_AFTER = 2;
inline constexpr int TOURNEY_REFRESH_AFTER = 4;
inline constexpr int LINK_FRIEND_REFRESH_AFTER = 10;
inline constexpr int DYNAMIC_LINK_CREATION = 15;
} // namespace RefreshConstants

namespace ShowAdReq {
inline constexpr const char* SHOW_ADS = "RequestShowAds";
inline constexpr const char* PURCHASE = "Purchase";
} // namespace ShowAdReq

} // namespace zorbel::Constants
