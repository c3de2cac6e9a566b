#pragma once

#include <cmath>
#include <string>

namespace game {

/// Money is kept in float dollars, but compared and shown in whole cents.
inline long long Cents(float dollars) { return std::llround(double(dollars) * 100); }

/// Two decimals and no sign of currency: "7.50". Never "-0.00".
std::string MoneyText(float dollars);

/// A stock counter: "08 / 20".
std::string CountText(int amount, int most);

}  // namespace game
