<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
<context>
    <name>Bourage_defaut</name>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Besatzhöhe</translation>
    </message>
    <message>
        <source>Hauteur de bourrage par défaut</source>
        <translation>Standard-Besatzhöhe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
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
    <message>
        <source>Logiciel libre sous licence GNU GPL version 3 ou ultérieure</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>CLASSML1</name>
    <message>
        <source>Réglage du Forage</source>
        <translation>Bohreinstellungen</translation>
    </message>
    <message>
        <source>Le numéro de trou doit être compris entre 1 et 49.</source>
        <translation>Die Bohrlochnummer muss zwischen 1 und 49 liegen.</translation>
    </message>
    <message>
        <source>Supprimer les valeurs de forage de ce profil?</source>
        <translation>Die Bohrwerte dieses Profils entfernen?</translation>
    </message>
    <message>
        <source>Numéro Trou</source>
        <translation>Bohrloch-Nr.</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Vorgabe an der Krone</translation>
    </message>
    <message>
        <source>Mesure SOLKA</source>
        <translation>SOLKA-Messung</translation>
    </message>
    <message>
        <source>Banquette théorique</source>
        <translation>Soll-Vorgabe</translation>
    </message>
    <message>
        <source>Mini-Maxi banquette</source>
        <translation>Vorgabe-Toleranz</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Bohrlochtiefe</translation>
    </message>
    <message>
        <source>SurProfondeur</source>
        <translation>Unterbohrung</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Bohrwinkel</translation>
    </message>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Besatzhöhe</translation>
    </message>
    <message>
        <source>Affecter des valeurs de forage</source>
        <translation>Bohrwerte zuweisen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTableau_Profil</name>
    <message>
        <source>Tableau des Banquettes</source>
        <translation>Vorgabentabelle</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Profondeur V.</source>
        <translation>Tiefe vert.</translation>
    </message>
    <message>
        <source>Banquette</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Bemerkungen</translation>
    </message>
</context>
<context>
    <name>Chargement_fenetre</name>
    <message>
        <source>illimitée</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>éclatement du front à %1 m</source>
        <translation>Wandausbruch bei %1 m</translation>
    </message>
    <message>
        <source>cratère</source>
        <translation>Kraterbildung</translation>
    </message>
    <message>
        <source>éjection du bourrage</source>
        <translation>Besatzauswurf</translation>
    </message>
    <message>
        <source>pas de charge</source>
        <translation>keine Ladung</translation>
    </message>
    <message>
        <source>Charge linéaire m : %1 kg/m</source>
        <translation>Lineare Ladung m: %1 kg/m</translation>
    </message>
    <message>
        <source>Longueur de colonne : %1 m</source>
        <translation>Säulenlänge: %1 m</translation>
    </message>
    <message>
        <source>Charge Q sans bouchons : %1 kg</source>
        <translation>Ladung Q ohne Zwischenbesatz: %1 kg</translation>
    </message>
    <message>
        <source>Charge Q avec bouchons : %1 kg</source>
        <translation>Ladung Q mit Zwischenbesatz: %1 kg</translation>
    </message>
    <message>
        <source>Banquette limite B_lim : %1 m</source>
        <translation>Grenzvorgabe B_lim: %1 m</translation>
    </message>
    <message>
        <source>Pas de charge</source>
        <translation>Keine Ladung</translation>
    </message>
    <message>
        <source>Bouchons : aucun</source>
        <translation>Zwischenbesatz: keiner</translation>
    </message>
    <message>
        <source>Bouchon de %1 m à %2 m (%3 m)</source>
        <translation>Zwischenbesatz von %1 m bis %2 m (%3 m)</translation>
    </message>
    <message>
        <source>Cratère : %1</source>
        <translation>Kraterbildung: %1</translation>
    </message>
    <message>
        <source>Éjection du bourrage : %1</source>
        <translation>Besatzauswurf: %1</translation>
    </message>
    <message>
        <source>Portée sans bouchons : %1</source>
        <translation>Wurfweite ohne Zwischenbesatz: %1</translation>
    </message>
    <message>
        <source>Pas de charge : les bouchons prennent toute la colonne</source>
        <translation>Keine Ladung: der Zwischenbesatz füllt die ganze Säule</translation>
    </message>
    <message>
        <source>Portée du trou : %1</source>
        <translation>Wurfweite des Bohrlochs: %1</translation>
    </message>
    <message>
        <source>Dans la limite de %1 m</source>
        <translation>Innerhalb der Grenze von %1 m</translation>
    </message>
    <message>
        <source>Au-delà de la limite de %1 m</source>
        <translation>Jenseits der Grenze von %1 m</translation>
    </message>
    <message>
        <source>Chargement du trou</source>
        <translation>Bohrlochladung</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Position (m)</source>
        <translation>Position (m)</translation>
    </message>
    <message>
        <source>Banquette (m)</source>
        <translation>Vorgabe (m)</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Wurfweite</translation>
    </message>
    <message>
        <source>Remarque</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Réglages : ρ = %1 g/cm³, K = %2, F = %3, L = %4 m, e = %5 m</source>
        <translation>Einstellungen: ρ = %1 g/cm³, K = %2, F = %3, L = %4 m, e = %5 m</translation>
    </message>
    <message>
        <source>Fichier : %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Les réglages du tir ne peuvent être ni lus ni créés : le chargement des trous n&apos;est pas calculé.</source>
        <translation>Die Sprengeinstellungen können weder gelesen noch angelegt werden: die Ladung der Bohrlöcher wird nicht berechnet.</translation>
    </message>
    <message>
        <source>Aucun profil affiché</source>
        <translation>Kein Profil angezeigt</translation>
    </message>
    <message>
        <source>Aucun forage</source>
        <translation>Keine Bohrung</translation>
    </message>
    <message>
        <source>hors de la roche</source>
        <translation>außerhalb des Gesteins</translation>
    </message>
    <message>
        <source>trop mince</source>
        <translation>zu dünn</translation>
    </message>
    <message>
        <source>dans un bouchon</source>
        <translation>im Zwischenbesatz</translation>
    </message>
    <message>
        <source>Corrigez-les dans « Orvaline &gt; Réglages du tir ».</source>
        <translation>Korrigieren Sie sie unter „Orvaline &gt; Sprengeinstellungen“.</translation>
    </message>
</context>
<context>
    <name>Dialogue_save</name>
    <message>
        <source> nom de fichier :</source>
        <translation> Dateiname:</translation>
    </message>
    <message>
        <source>_Date_Heure_Numero de mesure.jpg</source>
        <translation>_Datum_Uhrzeit_Profilnummer.jpg</translation>
    </message>
    <message>
        <source>Support de stockage :</source>
        <translation>Speichermedium:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>Dialogues</name>
    <message>
        <source>Dessin DXF (*.dxf)</source>
        <translation>DXF-Zeichnung (*.dxf)</translation>
    </message>
    <message>
        <source>Fichier LOG (*.log)</source>
        <translation>Profildateien (*.log)</translation>
    </message>
</context>
<context>
    <name>Menu_principal</name>
    <message>
        <source>Exporter en DXF…</source>
        <translation>Als DXF exportieren…</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Ouvrir	Ctrl+O</source>
        <translation>Öffnen	Strg+O</translation>
    </message>
    <message>
        <source>Enregistrer le fichier	Ctrl+S</source>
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
        <source>Réglage bourrage par défaut</source>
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
    <message>
        <source>Proposer le forage	F9</source>
        <translation>Bohrloch vorschlagen	F9</translation>
    </message>
    <message>
        <source>Proposer pour tous les profils</source>
        <translation>Für alle Profile vorschlagen</translation>
    </message>
    <message>
        <source>Chargement dans la vue	F10</source>
        <translation>Ladung in der Ansicht	F10</translation>
    </message>
    <message>
        <source>Réglages du tir</source>
        <translation>Sprengeinstellungen</translation>
    </message>
    <message>
        <source>Chargement du trou	F11</source>
        <translation>Bohrlochladung	F11</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Exportation DXF impossible</source>
        <translation>DXF-Export nicht möglich</translation>
    </message>
    <message>
        <source>Nombre de profils modifiés : %1.</source>
        <translation>Geänderte Profile: %1.</translation>
    </message>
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
    <message>
        <source>Fichier de réglages</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être complété sur le disque ; les profils sont affichés tels qu&apos;ils ont été lus.
%1</source>
        <translation>Die Datei konnte auf dem Datenträger nicht ergänzt werden; die Profile werden so angezeigt, wie sie gelesen wurden.
%1</translation>
    </message>
    <message>
        <source>Fichier non complété</source>
        <translation>Datei nicht ergänzt</translation>
    </message>
    <message>
        <source>Aucun profil</source>
        <translation>Kein Profil</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne contient aucun profil.</source>
        <translation>Die Datei „%1“ enthält kein Profil.</translation>
    </message>
    <message>
        <source>Appliquer ces paramètres à tous les profils?</source>
        <translation>Diese Einstellungen auf alle Profile anwenden?</translation>
    </message>
    <message>
        <source>La hauteur de bourrage par défaut n&apos;a pas pu être enregistrée dans « %1 ».</source>
        <translation>Die Standard-Besatzhöhe konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Ce profil n&apos;a pas de valeurs de forage : aucun trou n&apos;est proposé.</source>
        <translation>Dieses Profil hat keine Bohrwerte: es wird kein Bohrloch vorgeschlagen.</translation>
    </message>
    <message>
        <source>La banquette théorique de ce profil est nulle : aucun trou n&apos;est proposé.</source>
        <translation>Die theoretische Vorgabe dieses Profils ist null: es wird kein Bohrloch vorgeschlagen.</translation>
    </message>
    <message>
        <source>Aucun point du profil n&apos;est au-dessus du fond du trou : aucun trou n&apos;est proposé.</source>
        <translation>Kein Punkt des Profils liegt über der Bohrlochsohle: es wird kein Bohrloch vorgeschlagen.</translation>
    </message>
    <message>
        <source>Proposer le forage</source>
        <translation>Bohrloch vorschlagen</translation>
    </message>
    <message>
        <source>Le fichier a été modifié par un autre programme depuis sa lecture : rien n&apos;y a été écrit.</source>
        <translation>Die Datei wurde seit dem Lesen von einem anderen Programm geändert: Es wurde nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>Fichier modifié par un autre programme</source>
        <translation>Datei von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>L&apos;en-tête du fichier annonçait %1 profils, le fichier en contient %2 : il est peut-être coupé. Le nombre de profils de l&apos;en-tête a été corrigé.</source>
        <translation>Der Dateikopf gab %1 Profile an, die Datei enthält %2: Sie ist möglicherweise abgeschnitten. Die Profilanzahl im Dateikopf wurde korrigiert.</translation>
    </message>
    <message>
        <source>Fichier incomplet</source>
        <translation>Unvollständige Datei</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés.</source>
        <translation>Die Profile konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1

« %2 » contient le fichier tel qu&apos;il avait été lu, avec vos modifications.</source>
        <translation>%1

„%2“ enthält die Datei, wie sie gelesen wurde, mit Ihren Änderungen.</translation>
    </message>
    <message>
        <source>Modifications enregistrées dans la copie</source>
        <translation>Änderungen in der Kopie gespeichert</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été modifié par un autre programme depuis sa lecture. Rien n&apos;y a été écrit : vos modifications restent affichées, sans être enregistrées.</source>
        <translation>Die Datei „%1“ wurde seit dem Lesen von einem anderen Programm geändert. Es wurde nichts hineingeschrieben: Ihre Änderungen werden weiter angezeigt, ungespeichert.</translation>
    </message>
    <message>
        <source>Relire le fichier ? Les modifications non enregistrées seront perdues.</source>
        <translation>Datei neu einlesen? Ungespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Vos modifications ne sont enregistrées nulle part. « Enregistrer sous… » les enregistre dans un autre fichier, puis quitte. « Relire le fichier » les abandonne et affiche le fichier tel qu&apos;il est maintenant, sans quitter. « Annuler » ne quitte pas et garde vos modifications.</source>
        <translation>Ihre Änderungen sind nirgends gespeichert. „Speichern unter…“ speichert sie in einer anderen Datei und beendet dann. „Datei neu einlesen“ verwirft sie und zeigt die Datei, wie sie jetzt ist, ohne zu beenden. „Abbrechen“ beendet nicht und behält Ihre Änderungen.</translation>
    </message>
    <message>
        <source>Enregistrer sous…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Relire le fichier</source>
        <translation>Datei neu einlesen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé : le profil modifié n&apos;est pas enregistré.</source>
        <translation>Es wurde nichts gedruckt: das geänderte Profil ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>L&apos;en-tête du fichier annonçait %1 profils, le fichier en contient %2 : il est peut-être coupé. Les profils trouvés sont affichés, mais l&apos;en-tête n&apos;a pas pu être corrigé dans le fichier.</source>
        <translation>Der Dateikopf gab %1 Profile an, die Datei enthält %2: Sie ist möglicherweise abgeschnitten. Die gefundenen Profile werden angezeigt, aber der Dateikopf konnte in der Datei nicht korrigiert werden.</translation>
    </message>
</context>
<context>
    <name>Messages_profil</name>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>Systemfehler (Code %1)</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>schreibgeschützter Datenträger</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture sur le support</source>
        <translation>Lese- oder Schreibfehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>fichier introuvable</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>boucle de liens symboliques</source>
        <translation>Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>lien symbolique d&apos;un autre utilisateur dans un dossier partagé, qui n&apos;est pas suivi</source>
        <translation>symbolische Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner, die nicht verfolgt wird</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>c&apos;est un tube (FIFO), pas un fichier ordinaire</source>
        <translation>es ist eine Pipe (FIFO), keine normale Datei</translation>
    </message>
    <message>
        <source>c&apos;est un périphérique, pas un fichier ordinaire</source>
        <translation>es ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>c&apos;est une socket, pas un fichier ordinaire</source>
        <translation>es ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>le point %1 de la raie %2 n&apos;a pas de coordonnées valides</source>
        <translation>Punkt %1 der Scanlinie %2 hat keine gültigen Koordinaten</translation>
    </message>
    <message>
        <source>le numéro de trou %1 sort des numéros permis, de 0 à %2</source>
        <translation>die Bohrlochnummer %1 liegt außerhalb der erlaubten Nummern 0 bis %2</translation>
    </message>
    <message>
        <source>le pourcentage %1 sort des valeurs permises, de 0 à %2</source>
        <translation>der Prozentsatz %1 liegt außerhalb der erlaubten Werte 0 bis %2</translation>
    </message>
    <message>
        <source>une valeur de forage n&apos;est pas un nombre</source>
        <translation>ein Bohrwert ist keine Zahl</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été modifié.</source>
        <translation>Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été créé.</source>
        <translation>Die Datei wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier %1 : %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier</source>
        <translation>Diese Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : %1.</source>
        <translation>Diese Datei kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>Impossible de lire ce fichier : mémoire insuffisante.</source>
        <translation>Diese Datei kann nicht gelesen werden: nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le fichier est vide.</source>
        <translation>Diese Datei kann nicht geöffnet werden: die Datei ist leer.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 contient des caractères de contrôle, ce n&apos;est pas un fichier de profils.</source>
        <translation>Diese Datei kann nicht geöffnet werden: Zeile %1 enthält Steuerzeichen, dies ist keine Profildatei.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 contient un retour chariot isolé au milieu de la ligne, ce n&apos;est pas un fichier de profils.</source>
        <translation>Diese Datei kann nicht geöffnet werden: Zeile %1 enthält einen einzelnen Wagenrücklauf mitten in der Zeile, dies ist keine Profildatei.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la première ligne n&apos;est pas « NB_PROFIL= » suivi d&apos;un nombre, ce n&apos;est pas un fichier de profils.</source>
        <translation>Diese Datei kann nicht geöffnet werden: die erste Zeile ist nicht „NB_PROFIL=“ gefolgt von einer Zahl, dies ist keine Profildatei.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le nombre de profils de la ligne 1 ne tient pas dans un entier, la limite est de %1 profils par fichier.</source>
        <translation>Diese Datei kann nicht geöffnet werden: die Anzahl der Profile in Zeile 1 passt in keine ganze Zahl, die Grenze ist %1 Profile pro Datei.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le fichier contient plus de %1 profils (la ligne %2 termine le %3e), la limite est de %1 profils par fichier.</source>
        <translation>Diese Datei kann nicht geöffnet werden: die Datei enthält mehr als %1 Profile (Zeile %2 beendet Profil %3), die Grenze ist %1 Profile pro Datei.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 « NUM_PROFIL » se trouve à l&apos;intérieur du profil commencé à la ligne %2 : il manque une ligne « FIN_PROFIL » avant elle, le fichier est abîmé.</source>
        <translation>Diese Datei kann nicht geöffnet werden: Zeile %1 „NUM_PROFIL“ steht innerhalb des in Zeile %2 begonnenen Profils: davor fehlt eine Zeile „FIN_PROFIL“, die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le profil commencé à la ligne %1 n&apos;a pas de ligne « FIN_PROFIL » : le fichier se termine ligne %2 au milieu de ce profil, il est coupé ou abîmé.</source>
        <translation>Diese Datei kann nicht geöffnet werden: das in Zeile %1 begonnene Profil hat keine Zeile „FIN_PROFIL“: die Datei endet in Zeile %2 mitten in diesem Profil, sie ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : il dépasse %1 Mo, plus qu&apos;un fichier de %2 profils ne peut en contenir.</source>
        <translation>Diese Datei kann nicht geöffnet werden: sie ist größer als %1 MB, mehr als eine Datei mit %2 Profilen enthalten kann.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le bloc de forage se termine avant la ligne %1 (ligne %2).</source>
        <translation>Diese Datei kann nicht geöffnet werden: der Bohrblock endet vor der Zeile %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 est illisible (« %2 » suivi d&apos;un nombre attendu).</source>
        <translation>Diese Datei kann nicht geöffnet werden: Zeile %1 ist unlesbar („%2“ gefolgt von einer Zahl erwartet).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la ligne %1 est illisible (point « HT=&lt;nombre&gt; HD=&lt;nombre&gt; » attendu).</source>
        <translation>Diese Datei kann nicht geöffnet werden: Zeile %1 ist unlesbar (Punkt „HT=&lt;Zahl&gt; HD=&lt;Zahl&gt;“ erwartet).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : le trou numéro %1 (ligne %2) sort des numéros permis, de 0 à %3.</source>
        <translation>Diese Datei kann nicht geöffnet werden: die Bohrlochnummer %1 (Zeile %2) liegt außerhalb der erlaubten Nummern 0 bis %3.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la valeur %1 de « %2 » (ligne %3) sort des valeurs permises, de 0 à %4.</source>
        <translation>Diese Datei kann nicht geöffnet werden: der Wert %1 von „%2“ (Zeile %3) liegt außerhalb der erlaubten Werte 0 bis %4.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir ce fichier : la raie %1 a plus de %2 points (ligne %3), la limite est de %2 points par raie.</source>
        <translation>Diese Datei kann nicht geöffnet werden: Scanlinie %1 hat mehr als %2 Punkte (Zeile %3), die Grenze ist %2 Punkte pro Scanlinie.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le profil %1 : %2.</source>
        <translation>Profil %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le profil : %1.</source>
        <translation>Das Profil kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Le profil %1 n&apos;existe pas.</source>
        <translation>Profil %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Aucun fichier de profils n&apos;est ouvert.</source>
        <translation>Es ist keine Profildatei geöffnet.</translation>
    </message>
    <message>
        <source>Le fichier de réglages %1 ne peut être ni lu ni créé, la hauteur de bourrage par défaut 0.50 m est utilisée. (%2)</source>
        <translation>Die Einstellungsdatei %1 kann weder gelesen noch angelegt werden, die Standard-Besatzhöhe 0,50 m wird verwendet. (%2)</translation>
    </message>
    <message>
        <source>Réglages du tir : la valeur de %1 (ligne %2) est refusée. Le chargement des trous n&apos;est pas calculé tant qu&apos;elle n&apos;est pas corrigée.</source>
        <translation>Sprengeinstellungen: der Wert von %1 (Zeile %2) wird abgelehnt. Die Ladung der Bohrlöcher wird erst berechnet, wenn er korrigiert ist.</translation>
    </message>
    <message>
        <source>Réglages du tir : la valeur de %1 est refusée.</source>
        <translation>Sprengeinstellungen: der Wert von %1 wird abgelehnt.</translation>
    </message>
    <message>
        <source>Réglages du tir : la ligne %1 n&apos;est pas un réglage. Le chargement des trous n&apos;est pas calculé tant qu&apos;elle n&apos;est pas corrigée.</source>
        <translation>Sprengeinstellungen: Zeile %1 ist keine Einstellung. Die Ladung der Bohrlöcher wird erst berechnet, wenn sie korrigiert ist.</translation>
    </message>
</context>
<context>
    <name>Profil_info</name>
    <message>
        <source>Informations profil</source>
        <translation>Profilinformationen</translation>
    </message>
    <message>
        <source>Appliquer à tous les profils</source>
        <translation>Auf alle Profile anwenden</translation>
    </message>
    <message>
        <source>Numéro du profil</source>
        <translation>Profilnummer</translation>
    </message>
    <message>
        <source>Banquette minimum</source>
        <translation>Min. Vorgabe</translation>
    </message>
    <message>
        <source>Banquette maximum</source>
        <translation>Max. Vorgabe</translation>
    </message>
    <message>
        <source>Banquette moyenne</source>
        <translation>Mittlere Vorgabe</translation>
    </message>
    <message>
        <source>Surface de profil</source>
        <translation>Profilfläche</translation>
    </message>
    <message>
        <source>Nombre de points mesurés</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>Hauteur du front</source>
        <translation>Wandhöhe</translation>
    </message>
    <message>
        <source>Profondeur verticale du trou</source>
        <translation>Vertikale Bohrlochtiefe</translation>
    </message>
    <message>
        <source>Profondeur du trou</source>
        <translation>Bohrlochtiefe</translation>
    </message>
    <message>
        <source>Surprofondeur</source>
        <translation>Unterbohrung</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Vorgabe an der Krone</translation>
    </message>
    <message>
        <source>Banquette théorique +-%1%</source>
        <translation>Soll-Vorgabe ±%1%</translation>
    </message>
    <message>
        <source>Angle de forage</source>
        <translation>Bohrwinkel</translation>
    </message>
    <message>
        <source>Banquette au pied</source>
        <translation>Vorgabe am Fuß</translation>
    </message>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Besatzhöhe</translation>
    </message>
    <message>
        <source> à </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>Banquette théorique</source>
        <translation>Soll-Vorgabe</translation>
    </message>
</context>
<context>
    <name>Proposition_dialogue</name>
    <message>
        <source>%1 (%2 trop faibles, %3 trop fortes)</source>
        <translation>%1 (%2 zu klein, %3 zu groß)</translation>
    </message>
    <message>
        <source>Proposer le forage</source>
        <translation>Bohrloch vorschlagen</translation>
    </message>
    <message>
        <source>Trou actuel</source>
        <translation>Aktuelles Bohrloch</translation>
    </message>
    <message>
        <source>Trou proposé</source>
        <translation>Vorgeschlagenes Bohrloch</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Vorgabe an der Krone</translation>
    </message>
    <message>
        <source>Angle de forage</source>
        <translation>Bohrwinkel</translation>
    </message>
    <message>
        <source>Profondeur du trou</source>
        <translation>Bohrlochtiefe</translation>
    </message>
    <message>
        <source>Banquette minimum</source>
        <translation>Min. Vorgabe</translation>
    </message>
    <message>
        <source>Banquette maximum</source>
        <translation>Max. Vorgabe</translation>
    </message>
    <message>
        <source>Points hors tolérance</source>
        <translation>Punkte außerhalb der Toleranz</translation>
    </message>
    <message>
        <source>Le trou actuel garde toutes les banquettes dans la tolérance.</source>
        <translation>Das aktuelle Bohrloch hält alle Vorgaben innerhalb der Toleranz.</translation>
    </message>
    <message>
        <source>Aucun trou ne fait mieux que le trou actuel.</source>
        <translation>Kein Bohrloch ist besser als das aktuelle.</translation>
    </message>
    <message>
        <source>Le trou proposé garde toutes les banquettes dans la tolérance.</source>
        <translation>Das vorgeschlagene Bohrloch hält alle Vorgaben innerhalb der Toleranz.</translation>
    </message>
    <message>
        <source>Aucun trou ne garde toutes les banquettes dans la tolérance : le trou proposé laisse le moins de banquettes trop faibles, puis trop fortes.</source>
        <translation>Kein Bohrloch hält alle Vorgaben innerhalb der Toleranz: das vorgeschlagene lässt die wenigsten zu kleinen, dann die wenigsten zu großen Vorgaben.</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Proposer pour tous les profils</source>
        <translation>Für alle Profile vorschlagen</translation>
    </message>
</context>
<context>
    <name>Propositions_tous</name>
    <message>
        <source>sans valeurs de forage</source>
        <translation>keine Bohrwerte</translation>
    </message>
    <message>
        <source>banquette théorique nulle</source>
        <translation>theoretische Vorgabe null</translation>
    </message>
    <message>
        <source>aucun point au-dessus du fond du trou</source>
        <translation>kein Punkt über der Bohrlochsohle</translation>
    </message>
    <message>
        <source>Proposer pour tous les profils</source>
        <translation>Für alle Profile vorschlagen</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Trou</source>
        <translation>Bohrloch</translation>
    </message>
    <message>
        <source>Banquette
au sommet</source>
        <translation>Vorgabe
an der Krone</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Banquette
proposée</source>
        <translation>Vorgeschlagene
Vorgabe</translation>
    </message>
    <message>
        <source>Angle
proposé</source>
        <translation>Vorgeschlagener
Winkel</translation>
    </message>
    <message>
        <source>Profondeur
proposée</source>
        <translation>Vorgeschlagene
Tiefe</translation>
    </message>
    <message>
        <source>Appliquer les lignes cochées</source>
        <translation>Markierte Zeilen übernehmen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Les lignes cochées reçoivent le trou proposé, en une seule écriture du fichier.</source>
        <translation>Die markierten Zeilen erhalten das vorgeschlagene Bohrloch, in einem einzigen Schreibvorgang.</translation>
    </message>
    <message>
        <source>Hors tolérance avant
(faibles/fortes)</source>
        <translation>Außer Toleranz vorher
(zu klein/zu groß)</translation>
    </message>
    <message>
        <source>Hors tolérance après
(faibles/fortes)</source>
        <translation>Außer Toleranz nachher
(zu klein/zu groß)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier BMP (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>La capture n&apos;a pas pu être enregistrée dans %1.</source>
        <translation>Die Bildschirmaufnahme konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Capture impossible</source>
        <translation>Aufnahme nicht möglich</translation>
    </message>
</context>
<context>
    <name>Reglages_tir_dialogue</name>
    <message>
        <source>Réglages du tir</source>
        <translation>Sprengeinstellungen</translation>
    </message>
    <message>
        <source>Densité de l&apos;explosif ρ</source>
        <translation>Dichte des Sprengstoffs ρ</translation>
    </message>
    <message>
        <source>Constante du site K</source>
        <translation>Standortkonstante K</translation>
    </message>
    <message>
        <source>Facteur de sécurité F</source>
        <translation>Sicherheitsfaktor F</translation>
    </message>
    <message>
        <source>Limite de projection L</source>
        <translation>Steinflug-Grenze L</translation>
    </message>
    <message>
        <source>Marge des bouchons e</source>
        <translation>Zwischenbesatz-Zugabe e</translation>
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
        <translation>Die Werte unten sind die bisherigen: OK speichert sie in „%1“.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne peut être ni lu ni créé : OK essaie à nouveau de l&apos;enregistrer.</source>
        <translation>Die Datei „%1“ kann weder gelesen noch angelegt werden: OK versucht erneut, sie zu speichern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>un nombre positif ou nul</source>
        <translation>eine Zahl ab 0</translation>
    </message>
    <message>
        <source>un nombre plus grand que 0</source>
        <translation>eine Zahl größer als 0</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;est pas %3.</source>
        <translation>%1: „%2“ ist nicht %3.</translation>
    </message>
    <message>
        <source>Les réglages du tir n&apos;ont pas pu être enregistrés.</source>
        <translation>Die Sprengeinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Speichern nicht möglich</translation>
    </message>
</context>
<context>
    <name>Table_valeurs</name>
    <message>
        <source>Tableau</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Forage</source>
        <translation>Bohrung</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Profondeur</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Profondeur Vert.</source>
        <translation>Vertikale Tiefe</translation>
    </message>
    <message>
        <source>Banquette</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Banquette-Théorique</source>
        <translation>Vorgabe − Soll</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source> à </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Bohrloch-Nr.</translation>
    </message>
    <message>
        <source>Banquette au sommet</source>
        <translation>Vorgabe an der Krone</translation>
    </message>
    <message>
        <source>Banquette-repère</source>
        <translation>Vorgabe − Marke</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Surprofondeur</source>
        <translation>Unterbohrung</translation>
    </message>
    <message>
        <source>Profondeur verticale</source>
        <translation>Vertikale Tiefe</translation>
    </message>
    <message>
        <source>Hauteur de bourrage</source>
        <translation>Besatzhöhe</translation>
    </message>
    <message>
        <source>Surface de profil</source>
        <translation>Profilfläche</translation>
    </message>
    <message>
        <source>Banquette mini</source>
        <translation>Min. Vorgabe</translation>
    </message>
    <message>
        <source>Banquette maxi</source>
        <translation>Max. Vorgabe</translation>
    </message>
    <message>
        <source>Banquette moyenne</source>
        <translation>Mittlere Vorgabe</translation>
    </message>
    <message>
        <source>Banquette au pied</source>
        <translation>Vorgabe am Fuß</translation>
    </message>
    <message>
        <source>Banquette théorique</source>
        <translation>Soll-Vorgabe</translation>
    </message>
    <message>
        <source>Hauteur Front</source>
        <translation>Wandhöhe</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>SurProfondeur</source>
        <translation>Unterbohrung</translation>
    </message>
</context>
</TS>
