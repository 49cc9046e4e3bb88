<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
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
        <source>Enregister le fichier&#9;Ctrl+S</source>
        <translation>Datei speichern&#9;Strg+S</translation>
    </message>
    <message>
        <source>Imprimer le profil en cours&#9;Ctrl+P</source>
        <translation>Aktuelles Profil drucken&#9;Strg+P</translation>
    </message>
    <message>
        <source>Imprimer tous les profils&#9;Ctrl+A</source>
        <translation>Alle Profile drucken&#9;Strg+A</translation>
    </message>
    <message>
        <source>Quitter&#9;Ctrl+Q</source>
        <translation>Beenden&#9;Strg+Q</translation>
    </message>
    <message>
        <source>Orvaline</source>
        <translation>Orvaline</translation>
    </message>
    <message>
        <source>Vue des profils&#9;F3</source>
        <translation>Profilansicht&#9;F3</translation>
    </message>
    <message>
        <source>Supprimer le Profil&#9;Ctrl+Suppr</source>
        <translation>Profil löschen&#9;Strg+Entf</translation>
    </message>
    <message>
        <source>Tableau de valeurs&#9;F5</source>
        <translation>Wertetabelle&#9;F5</translation>
    </message>
    <message>
        <source>Mode Edition Points&#9;F6</source>
        <translation>Punktbearbeitung&#9;F6</translation>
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
        <source>Informations sur le profil&#9;F7</source>
        <translation>Profilinformationen&#9;F7</translation>
    </message>
    <message>
        <source>Réglage du Forage&#9;F2</source>
        <translation>Bohreinstellungen&#9;F2</translation>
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
    <name>CAboutDlg</name>
    <message>
        <source>À propos de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>ORVALINE Version 1.13</source>
        <translation>ORVALINE Version 1.13</translation>
    </message>
</context>
</TS>
