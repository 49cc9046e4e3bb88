<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>À propos de ...</source>
        <translation>About ...</translation>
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
        <translation>Profile files (*.log)</translation>
    </message>
</context>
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
        <source>Enregister le fichier	Ctrl+S</source>
        <translation>Save file	Ctrl+S</translation>
    </message>
    <message>
        <source>Imprimer le profil en cours	Ctrl+P</source>
        <translation>Print current profile	Ctrl+P</translation>
    </message>
    <message>
        <source>Imprimer tous les profils	Ctrl+A</source>
        <translation>Print all profiles	Ctrl+A</translation>
    </message>
    <message>
        <source>Quitter	Ctrl+Q</source>
        <translation>Quit	Ctrl+Q</translation>
    </message>
    <message>
        <source>Orvaline</source>
        <translation>Orvaline</translation>
    </message>
    <message>
        <source>Vue des profils	F3</source>
        <translation>Profile view	F3</translation>
    </message>
    <message>
        <source>Supprimer le Profil	Ctrl+Suppr</source>
        <translation>Delete profile	Ctrl+Del</translation>
    </message>
    <message>
        <source>Tableau de valeurs	F5</source>
        <translation>Table of values	F5</translation>
    </message>
    <message>
        <source>Mode Edition Points	F6</source>
        <translation>Point editing mode	F6</translation>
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
        <source>Informations sur le profil	F7</source>
        <translation>Profile information	F7</translation>
    </message>
    <message>
        <source>Réglage du Forage	F2</source>
        <translation>Drilling settings	F2</translation>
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
    <name>Messages</name>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier</source>
        <translation>Cannot open this file</translation>
    </message>
    <message>
        <source>Aucun fichier de profils n&apos;est ouvert.</source>
        <translation>No profile file is open.</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être enregistré.</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>Effacer le profil actuel?</source>
        <translation>Delete the current profile?</translation>
    </message>
    <message>
        <source>Le profil n&apos;a pas pu être supprimé.</source>
        <translation>The profile could not be deleted.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Le profil a été modifié</source>
        <translation>Profile modified</translation>
    </message>
    <message>
        <source>Le profil n&apos;a pas pu être enregistré.</source>
        <translation>The profile could not be saved.</translation>
    </message>
    <message>
        <source>Effacer ce point?</source>
        <translation>Delete this point?</translation>
    </message>
</context>
</TS>
