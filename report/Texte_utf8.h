// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text of unknown encoding (a file name is bytes) made valid UTF-8 for the JSON and CSV reports.

#include <string>
#include <string_view>

namespace orvaline {

// s with every byte that does not belong to a well-formed UTF-8 sequence (a stray continuation
// byte, a cut sequence, an overlong form, a surrogate, a code point past U+10FFFF) replaced by
// U+FFFD; valid text is returned as it is.
std::string utf8_valide(std::string_view s);

}  // namespace orvaline
