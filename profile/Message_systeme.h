// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own French wording for the causes of a failed read or write (errno), instead of the
// system's English text.

#include <string>

#include "profile/Message.h"

namespace orvaline {

// The cause an errno stands for; Cause::systeme for the uncommon ones.
Cause cause_systeme(int code);

// "fichier introuvable", "permission refusée", "disque plein", "support en lecture seule",
// "c'est un dossier", ...; an uncommon cause gives a generic phrase with its number.
std::string message_systeme(int code);

}  // namespace orvaline
