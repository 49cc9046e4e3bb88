// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one wording of the profile layer's messages (Message.h): each code's French source text,
// marked for Qt's lupdate, with its arguments put in, in the language a translating function
// gives. The window and --print-pdf translate through Qt; --report through the function main gives.

#include <functional>
#include <string>

#include "profile/Message.h"

// Marks a French source text for translation in a context, as Qt's QT_TRANSLATE_NOOP does; it is
// the text itself. lupdate gathers it when run with -tr-function-alias
// QT_TRANSLATE_NOOP+=ORVALINE_TRADUIRE_NOOP (the target traductions_maj).
#define ORVALINE_TRADUIRE_NOOP(contexte, source) source

namespace orvaline {

// The text to show for a French source text of a context ("%1", "%2"... kept for the arguments),
// as QCoreApplication::translate gives it.
using Traduction = std::function<std::string(const char* contexte, const char* source)>;

// No translation: the French source text.
std::string source_francaise(const char* contexte, const char* source);

// The sentence of m in traduire's language; "" for Code::aucun.
std::string rediger_message(const Message& m, const Traduction& traduire = source_francaise);
// The wording of m's cause alone ("permission refusée", "c'est un dossier"...).
std::string rediger_cause(const Message& m, const Traduction& traduire = source_francaise);

}  // namespace orvaline
