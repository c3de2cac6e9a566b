/*
 * Builds the texts from whole cents, so -7.5 becomes -750 and then "-7.50", while -0.004 becomes
 * "0.00".
 */
#include "game/core/money.h"

#include <fmt/core.h>

namespace game {

std::string MoneyText(float dollars) {
    const long long cents = Cents(dollars);
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
}

std::string CountText(int amount, int most) { return fmt::format("{:02} / {:02}", amount, most); }

}  // namespace game
