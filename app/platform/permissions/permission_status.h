/*
 * Lists the permission states, with the text name of each, which the configuration uses to set a
 * state.
 */
#pragma once

#include "core/values/enum_names.h"

// A permission's state as the system reports it.
enum class PermissionStatus { granted, limited, denied, restricted, permanentlyDenied, provisional };

// The count 6 matches the six enumerators; a new state needs both a higher count and its own
// entry.
inline constexpr EnumNames<PermissionStatus, 6> permissionStatusNames{{{
    {PermissionStatus::granted, "granted"},
    {PermissionStatus::limited, "limited"},
    {PermissionStatus::denied, "denied"},
    {PermissionStatus::restricted, "restricted"},
    {PermissionStatus::permanentlyDenied, "permanentlyDenied"},
    {PermissionStatus::provisional, "provisional"},
}}};
