// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Message.h"

#include "profile/Texte_message.h"

namespace orvaline {

// Both functions word a message through the shared table, with source_francaise giving the French
// source text.
std::string texte_francais(const Message& m) { return rediger_message(m, source_francaise); }

std::string cause_francaise(const Message& m) { return rediger_cause(m, source_francaise); }

}  // namespace orvaline
