#pragma once
// The roles: their properties at the player's level for each, ownership and
// the selected role, kept in the save store under device-id keys.

#include "content/RoleProperty.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>

class RoleManager : public sk::Ref {
public:
    static RoleManager* sharedRoleManager();
    // Saves the selection and the levels, then drops the singleton.
    static void purgeRoleManager();

    bool init();
    // Reads levels, selection and ownership; the selected role is always owned.
    void reloadRoleProperty();
    // Writes the selection and the four levels, then flushes.
    void saveRoleProperty();

    RoleType getCurrentRoleType() const { return currentRoleType; }
    void setCurrentRoleType(RoleType type);
    RoleProperty getCurrentRoleProperty() const { return roles[currentRoleType]; }
    // An unknown type answers for the lady.
    RoleProperty getRoleProperty(RoleType type) const;
    // Browsing for the role screen, wrapping around the four roles.
    RoleProperty getNextRoleProperty();
    RoleProperty getPreviousRoleProperty();

    // An unknown type answers for the lady.
    int getRoleLevel(RoleType type) const;
    // Raises the role to `level`; a level not above the current one, above 60
    // or an unknown type is ignored.
    void setRoleLevel(RoleType type, int level);
    // One level up, reported to the platform and, every tenth level, as an achievement step.
    void upgradeRoleLevel(RoleType type);
    void setRoleTypeGot(RoleType type);
    int getRoleTypeGotCount() const;

private:
    void applyLevel(RoleType type);

    std::string deviceID;
    RoleType currentRoleType = ROLE_LADY;
    std::array<RoleProperty, ROLE_COUNT> roles {};
    std::array<int, ROLE_COUNT> levels { 1, 1, 1, 1 };
    int browseIndex = 0;
};
