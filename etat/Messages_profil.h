#pragma once
// The sentences of the profile layer's messages in the interface's language: each code's French
// text goes through tr() here, with its arguments put in, and nowhere else.

#include <QCoreApplication>
#include <QString>

#include "profile/Message.h"

class Messages_profil {
    Q_DECLARE_TR_FUNCTIONS(Messages_profil)

public:
    static QString texte(const orvaline::Message& m);

private:
    static QString phrase(const orvaline::Message& m);  // without its suite
    static QString cause(const orvaline::Message& m);
    static QString suite(orvaline::Suite s);
    static QString ecriture(const QString& nom, const orvaline::Message& m);
};

// The sentence of m in the installed language (the French source text without a translation);
// an empty string for an empty message.
QString texte_message(const orvaline::Message& m);
