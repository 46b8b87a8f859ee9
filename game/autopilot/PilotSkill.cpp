/*
 * Turns a skill name into its preset; the match is exact and case-sensitive.
 */
#include "game/autopilot/PilotSkill.h"

std::optional<PilotSkill> PilotSkill::named(std::string_view name)
{
    if (name == "pilot") return PilotSkill {};
    if (name == "weak") return PilotSkill { 9, 12 };
    return std::nullopt;
}
