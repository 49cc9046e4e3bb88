// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile layer's messages in the interface's language: the one table of their texts
// (profile/Texte_message.h) translated by Qt from the installed translators.

#include <QString>
#include <string>

#include "profile/Message.h"

// QCoreApplication::translate(contexte, source) as UTF-8: the table's translating function for
// every Qt layer and for the command line that main starts.
std::string traduire_qt(const char* contexte, const char* source);

// The sentence of m in the installed language (the French source text without a translation);
// an empty string for an empty message.
QString texte_message(const orvaline::Message& m);
