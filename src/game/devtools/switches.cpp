/*
 * Turns the text of a --dev option into a function that sets one field of a DebugManager.
 * ParseDeveloperSwitch splits off the name and looks it up in three tables, for whole numbers,
 * seconds and flags, which map names to member pointers. Bad input throws std::invalid_argument
 * during parsing, so a setting that is returned holds a checked value and can be applied later.
 */
#include "game/devtools/switches.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include "game/core/debug_manager.h"

namespace game {
namespace {

// A numeric field with the least and the most it accepts, both limits included.
template <class T>
struct Number {
    T DebugManager::*Field;
    T Least, Most;
};

// A new flag needs a line here to be reachable by name. Names must differ across the three tables,
// since the numeric ones are searched first and would hide a flag.
const std::map<std::string_view, bool DebugManager::*> Flags{
    {"StartGameFromBeginning", &DebugManager::StartGameFromBeginning},
    {"ShowDebugMenuInEditor", &DebugManager::ShowDebugMenuInEditor},
    {"ShowAdsInEditor", &DebugManager::ShowAdsInEditor},
    {"MuteRadio", &DebugManager::MuteRadio},
    {"ForceDayNumber", &DebugManager::ForceDayNumber},
    {"ForceLevel", &DebugManager::ForceLevel},
    {"AlwaysSkipTutorial", &DebugManager::AlwaysSkipTutorial},
    {"DontSaveData", &DebugManager::DontSaveData},
    {"FastCooking", &DebugManager::FastCooking},
    {"InstantFillCup", &DebugManager::InstantFillCup},
    {"SkipCashRegister", &DebugManager::SkipCashRegister},
    {"AutoConfirmCorrectOrder", &DebugManager::AutoConfirmCorrectOrder},
    {"AutoGiveCorrectChangeOnConfirmOrder", &DebugManager::AutoGiveCorrectChangeOnConfirmOrder},
    {"ForceCardPayment", &DebugManager::ForceCardPayment},
    {"ForceDollarBillPayment", &DebugManager::ForceDollarBillPayment},
    {"ForceCustomSpawnTiming", &DebugManager::ForceCustomSpawnTiming},
    {"FastSpeedCustomers", &DebugManager::FastSpeedCustomers},
    {"FastEatingCustomers", &DebugManager::FastEatingCustomers},
    {"TeleportingCustomers", &DebugManager::TeleportingCustomers},
    {"MuteCustomers", &DebugManager::MuteCustomers},
    {"CustomerAcceptAnyOrder", &DebugManager::CustomerAcceptAnyOrder},
    {"UseDebug_ListCustomerOrdersForTheDay", &DebugManager::UseDebug_ListCustomerOrdersForTheDay},
    {"UseDebugOrder_OnlyThisDay", &DebugManager::UseDebugOrder_OnlyThisDay},
    {"UseFastDelivery", &DebugManager::UseFastDelivery},
    {"DeliverOnStartGame", &DebugManager::DeliverOnStartGame},
    {"DeliveryDropInFrontOfPlayer", &DebugManager::DeliveryDropInFrontOfPlayer},
};

const std::map<std::string_view, Number<int>> Counts{
    {"Debug_CustomDayNumber", {&DebugManager::Debug_CustomDayNumber, 1, 9999}},
    {"Debug_CustomLevel", {&DebugManager::Debug_CustomLevel, 1, 9999}},
    {"OnlyDayDebugOrder", {&DebugManager::OnlyDayDebugOrder, 0, 9999}},
};

const std::map<std::string_view, Number<float>> Durations{
    {"CustomerSpawningTimerMin", {&DebugManager::CustomerSpawningTimerMin, 0, 3600}},
    {"CustomerSpawningTimerMax", {&DebugManager::CustomerSpawningTimerMax, 0, 3600}},
    {"CustomFastDeliveryTime", {&DebugManager::CustomFastDeliveryTime, 0.1f, 3600}},
};

template <class T>
DeveloperSetting Setting(T DebugManager::*field, T value) {
    // Captures the member pointer and the value by copy, so the result does not depend on the
    // option's text staying alive.
    return [=](DebugManager& debug) { debug.*field = value; };
}

template <class T>
DeveloperSetting ParseNumber(std::string_view name, std::string_view text, const Number<T>& number) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over is refused, so "12x" fails, and so does "2.5" for a whole number. The range
    // test is written as a negation because NaN fails both comparisons and is thereby refused too.
    if (error != std::errc() || stop != end || !(value >= number.Least && value <= number.Most)) {
        throw std::invalid_argument(fmt::format("--dev {} takes a {} from {} to {}", name,
                                                std::is_integral_v<T> ? "whole number" : "number of seconds",
                                                number.Least, number.Most));
    }
    return Setting(number.Field, value);
}

}  // namespace

DeveloperSetting ParseDeveloperSwitch(std::string_view text) {
    // Without an equals sign, find gives npos and the name is the whole text, which stands for
    // "true". "MuteRadio=false" splits into "MuteRadio" and "false".
    const std::string_view name = text.substr(0, text.find('='));
    const std::string_view value = name == text ? "true" : text.substr(name.size() + 1);
    // A number given without a value arrives here as "true", fails to parse and gets the message
    // that states its range.
    if (Counts.contains(name)) return ParseNumber(name, value, Counts.at(name));
    if (Durations.contains(name)) return ParseNumber(name, value, Durations.at(name));
    if (!Flags.contains(name)) throw std::invalid_argument(fmt::format("--dev has no switch \"{}\"", name));
    // Only these two exact words pass; "MuteRadio=" with nothing after the sign is refused, as is
    // "MuteRadio=1".
    if (value != "true" && value != "false") {
        throw std::invalid_argument(fmt::format("--dev {} is true or false", name));
    }
    return Setting(Flags.at(name), value == "true");
}

}  // namespace game
