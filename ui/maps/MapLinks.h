#pragma once
// The screens and widgets the level-select maps open that live elsewhere in the game, built
// by their own classes.

#include "engine/ui/Widget.h"
#include "ui/base/BaseLayer.h"
#include "ui/dialogs/CallbackDialogLayer.h"

#include <string>

// HomeLayer: the home screen.
sk::RefPtr<BaseLayer> createHomeScreen();
// GameConfirmLayer: the pre-game screen for LevelManager's current level.
sk::RefPtr<BaseLayer> createPreGameScreen();
// RoleDialogLayer, PetStoreDialogLayer, AchievementDialogLayer over `owner`.
sk::RefPtr<BaseDialogLayer> createRoleScreen(BaseLayer* owner, DialogCallback coinsChanged);
sk::RefPtr<BaseDialogLayer> createPetScreen(BaseLayer* owner, DialogCallback coinsChanged);
sk::RefPtr<BaseDialogLayer> createAchievementScreen(BaseLayer* owner);
// CustomParticleWidget playing `plistFile`.
sk::RefPtr<sk::Widget> createParticleWidget(const std::string& plistFile);
