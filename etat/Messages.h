// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation context of the message-box texts, for code outside a widget class:
// Messages::tr("...") is looked up like a widget's tr() (lupdate files it under "Messages").

#include <QCoreApplication>

class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};
