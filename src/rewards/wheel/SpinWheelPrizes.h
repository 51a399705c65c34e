#pragma once

#include "gamedata/inventory/GiftType.h"

#include <array>

namespace zorbel {

/// The eight sections of the spin wheel, in the order of the wheel's art, and the price of each spin bought.
namespace SpinWheelPrizes {

inline constexpr std::array<GiftType, 8> SECTIONS{GiftType::GEMS, GiftType::JACKPOT, GiftType::FIREBALL,
                                                  GiftType::BOMB, GiftType::ARROW,   GiftType::SNAKE,
                                                  GiftType::LIFE, GiftType::COLORFUL};
/// Section 0 with an error for a kind that the wheel does not have.
int GetSection(GiftType kind);
/// Coins with an error for a section outside the wheel.
GiftType GetPrize(int section);
/// The price of the next spin (`AppConfig::SPIN_WHEEL_COST` by the spins bought since the last free one; the last
/// price holds from then on), and the index kept for it.
int GetSpinPrice(int& buyIndex, float configAdjustFactor = 1);

} // namespace SpinWheelPrizes
} // namespace zorbel
