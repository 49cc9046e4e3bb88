<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>À propos de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>ORVALINE Version %1</source>
        <translation>ORVALINE Version %1</translation>
    </message>
</context>
<context>
    <name>Dialogues</name>
    <message>
        <source>Fichier LOG (*.log)</source>
        <translation>Profildateien (*.log)</translation>
    </message>
</context>
<context>
    <name>Menu_principal</name>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Enregister le fichier	Ctrl+S</source>
        <translation>Datei speichern	Strg+S</translation>
    </message>
    <message>
        <source>Imprimer le profil en cours	Ctrl+P</source>
        <translation>Aktuelles Profil drucken	Strg+P</translation>
    </message>
    <message>
        <source>Imprimer tous les profils	Ctrl+A</source>
        <translation>Alle Profile drucken	Strg+A</translation>
    </message>
    <message>
        <source>Quitter	Ctrl+Q</source>
        <translation>Beenden	Strg+Q</translation>
    </message>
    <message>
        <source>Orvaline</source>
        <translation>Orvaline</translation>
    </message>
    <message>
        <source>Vue des profils	F3</source>
        <translation>Profilansicht	F3</translation>
    </message>
    <message>
        <source>Supprimer le Profil	Ctrl+Suppr</source>
        <translation>Profil löschen	Strg+Entf</translation>
    </message>
    <message>
        <source>Tableau de valeurs	F5</source>
        <translation>Wertetabelle	F5</translation>
    </message>
    <message>
        <source>Mode Edition Points	F6</source>
        <translation>Punktbearbeitung	F6</translation>
    </message>
    <message>
        <source>Réglage bourage par défaut</source>
        <translation>Standard-Besatzhöhe</translation>
    </message>
    <message>
        <source>Fenêtre</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Informations sur le profil	F7</source>
        <translation>Profilinformationen	F7</translation>
    </message>
    <message>
        <source>Réglage du Forage	F2</source>
        <translation>Bohreinstellungen	F2</translation>
    </message>
    <message>
        <source>Tableau de banquettes</source>
        <translation>Vorgabentabelle</translation>
    </message>
    <message>
        <source>&amp;À propos de ORVALINE LASER...</source>
        <translation>&amp;Über ORVALINE LASER...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier</source>
        <translation>Diese Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Aucun fichier de profils n&apos;est ouvert.</source>
        <translation>Es ist keine Profildatei geöffnet.</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être enregistré.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Effacer le profil actuel?</source>
        <translation>Aktuelles Profil löschen?</translation>
    </message>
    <message>
        <source>Le profil n&apos;a pas pu être supprimé.</source>
        <translation>Das Profil konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Le profil a été modifié</source>
        <translation>Profil geändert</translation>
    </message>
    <message>
        <source>Le profil n&apos;a pas pu être enregistré.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Effacer ce point?</source>
        <translation>Diesen Punkt löschen?</translation>
    </message>
</context>
</TS>
