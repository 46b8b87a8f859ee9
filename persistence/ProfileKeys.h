/*
 * Names the stored profile fields, as single suffixes and as the table kAll that expandSaveKeys
 * turns into full keys. The suffix text is part of what gets hashed into the stored key, so
 * changing even one character, odd spellings included, makes values already saved under the old
 * text unreachable. A suffix added here also needs an entry in kAll, or the ownership check in
 * ProfileOwner.cpp will not look for it.
 */
#pragma once
// Save key suffixes of the player profile (see SaveKey.h for how keys are built).

#include "persistence/SaveKey.h"

namespace ProfileKeys {

inline constexpr const char* kItemInvincibleCount = "_ITEM_INVINCIBLE_COUNT";
inline constexpr const char* kItemBoomCount = "_ITEM_BOOM_COUNT";
inline constexpr const char* kCoinCount = "_COIN_COUNT";
// Filled in by the numbered saveKey overload: level 3 gives "_LEVEL_3_STAR_COUNT" after the device
// id. The upper bound in kAll matches GameManager::kSavedLevelCount.
inline constexpr const char* kLevelStarCount = "_LEVEL_%d_STAR_COUNT"; // levels 1-42
inline constexpr const char* kHighScore = "_HIGH_SCORE";
inline constexpr const char* kTotalKill = "_TOTAL_KILL";
inline constexpr const char* kFarthestDistance = "_FARTHEST_DISTANCE";
inline constexpr const char* kGotPetReward = "_GOT_PET_REWARD";
inline constexpr const char* kGotKuangbaoReward = "_GOT_KUANGBAO_REWARD";
inline constexpr const char* kGotCoinReward = "_GOT_COIN_REWARD_%d"; // 1-7
inline constexpr const char* kGotInvincibleReward = "_GOT_INVINCIBLE_REWARD_%d"; // 1-8
inline constexpr const char* kLoginCount = "_LOGIN_COUNT";
inline constexpr const char* kFirstLoginTime = "_FIRST_LOGIN_TIME";
inline constexpr const char* kLastLoginTime = "_LAST_LOGIN_TIME";
inline constexpr const char* kSelectGuide = "_SELECT_GUIDE";
inline constexpr const char* kComfirmGuide = "_COMFIRM_GUIDE";
inline constexpr const char* kPetStoreGuide = "_PETSTORE_GUIDE";
inline constexpr const char* kStoryTransitionShown = "_STORY_TRANSITION_SHOWN";

// All of them, with the numbers each "%d" takes (save inspection).
inline constexpr SaveKeySuffix kAll[] = {
    { kItemInvincibleCount },
    { kItemBoomCount },
    { kCoinCount },
    { kLevelStarCount, 1, 42 },
    { kHighScore },
    { kTotalKill },
    { kFarthestDistance },
    { kGotPetReward },
    { kGotKuangbaoReward },
    { kGotCoinReward, 1, 7 },
    { kGotInvincibleReward, 1, 8 },
    { kLoginCount },
    { kFirstLoginTime },
    { kLastLoginTime },
    { kSelectGuide },
    { kComfirmGuide },
    { kPetStoreGuide },
    { kStoryTransitionShown },
};

} // namespace ProfileKeys
