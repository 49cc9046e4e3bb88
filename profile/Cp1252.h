// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Remarks are windows-1252 bytes in the files and in memory; the window system speaks UTF-8.

#include <string>
#include <string_view>

namespace orvaline {

// windows-1252 bytes to UTF-8; the five unassigned bytes become U+FFFD.
std::string cp1252_vers_utf8(std::string_view octets);

// UTF-8 to windows-1252; characters without a windows-1252 byte, and invalid sequences, become "?".
std::string utf8_vers_cp1252(std::string_view utf8);

// A remark typed by the operator (UTF-8), made safe to store: tabs, CR, LF and other control
// characters become spaces (they would break the point line), characters outside windows-1252
// become "?", leading and trailing blanks are dropped (the reader drops them too) and the result
// is cut to the 149 bytes of a remark. Returns windows-1252 bytes.
std::string nettoyer_remarque(std::string_view utf8);

}  // namespace orvaline
