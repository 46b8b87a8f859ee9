#pragma once
// How the simulated player spends coins between runs, as the pre-game and pet screens
// allow: each purchase checks the coins against the price the screen shows, pays it and
// calls the manager as the screen's button does. The profile must be open (ProfileVisit).

#include <optional>
#include <string>
#include <string_view>

enum class Strategy {
    Balanced, // the role first whenever its next level is affordable, then pets
    PetsFirst, // adopt and level pets first, the role with what is left
    RoleOnly, // every coin into the role
    Cheapest, // whichever of the role's and the flying pets' next levels costs least
    Nothing, // never spends: shows where the content starts to ask for upgrades
};

std::optional<Strategy> strategyNamed(std::string_view name);
std::string strategyName(Strategy strategy);

// Buys until nothing is affordable any more without going below `reserve` coins.
// Returns the coins spent.
int spendCoins(Strategy strategy, int reserve);
