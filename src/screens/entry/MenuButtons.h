#pragma once

#include "platform/Geometry.h"

/// The menu bar's buttons and places, which the guide's copies share.
namespace MenuButtons {

inline constexpr const char* kCampaign = "menu.menubtn1";
inline constexpr const char* kImprove = "menu.menubtn2";
inline constexpr const char* kTeam = "menu.menubtn3";
inline constexpr const char* kStore = "menu.menubtn4";
inline constexpr const char* kPalace = "menu.menubtn5";
inline constexpr const char* kGuild = "menu.menubtn6";
inline constexpr const char* kMarket = "menu.menubtn7";
inline constexpr const char* kInfo = "menu.menubtn8";

inline constexpr Point kCampaignPlace{5, 480}, kImprovePlace{820, 480};

/// The row between them closes up around the buttons that are still locked.
constexpr Point rowPlace(int slot) {
    return {150 + 109.0 * slot, 515};
}

}  // namespace MenuButtons
