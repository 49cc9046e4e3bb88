<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Menu_principal</name>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregister le fichier&#9;Ctrl+S</source>
        <translation>Save file&#9;Ctrl+S</translation>
    </message>
    <message>
        <source>Imprimer le profil en cours&#9;Ctrl+P</source>
        <translation>Print current profile&#9;Ctrl+P</translation>
    </message>
    <message>
        <source>Imprimer tous les profils&#9;Ctrl+A</source>
        <translation>Print all profiles&#9;Ctrl+A</translation>
    </message>
    <message>
        <source>Quitter&#9;Ctrl+Q</source>
        <translation>Quit&#9;Ctrl+Q</translation>
    </message>
    <message>
        <source>Orvaline</source>
        <translation>Orvaline</translation>
    </message>
    <message>
        <source>Vue des profils&#9;F3</source>
        <translation>Profile view&#9;F3</translation>
    </message>
    <message>
        <source>Supprimer le Profil&#9;Ctrl+Suppr</source>
        <translation>Delete profile&#9;Ctrl+Del</translation>
    </message>
    <message>
        <source>Tableau de valeurs&#9;F5</source>
        <translation>Table of values&#9;F5</translation>
    </message>
    <message>
        <source>Mode Edition Points&#9;F6</source>
        <translation>Point editing mode&#9;F6</translation>
    </message>
    <message>
        <source>Réglage bourage par défaut</source>
        <translation>Default stemming height</translation>
    </message>
    <message>
        <source>Fenêtre</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Informations sur le profil&#9;F7</source>
        <translation>Profile information&#9;F7</translation>
    </message>
    <message>
        <source>Réglage du Forage&#9;F2</source>
        <translation>Drilling settings&#9;F2</translation>
    </message>
    <message>
        <source>Tableau de banquettes</source>
        <translation>Burden table</translation>
    </message>
    <message>
        <source>&amp;À propos de ORVALINE LASER...</source>
        <translation>&amp;About ORVALINE LASER...</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>À propos de ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>ORVALINE Version 1.13</source>
        <translation>ORVALINE Version 1.13</translation>
    </message>
</context>
</TS>
