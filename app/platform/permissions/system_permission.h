/*
 * Lists the permissions the app asks for, with a text name for each.
 */
#pragma once

#include "core/values/enum_names.h"

// The permissions the app asks the system for.
enum class SystemPermission { camera, contacts, calendarWriteOnly, calendarFullAccess, notification };

// These names form the configuration key "permission_<name>", so renaming one changes which key is
// read.
inline constexpr EnumNames<SystemPermission, 5> systemPermissionNames{{{
    {SystemPermission::camera, "camera"},
    {SystemPermission::contacts, "contacts"},
    {SystemPermission::calendarWriteOnly, "calendarWriteOnly"},
    {SystemPermission::calendarFullAccess, "calendarFullAccess"},
    {SystemPermission::notification, "notification"},
}}};
