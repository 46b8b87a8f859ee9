#pragma once
// A boss attacks by running its script: one endless loop of waits, moves,
// volleys and rush calls, fixed per boss type. The loops are tables of steps
// (BossScript.cpp) that one interpreter turns into the action the boss runs.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <span>

class GameBossDialogLayer;

// The volleys, in the slot order of the battle's pattern operations.
enum class BossVolley { V1, M1, V2, M2, A2, L4, R4, A4, C7 };

struct BossStep {
    enum class Kind { Wait, Move, Volley, Rush };
    Kind kind = Kind::Wait;
    float seconds = 0; // of a wait or a move
    sk::Vec2 to; // where a move ends
    BossVolley volley = BossVolley::V1;
};

struct BossScript {
    int bossType;
    int itemCount; // N: the boss drops N - 1 items
    bool changesForm; // opened as the changing boss battle
    std::span<const BossStep> steps;
};

// The script of a boss type; null for a type that has no battle.
const BossScript* findBossScript(int bossType);

// The script's steps repeated for ever, acting on `battle`: volleys and rush
// calls take no time, so the next step starts in the same frame. The battle
// must outlive the action (it does: the boss it runs on is its child).
sk::RefPtr<sk::Action> makeBossScriptAction(std::span<const BossStep> steps, GameBossDialogLayer& battle);
