// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a replaced file keeps besides its bytes: the POSIX ACL and the other extended attributes,
// read from the original and set on the copy that takes its place.

#include <sys/types.h>

#include <filesystem>

namespace orvaline {

// The mode a copy of the original may start with: st_mode, except that when the original holds an
// ACL, whose mask sits in the group bits, the group bits come from the owning-group entry (within
// the mask), so that a copy whose ACL cannot be set is never more open than the original.
// source is a descriptor of the original, or -1 to read it through chemin_source.
mode_t mode_sans_acl(int source, const std::filesystem::path& chemin_source, mode_t st_mode);

// Copies every extended attribute of the original onto the descriptor copie: the access ACL
// ("system.posix_acl_access", which also sets the copy's group bits to its mask) and the others
// (user.*, security.* where permitted). Best effort, like the owner: an attribute the system
// refuses is left out. source as above.
void copier_attributs(int source, const std::filesystem::path& chemin_source, int copie);

}  // namespace orvaline
