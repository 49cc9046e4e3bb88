// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How GoogleTest prints a QString in a failure: the text in quotes, not its bytes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
