#pragma once
// The sheet of enemies and boss shots: the level pack's redrawn one once the
// pack is installed (and holds it) and the second map is open, otherwise the
// installed one.

#include <string>

// "enemy_bullet/enemy_bullet" or "enemy_bullet_new/enemy_bullet_new"; add ".plist" or ".png".
std::string enemySheetStem();
