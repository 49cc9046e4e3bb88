<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Bourage_defaut</name>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Stemming height</translation>
    </message>
    <message>
        <source>Hauteur de bourrage par défaut</source>
        <translation>Default stemming height</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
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
    <message>
        <source>Logiciel libre sous licence GNU GPL version 3 ou ultérieure</source>
        <translation>Free software under the GNU GPL, version 3 or later</translation>
    </message>
</context>
<context>
    <name>CLASSML1</name>
    <message>
        <source>Réglage du Forage</source>
        <translation>Drilling settings</translation>
    </message>
    <message>
        <source>Le numéro de trou doit être compris entre 1 et 49.</source>
        <translation>The hole number must be between 1 and 49.</translation>
    </message>
    <message>
        <source>Supprimer les valeurs de forage de ce profil?</source>
        <translation>Remove the drilling values of this profile?</translation>
    </message>
    <message>
        <source>Numéro Trou</source>
        <translation>Hole number</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Burden at crest</translation>
    </message>
    <message>
        <source>Mesure SOLKA</source>
        <translation>SOLKA measurement</translation>
    </message>
    <message>
        <source>Banquette théorique</source>
        <translation>Design burden</translation>
    </message>
    <message>
        <source>Mini-Maxi banquette</source>
        <translation>Burden tolerance</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Hole depth</translation>
    </message>
    <message>
        <source>SurProfondeur</source>
        <translation>Subdrilling</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Drilling angle</translation>
    </message>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Stemming height</translation>
    </message>
    <message>
        <source>Affecter des valeurs de forage</source>
        <translation>Assign drilling values</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CTableau_Profil</name>
    <message>
        <source>Tableau des Banquettes</source>
        <translation>Burden table</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Profondeur V.</source>
        <translation>Vert. depth</translation>
    </message>
    <message>
        <source>Banquette</source>
        <translation>Burden</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>Chargement_fenetre</name>
    <message>
        <source>illimitée</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>éclatement du front à %1 m</source>
        <translation>face burst at %1 m</translation>
    </message>
    <message>
        <source>cratère</source>
        <translation>cratering</translation>
    </message>
    <message>
        <source>éjection du bourrage</source>
        <translation>stemming ejection</translation>
    </message>
    <message>
        <source>pas de charge</source>
        <translation>no charge</translation>
    </message>
    <message>
        <source>Charge linéaire m : %1 kg/m</source>
        <translation>Linear charge m: %1 kg/m</translation>
    </message>
    <message>
        <source>Longueur de colonne : %1 m</source>
        <translation>Column length: %1 m</translation>
    </message>
    <message>
        <source>Charge Q sans bouchons : %1 kg</source>
        <translation>Charge Q without decks: %1 kg</translation>
    </message>
    <message>
        <source>Charge Q avec bouchons : %1 kg</source>
        <translation>Charge Q with decks: %1 kg</translation>
    </message>
    <message>
        <source>Banquette limite B_lim : %1 m</source>
        <translation>Limit burden B_lim: %1 m</translation>
    </message>
    <message>
        <source>Pas de charge</source>
        <translation>No charge</translation>
    </message>
    <message>
        <source>Bouchons : aucun</source>
        <translation>Decks: none</translation>
    </message>
    <message>
        <source>Bouchon de %1 m à %2 m (%3 m)</source>
        <translation>Deck from %1 m to %2 m (%3 m)</translation>
    </message>
    <message>
        <source>Cratère : %1</source>
        <translation>Cratering: %1</translation>
    </message>
    <message>
        <source>Éjection du bourrage : %1</source>
        <translation>Stemming ejection: %1</translation>
    </message>
    <message>
        <source>Portée sans bouchons : %1</source>
        <translation>Clearance without decks: %1</translation>
    </message>
    <message>
        <source>Pas de charge : les bouchons prennent toute la colonne</source>
        <translation>No charge: the decks take the whole column</translation>
    </message>
    <message>
        <source>Portée du trou : %1</source>
        <translation>Hole clearance: %1</translation>
    </message>
    <message>
        <source>Dans la limite de %1 m</source>
        <translation>Within the limit of %1 m</translation>
    </message>
    <message>
        <source>Au-delà de la limite de %1 m</source>
        <translation>Beyond the limit of %1 m</translation>
    </message>
    <message>
        <source>Chargement du trou</source>
        <translation>Hole loading</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Position (m)</source>
        <translation>Position (m)</translation>
    </message>
    <message>
        <source>Banquette (m)</source>
        <translation>Burden (m)</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Clearance</translation>
    </message>
    <message>
        <source>Remarque</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Réglages : ρ = %1 g/cm³, K = %2, F = %3, L = %4 m, e = %5 m</source>
        <translation>Settings: ρ = %1 g/cm³, K = %2, F = %3, L = %4 m, e = %5 m</translation>
    </message>
    <message>
        <source>Fichier : %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Les réglages du tir ne peuvent être ni lus ni créés : le chargement des trous n&apos;est pas calculé.</source>
        <translation>The blast settings can be neither read nor created: the holes&apos; loading is not computed.</translation>
    </message>
    <message>
        <source>Aucun profil affiché</source>
        <translation>No profile shown</translation>
    </message>
    <message>
        <source>Aucun forage</source>
        <translation>No drilling</translation>
    </message>
    <message>
        <source>hors de la roche</source>
        <translation>outside the rock</translation>
    </message>
    <message>
        <source>trop mince</source>
        <translation>too thin</translation>
    </message>
    <message>
        <source>dans un bouchon</source>
        <translation>in a deck</translation>
    </message>
    <message>
        <source>Corrigez-les dans « Orvaline &gt; Réglages du tir ».</source>
        <translation>Correct them in “Orvaline &gt; Blast settings”.</translation>
    </message>
</context>
<context>
    <name>Dialogue_save</name>
    <message>
        <source> nom de fichier :</source>
        <translation> file name:</translation>
    </message>
    <message>
        <source>_Date_Heure_Numero de mesure.jpg</source>
        <translation>_Date_Time_Profile number.jpg</translation>
    </message>
    <message>
        <source>Support de stockage :</source>
        <translation>Storage medium:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>Dialogues</name>
    <message>
        <source>Dessin DXF (*.dxf)</source>
        <translation>DXF drawing (*.dxf)</translation>
    </message>
    <message>
        <source>Fichier LOG (*.log)</source>
        <translation>Profile files (*.log)</translation>
    </message>
</context>
<context>
    <name>Menu_principal</name>
    <message>
        <source>Exporter en DXF…</source>
        <translation>Export to DXF…</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir	Ctrl+O</source>
        <translation>Open	Ctrl+O</translation>
    </message>
    <message>
        <source>Enregistrer le fichier	Ctrl+S</source>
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
        <source>Réglage bourrage par défaut</source>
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
    <message>
        <source>Proposer le forage	F9</source>
        <translation>Propose the hole	F9</translation>
    </message>
    <message>
        <source>Proposer pour tous les profils</source>
        <translation>Propose for all profiles</translation>
    </message>
    <message>
        <source>Chargement dans la vue	F10</source>
        <translation>Loading in the view	F10</translation>
    </message>
    <message>
        <source>Réglages du tir</source>
        <translation>Blast settings</translation>
    </message>
    <message>
        <source>Chargement du trou	F11</source>
        <translation>Hole loading	F11</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Exportation DXF impossible</source>
        <translation>DXF export failed</translation>
    </message>
    <message>
        <source>Nombre de profils modifiés : %1.</source>
        <translation>Profiles changed: %1.</translation>
    </message>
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
    <message>
        <source>Fichier de réglages</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être complété sur le disque ; les profils sont affichés tels qu&apos;ils ont été lus.
%1</source>
        <translation>The file could not be completed on disk; the profiles are shown as they were read.
%1</translation>
    </message>
    <message>
        <source>Fichier non complété</source>
        <translation>File not completed</translation>
    </message>
    <message>
        <source>Aucun profil</source>
        <translation>No profile</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne contient aucun profil.</source>
        <translation>The file “%1” contains no profile.</translation>
    </message>
    <message>
        <source>Appliquer ces paramètres à tous les profils?</source>
        <translation>Apply these settings to all profiles?</translation>
    </message>
    <message>
        <source>La hauteur de bourrage par défaut n&apos;a pas pu être enregistrée dans « %1 ».</source>
        <translation>The default stemming height could not be saved to “%1”.</translation>
    </message>
    <message>
        <source>Ce profil n&apos;a pas de valeurs de forage : aucun trou n&apos;est proposé.</source>
        <translation>This profile has no drilling values: no hole is proposed.</translation>
    </message>
    <message>
        <source>La banquette théorique de ce profil est nulle : aucun trou n&apos;est proposé.</source>
        <translation>The theoretical burden of this profile is zero: no hole is proposed.</translation>
    </message>
    <message>
        <source>Aucun point du profil n&apos;est au-dessus du fond du trou : aucun trou n&apos;est proposé.</source>
        <translation>No point of the profile lies above the hole bottom: no hole is proposed.</translation>
    </message>
    <message>
        <source>Proposer le forage</source>
        <translation>Propose the hole</translation>
    </message>
    <message>
        <source>Le fichier a été modifié par un autre programme depuis sa lecture : rien n&apos;y a été écrit.</source>
        <translation>Another program changed the file since it was read: nothing was written to it.</translation>
    </message>
    <message>
        <source>Fichier modifié par un autre programme</source>
        <translation>File changed by another program</translation>
    </message>
    <message>
        <source>L&apos;en-tête du fichier annonçait %1 profils, le fichier en contient %2 : il est peut-être coupé. Le nombre de profils de l&apos;en-tête a été corrigé.</source>
        <translation>The file&apos;s header announced %1 profiles, the file holds %2: it may have been cut. The number of profiles in the header has been corrected.</translation>
    </message>
    <message>
        <source>Fichier incomplet</source>
        <translation>Incomplete file</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés.</source>
        <translation>The profiles could not be saved.</translation>
    </message>
    <message>
        <source>%1

« %2 » contient le fichier tel qu&apos;il avait été lu, avec vos modifications.</source>
        <translation>%1

“%2” holds the file as it was read, with your changes.</translation>
    </message>
    <message>
        <source>Modifications enregistrées dans la copie</source>
        <translation>Changes saved in the copy</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été modifié par un autre programme depuis sa lecture. Rien n&apos;y a été écrit : vos modifications restent affichées, sans être enregistrées.</source>
        <translation>Another program changed the file “%1” since it was read. Nothing was written to it: your changes are still shown, unsaved.</translation>
    </message>
    <message>
        <source>Relire le fichier ? Les modifications non enregistrées seront perdues.</source>
        <translation>Read the file again? Unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Vos modifications ne sont enregistrées nulle part. « Enregistrer sous… » les enregistre dans un autre fichier, puis quitte. « Relire le fichier » les abandonne et affiche le fichier tel qu&apos;il est maintenant, sans quitter. « Annuler » ne quitte pas et garde vos modifications.</source>
        <translation>Your changes are saved nowhere. “Save as…” saves them to another file, then quits. “Read the file again” drops them and shows the file as it is now, without quitting. “Cancel” does not quit and keeps your changes.</translation>
    </message>
    <message>
        <source>Enregistrer sous…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Relire le fichier</source>
        <translation>Read the file again</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé : le profil modifié n&apos;est pas enregistré.</source>
        <translation>Nothing was printed: the changed profile is not saved.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>L&apos;en-tête du fichier annonçait %1 profils, le fichier en contient %2 : il est peut-être coupé. Les profils trouvés sont affichés, mais l&apos;en-tête n&apos;a pas pu être corrigé dans le fichier.</source>
        <translation>The file&apos;s header announced %1 profiles, the file holds %2: it may have been cut. The profiles found are shown, but the header could not be corrected in the file.</translation>
    </message>
</context>
<context>
    <name>Messages_profil</name>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>system error (code %1)</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>read-only medium</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture sur le support</source>
        <translation>read or write error on the medium</translation>
    </message>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>boucle de liens symboliques</source>
        <translation>loop of symbolic links</translation>
    </message>
    <message>
        <source>lien symbolique d&apos;un autre utilisateur dans un dossier partagé, qui n&apos;est pas suivi</source>
        <translation>another user&apos;s symbolic link in a shared folder, which is not followed</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>c&apos;est un tube (FIFO), pas un fichier ordinaire</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est un périphérique, pas un fichier ordinaire</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est une socket, pas un fichier ordinaire</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>le point %1 de la raie %2 n&apos;a pas de coordonnées valides</source>
        <translation>point %1 of scan line %2 has no valid coordinates</translation>
    </message>
    <message>
        <source>le numéro de trou %1 sort des numéros permis, de 0 à %2</source>
        <translation>hole number %1 is outside the numbers allowed, 0 to %2</translation>
    </message>
    <message>
        <source>le pourcentage %1 sort des valeurs permises, de 0 à %2</source>
        <translation>the percentage %1 is outside the values allowed, 0 to %2</translation>
    </message>
    <message>
        <source>une valeur de forage n&apos;est pas un nombre</source>
        <translation>a drilling value is not a number</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été modifié.</source>
        <translation>The file has not been changed.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été créé.</source>
        <translation>The file has not been created.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier %1 : %2.</source>
        <translation>Cannot save the file %1: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier</source>
        <translation>Cannot open this file</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : %1.</source>
        <translation>Cannot open this file: %1.</translation>
    </message>
    <message>
        <source>Impossible de lire ce fichier : mémoire insuffisante.</source>
        <translation>Cannot read this file: not enough memory.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le fichier est vide.</source>
        <translation>Cannot open this file: the file is empty.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 contient des caractères de contrôle, ce n&apos;est pas un fichier de profils.</source>
        <translation>Cannot open this file: line %1 holds control characters, this is not a profile file.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 contient un retour chariot isolé au milieu de la ligne, ce n&apos;est pas un fichier de profils.</source>
        <translation>Cannot open this file: line %1 holds a lone carriage return in the middle of the line, this is not a profile file.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la première ligne n&apos;est pas « NB_PROFIL= » suivi d&apos;un nombre, ce n&apos;est pas un fichier de profils.</source>
        <translation>Cannot open this file: the first line is not “NB_PROFIL=” followed by a number, this is not a profile file.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le nombre de profils de la ligne 1 ne tient pas dans un entier, la limite est de %1 profils par fichier.</source>
        <translation>Cannot open this file: the number of profiles on line 1 does not fit in an integer, the limit is %1 profiles per file.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le fichier contient plus de %1 profils (la ligne %2 termine le %3e), la limite est de %1 profils par fichier.</source>
        <translation>Cannot open this file: the file holds more than %1 profiles (line %2 ends profile %3), the limit is %1 profiles per file.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 « NUM_PROFIL » se trouve à l&apos;intérieur du profil commencé à la ligne %2 : il manque une ligne « FIN_PROFIL » avant elle, le fichier est abîmé.</source>
        <translation>Cannot open this file: line %1 “NUM_PROFIL” stands inside the profile begun on line %2: a “FIN_PROFIL” line is missing before it, the file is damaged.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le profil commencé à la ligne %1 n&apos;a pas de ligne « FIN_PROFIL » : le fichier se termine ligne %2 au milieu de ce profil, il est coupé ou abîmé.</source>
        <translation>Cannot open this file: the profile begun on line %1 has no “FIN_PROFIL” line: the file ends on line %2 in the middle of this profile, it is cut or damaged.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : il dépasse %1 Mo, plus qu&apos;un fichier de %2 profils ne peut en contenir.</source>
        <translation>Cannot open this file: it is larger than %1 MB, more than a file of %2 profiles can hold.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le bloc de forage se termine avant la ligne %1 (ligne %2).</source>
        <translation>Cannot open this file: the drilling block ends before the %1 line (line %2).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 est illisible (« %2 » suivi d&apos;un nombre attendu).</source>
        <translation>Cannot open this file: line %1 cannot be read (“%2” followed by a number expected).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 est illisible (point « HT=&lt;nombre&gt; HD=&lt;nombre&gt; » attendu).</source>
        <translation>Cannot open this file: line %1 cannot be read (point “HT=&lt;number&gt; HD=&lt;number&gt;” expected).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le trou numéro %1 (ligne %2) sort des numéros permis, de 0 à %3.</source>
        <translation>Cannot open this file: hole number %1 (line %2) is outside the numbers allowed, 0 to %3.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la valeur %1 de « %2 » (ligne %3) sort des valeurs permises, de 0 à %4.</source>
        <translation>Cannot open this file: the value %1 of “%2” (line %3) is outside the values allowed, 0 to %4.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la raie %1 a plus de %2 points (ligne %3), la limite est de %2 points par raie.</source>
        <translation>Cannot open this file: scan line %1 has more than %2 points (line %3), the limit is %2 points per scan line.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le profil %1 : %2.</source>
        <translation>Cannot save profile %1: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le profil : %1.</source>
        <translation>Cannot save the profile: %1.</translation>
    </message>
    <message>
        <source>Le profil %1 n&apos;existe pas.</source>
        <translation>Profile %1 does not exist.</translation>
    </message>
    <message>
        <source>Aucun fichier de profils n&apos;est ouvert.</source>
        <translation>No profile file is open.</translation>
    </message>
    <message>
        <source>Le fichier de réglages %1 ne peut être ni lu ni créé, la hauteur de bourrage par défaut 0.50 m est utilisée. (%2)</source>
        <translation>The settings file %1 can be neither read nor created, the default stemming height of 0.50 m is used. (%2)</translation>
    </message>
    <message>
        <source>Réglages du tir : la valeur de %1 (ligne %2) est refusée. Le chargement des trous n&apos;est pas calculé tant qu&apos;elle n&apos;est pas corrigée.</source>
        <translation>Blast settings: the value of %1 (line %2) is refused. The holes&apos; loading is not computed until it is corrected.</translation>
    </message>
    <message>
        <source>Réglages du tir : la valeur de %1 est refusée.</source>
        <translation>Blast settings: the value of %1 is refused.</translation>
    </message>
    <message>
        <source>Réglages du tir : la ligne %1 n&apos;est pas un réglage. Le chargement des trous n&apos;est pas calculé tant qu&apos;elle n&apos;est pas corrigée.</source>
        <translation>Blast settings: line %1 is no setting. The holes&apos; loading is not computed until it is corrected.</translation>
    </message>
</context>
<context>
    <name>Profil_info</name>
    <message>
        <source>Informations profil</source>
        <translation>Profile information</translation>
    </message>
    <message>
        <source>Appliquer à tous les profils</source>
        <translation>Apply to all profiles</translation>
    </message>
    <message>
        <source>Numéro du profil</source>
        <translation>Profile number</translation>
    </message>
    <message>
        <source>Banquette minimum</source>
        <translation>Minimum burden</translation>
    </message>
    <message>
        <source>Banquette maximum</source>
        <translation>Maximum burden</translation>
    </message>
    <message>
        <source>Banquette moyenne</source>
        <translation>Mean burden</translation>
    </message>
    <message>
        <source>Surface de profil</source>
        <translation>Profile area</translation>
    </message>
    <message>
        <source>Nombre de points mesurés</source>
        <translation>Measured points</translation>
    </message>
    <message>
        <source>Hauteur du front</source>
        <translation>Face height</translation>
    </message>
    <message>
        <source>Profondeur verticale du trou</source>
        <translation>Vertical hole depth</translation>
    </message>
    <message>
        <source>Profondeur du trou</source>
        <translation>Hole depth</translation>
    </message>
    <message>
        <source>Surprofondeur</source>
        <translation>Subdrilling</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Burden at crest</translation>
    </message>
    <message>
        <source>Banquette théorique +-%1%</source>
        <translation>Design burden ±%1%</translation>
    </message>
    <message>
        <source>Angle de forage</source>
        <translation>Drilling angle</translation>
    </message>
    <message>
        <source>Banquette au pied</source>
        <translation>Burden at toe</translation>
    </message>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Stemming height</translation>
    </message>
    <message>
        <source> à </source>
        <translation> at </translation>
    </message>
    <message>
        <source>Banquette théorique</source>
        <translation>Design burden</translation>
    </message>
</context>
<context>
    <name>Proposition_dialogue</name>
    <message>
        <source>%1 (%2 trop faibles, %3 trop fortes)</source>
        <translation>%1 (%2 too small, %3 too large)</translation>
    </message>
    <message>
        <source>Proposer le forage</source>
        <translation>Propose the hole</translation>
    </message>
    <message>
        <source>Trou actuel</source>
        <translation>Current hole</translation>
    </message>
    <message>
        <source>Trou proposé</source>
        <translation>Proposed hole</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Burden at crest</translation>
    </message>
    <message>
        <source>Angle de forage</source>
        <translation>Drilling angle</translation>
    </message>
    <message>
        <source>Profondeur du trou</source>
        <translation>Hole depth</translation>
    </message>
    <message>
        <source>Banquette minimum</source>
        <translation>Minimum burden</translation>
    </message>
    <message>
        <source>Banquette maximum</source>
        <translation>Maximum burden</translation>
    </message>
    <message>
        <source>Points hors tolérance</source>
        <translation>Points out of tolerance</translation>
    </message>
    <message>
        <source>Le trou actuel garde toutes les banquettes dans la tolérance.</source>
        <translation>The current hole keeps every burden within tolerance.</translation>
    </message>
    <message>
        <source>Aucun trou ne fait mieux que le trou actuel.</source>
        <translation>No hole does better than the current one.</translation>
    </message>
    <message>
        <source>Le trou proposé garde toutes les banquettes dans la tolérance.</source>
        <translation>The proposed hole keeps every burden within tolerance.</translation>
    </message>
    <message>
        <source>Aucun trou ne garde toutes les banquettes dans la tolérance : le trou proposé laisse le moins de banquettes trop faibles, puis trop fortes.</source>
        <translation>No hole keeps every burden within tolerance: the proposed hole leaves the fewest burdens too small, then too large.</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Proposer pour tous les profils</source>
        <translation>Propose for all profiles</translation>
    </message>
</context>
<context>
    <name>Propositions_tous</name>
    <message>
        <source>sans valeurs de forage</source>
        <translation>no drilling values</translation>
    </message>
    <message>
        <source>banquette théorique nulle</source>
        <translation>theoretical burden zero</translation>
    </message>
    <message>
        <source>aucun point au-dessus du fond du trou</source>
        <translation>no point above the hole bottom</translation>
    </message>
    <message>
        <source>Proposer pour tous les profils</source>
        <translation>Propose for all profiles</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Trou</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>Banquette
au sommet</source>
        <translation>Burden
at crest</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Banquette
proposée</source>
        <translation>Proposed
burden</translation>
    </message>
    <message>
        <source>Angle
proposé</source>
        <translation>Proposed
angle</translation>
    </message>
    <message>
        <source>Profondeur
proposée</source>
        <translation>Proposed
depth</translation>
    </message>
    <message>
        <source>Appliquer les lignes cochées</source>
        <translation>Apply the ticked rows</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Les lignes cochées reçoivent le trou proposé, en une seule écriture du fichier.</source>
        <translation>The ticked rows receive the proposed hole, in one write of the file.</translation>
    </message>
    <message>
        <source>Hors tolérance avant
(faibles/fortes)</source>
        <translation>Out of tolerance before
(too small/too large)</translation>
    </message>
    <message>
        <source>Hors tolérance après
(faibles/fortes)</source>
        <translation>Out of tolerance after
(too small/too large)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier BMP (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>La capture n&apos;a pas pu être enregistrée dans %1.</source>
        <translation>The capture could not be saved to %1.</translation>
    </message>
    <message>
        <source>Capture impossible</source>
        <translation>Capture failed</translation>
    </message>
</context>
<context>
    <name>Reglages_tir_dialogue</name>
    <message>
        <source>Réglages du tir</source>
        <translation>Blast settings</translation>
    </message>
    <message>
        <source>Densité de l&apos;explosif ρ</source>
        <translation>Explosive density ρ</translation>
    </message>
    <message>
        <source>Constante du site K</source>
        <translation>Site constant K</translation>
    </message>
    <message>
        <source>Facteur de sécurité F</source>
        <translation>Safety factor F</translation>
    </message>
    <message>
        <source>Limite de projection L</source>
        <translation>Flyrock limit L</translation>
    </message>
    <message>
        <source>Marge des bouchons e</source>
        <translation>Deck margin e</translation>
    </message>
    <message>
        <source>g/cm³</source>
        <translation>g/cm³</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Les valeurs ci-dessous sont celles d&apos;avant : OK les enregistre dans « %1 ».</source>
        <translation>The values below are the earlier ones: OK saves them in “%1”.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne peut être ni lu ni créé : OK essaie à nouveau de l&apos;enregistrer.</source>
        <translation>The file “%1” can be neither read nor created: OK tries to save it again.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>un nombre positif ou nul</source>
        <translation>a number of 0 or more</translation>
    </message>
    <message>
        <source>un nombre plus grand que 0</source>
        <translation>a number greater than 0</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;est pas %3.</source>
        <translation>%1: “%2” is not %3.</translation>
    </message>
    <message>
        <source>Les réglages du tir n&apos;ont pas pu être enregistrés.</source>
        <translation>The blast settings could not be saved.</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Cannot save</translation>
    </message>
</context>
<context>
    <name>Table_valeurs</name>
    <message>
        <source>Tableau</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Forage</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Profondeur Vert.</source>
        <translation>Vertical depth</translation>
    </message>
    <message>
        <source>Banquette</source>
        <translation>Burden</translation>
    </message>
    <message>
        <source>Banquette-Théorique</source>
        <translation>Burden − design</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source> à </source>
        <translation> at </translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Hole number</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Burden at crest</translation>
    </message>
    <message>
        <source>Banquette-repère</source>
        <translation>Burden − marker</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Surprofondeur</source>
        <translation>Subdrilling</translation>
    </message>
    <message>
        <source>Profondeur verticale</source>
        <translation>Vertical depth</translation>
    </message>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Stemming height</translation>
    </message>
    <message>
        <source>Surface de profil</source>
        <translation>Profile area</translation>
    </message>
    <message>
        <source>Banquette mini</source>
        <translation>Minimum burden</translation>
    </message>
    <message>
        <source>Banquette maxi</source>
        <translation>Maximum burden</translation>
    </message>
    <message>
        <source>Banquette moyenne</source>
        <translation>Mean burden</translation>
    </message>
    <message>
        <source>Banquette au pied</source>
        <translation>Burden at toe</translation>
    </message>
    <message>
        <source>Banquette théorique</source>
        <translation>Design burden</translation>
    </message>
    <message>
        <source>Hauteur Front</source>
        <translation>Face height</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>SurProfondeur</source>
        <translation>Subdrilling</translation>
    </message>
</context>
</TS>
