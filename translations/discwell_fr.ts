<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccurateRip</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it ends inside a response&apos;s header</source>
        <translation>il se termine au milieu de l&apos;en-tête d&apos;une réponse</translation>
    </message>
    <message>
        <source>it is about another disc</source>
        <translation>il concerne un autre disque</translation>
    </message>
    <message>
        <source>it ends inside a response</source>
        <translation>il se termine au milieu d&apos;une réponse</translation>
    </message>
    <message>
        <source>AccurateRip sent more than a disc&apos;s file holds.</source>
        <translation>AccurateRip a envoyé plus que ne contient le fichier d&apos;un disque.</translation>
    </message>
    <message>
        <source>AccurateRip answered with HTTP status %1.</source>
        <translation>AccurateRip a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>AccurateRip&apos;s file for the disc could not be read: %1.</source>
        <translation>Le fichier AccurateRip du disque est illisible&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>AudioCd</name>
    <message>
        <source>“%1” is neither an audio CD drive nor a disc image that can be read.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un lecteur de CD audio ni une image de disque lisible.</translation>
    </message>
    <message>
        <source>The disc in “%1” has no tracks.</source>
        <translation>Le disque dans «&#xa0;%1&#xa0;» n&apos;a pas de piste.</translation>
    </message>
    <message>
        <source>The table of contents of “%1” cannot be read.</source>
        <translation>La table des matières de «&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>The audio of “%1” cannot be read.</source>
        <translation>Le son de «&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>The disc cannot be read at sector %1: %2</source>
        <translation>Le disque est illisible au secteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The disc cannot be read at sector %1.</source>
        <translation>Le disque est illisible au secteur %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Track %1 is no audio track.</source>
        <translation>La piste %1 n&apos;est pas une piste audio.</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CdFolder</name>
    <message>
        <source>Cannot make the folder “%1”: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write in “%1”.</source>
        <translation>Impossible d&apos;écrire dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot keep “%1”: %2</source>
        <translation>Impossible de garder «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the table of contents in “%1”.</source>
        <translation>Impossible d&apos;écrire la table des matières dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>The option %1 needs a value</source>
        <translation>L&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>The option %1 takes no value</source>
        <translation>L&apos;option %1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Option inconnue %1</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>There is no help on &quot;%1&quot;</source>
        <translation>Il n&apos;y a pas d&apos;aide sur «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CoverArt</name>
    <message>
        <source>The release has no MusicBrainz id to find its cover by.</source>
        <translation>L&apos;édition n&apos;a pas d&apos;identifiant MusicBrainz permettant de trouver sa pochette.</translation>
    </message>
    <message>
        <source>The cover image is larger than %1 MB, so it is left out.</source>
        <translation>L&apos;image de pochette dépasse %1 Mo, elle est donc laissée de côté.</translation>
    </message>
    <message>
        <source>The Cover Art Archive</source>
        <translation>Le Cover Art Archive</translation>
    </message>
    <message>
        <source>The Cover Art Archive has no front cover for this release.</source>
        <translation>Le Cover Art Archive n&apos;a pas de pochette avant pour cette édition.</translation>
    </message>
    <message>
        <source>The Cover Art Archive answered with HTTP status %1.</source>
        <translation>Le Cover Art Archive a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The Cover Art Archive sent something that is not an image.</source>
        <translation>Le Cover Art Archive a envoyé quelque chose qui n&apos;est pas une image.</translation>
    </message>
</context>
<context>
    <name>CoverFetch</name>
    <message>
        <source>The cover could not be kept in “%1”.</source>
        <translation>La pochette n&apos;a pas pu être gardée dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Ctdb</name>
    <message>
        <source>it is no answer of the database</source>
        <translation>ce n&apos;est pas une réponse de la base de données</translation>
    </message>
    <message>
        <source>an entry holds a number that is none</source>
        <translation>une entrée contient un nombre invalide</translation>
    </message>
    <message>
        <source>an entry has no CRC</source>
        <translation>une entrée n&apos;a pas de CRC</translation>
    </message>
    <message>
        <source>The CUETools database</source>
        <translation>La base de données CUETools</translation>
    </message>
    <message>
        <source>The CUETools database answered with HTTP status %1.</source>
        <translation>La base de données CUETools a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The CUETools database&apos;s answer could not be read: %1.</source>
        <translation>La réponse de la base de données CUETools est illisible&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DeEmphasis</name>
    <message>
        <source>“%1” is no CD audio</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas du son de CD</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>the cue sheet does not fit the audio: %1</source>
        <translation>la feuille de repères ne correspond pas au son&#xa0;: %1</translation>
    </message>
    <message>
        <source>“%1” is no CD audio</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas du son de CD</translation>
    </message>
    <message>
        <source>the disc&apos;s audio is not a whole number of blocks</source>
        <translation>le son du disque n&apos;est pas un nombre entier de blocs</translation>
    </message>
    <message>
        <source>“%1” could not be written (%2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the cue sheet names no file</source>
        <translation>la feuille de repères ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>the cue sheet names several files: it is no disc image</source>
        <translation>la feuille de repères désigne plusieurs fichiers&#xa0;: ce n&apos;est pas une image de disque</translation>
    </message>
    <message>
        <source>the cue sheet has no track</source>
        <translation>la feuille de repères n&apos;a pas de piste</translation>
    </message>
    <message>
        <source>“%1” cannot be opened</source>
        <translation>impossible d&apos;ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>“%1” is no CD audio in FLAC that decodes whole</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas du son de CD en FLAC qui se décode entièrement</translation>
    </message>
</context>
<context>
    <name>DiscLookup</name>
    <message>
        <source>MusicBrainz and freedb do not know this disc.</source>
        <translation>MusicBrainz et freedb ne connaissent pas ce disque.</translation>
    </message>
    <message>
        <source>%1 does not know this disc.</source>
        <translation>%1 ne connaît pas ce disque.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DiscwellCommandWords</name>
    <message>
        <source>&quot;discwell drives&quot; takes no arguments</source>
        <translation>«&#xa0;discwell drives&#xa0;» n&apos;accepte pas d&apos;argument</translation>
    </message>
    <message>
        <source>&quot;discwell verify-image&quot; takes one disc image&apos;s cue sheet</source>
        <translation>«&#xa0;discwell verify-image&#xa0;» attend la feuille de repères (cue) d&apos;une image de disque</translation>
    </message>
    <message>
        <source>&quot;discwell verify-log&quot; takes one log file</source>
        <translation>«&#xa0;discwell verify-log&#xa0;» attend un fichier journal</translation>
    </message>
    <message>
        <source>&quot;discwell offset&quot; takes a drive or a disc image, and --save</source>
        <translation>«&#xa0;discwell offset&#xa0;» attend un lecteur ou une image de disque, et --save</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Name the source to rip: a drive, a disc image or a CD folder</source>
        <translation>Indiquez la source à extraire&#xa0;: un lecteur, une image de disque ou un dossier de CD</translation>
    </message>
    <message>
        <source>Name one source to rip, not %1</source>
        <translation>Indiquez une seule source à extraire, pas %1</translation>
    </message>
    <message>
        <source>The option --output needs a folder</source>
        <translation>L&apos;option --output demande un dossier</translation>
    </message>
    <message>
        <source>The option --style needs a name style such as &quot;%1&quot;</source>
        <translation>L&apos;option --style demande un modèle de nom comme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Use --preset or --expert, not both</source>
        <translation>Utilisez --preset ou --expert, pas les deux</translation>
    </message>
    <message>
        <source>There is no preset &quot;%1&quot;: use standard, extreme, insane, abr192 or cbr128</source>
        <translation>Il n&apos;y a pas de préréglage «&#xa0;%1&#xa0;»&#xa0;: utilisez standard, extreme, insane, abr192 ou cbr128</translation>
    </message>
    <message>
        <source>The option --expert needs lame&apos;s options, such as &quot;-V 2&quot;</source>
        <translation>L&apos;option --expert demande des options de lame, comme «&#xa0;-V 2&#xa0;»</translation>
    </message>
    <message>
        <source>The option --jobs takes a number from 1 to 64, not &quot;%1&quot;</source>
        <translation>L&apos;option --jobs attend un nombre entre 1 et 64, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The option --server needs a freedb server</source>
        <translation>L&apos;option --server demande un serveur freedb</translation>
    </message>
    <message>
        <source>The option --source takes musicbrainz, freedb or both, not &quot;%1&quot;</source>
        <translation>L&apos;option --source attend musicbrainz, freedb ou both, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Use --pick or --first, not both</source>
        <translation>Utilisez --pick ou --first, pas les deux</translation>
    </message>
    <message>
        <source>The option --pick takes the number of a match (1 for the first), not &quot;%1&quot;</source>
        <translation>L&apos;option --pick attend le numéro d&apos;une correspondance (1 pour la première), pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The option --format: Name a format: mp3, flac, opus or image, or several such as &quot;flac,opus&quot;</source>
        <translation>L&apos;option --format&#xa0;: indiquez un format&#xa0;: mp3, flac, opus ou image, ou plusieurs comme «&#xa0;flac,opus&#xa0;»</translation>
    </message>
    <message>
        <source>The option --format: There is no format &quot;%1&quot;: use mp3, flac, opus or image</source>
        <translation>L&apos;option --format&#xa0;: il n&apos;y a pas de format «&#xa0;%1&#xa0;»&#xa0;: utilisez mp3, flac, opus ou image</translation>
    </message>
    <message>
        <source>The option --flac-level takes a number from 0 to 8, not &quot;%1&quot;</source>
        <translation>L&apos;option --flac-level attend un nombre entre 0 et 8, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The option --opus-bitrate takes kbit/s from %1 to %2, not &quot;%3&quot;</source>
        <translation>L&apos;option --opus-bitrate attend des kbit/s entre %1 et %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>The option --cover takes none, embedded, file or both, not &quot;%1&quot;</source>
        <translation>L&apos;option --cover attend none, embedded, file ou both, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The option --hidden-track takes track, merge or none, not &quot;%1&quot;</source>
        <translation>L&apos;option --hidden-track attend track, merge ou none, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: discwell rip [OPTIONS] SOURCE

Turns SOURCE into MP3 files with lame, as the window does: a drive (/dev/sr0), a disc
image (.cue, .toc, .nrg) or a CD folder of tracks. The disc&apos;s titles are looked up
on MusicBrainz and freedb; titles edited in the window for the same disc are used.

Options:
  -o, --output DIR       put the album&apos;s folder in DIR (discwell rip -o ~/Music /dev/sr0)
      --style STYLE      name the files by STYLE: %d number, %t title, %a artist,
                         %l album (discwell rip --style &quot;%a - %d - %t.mp3&quot; disc.cue)
      --preset NAME      MP3: standard, extreme, insane, abr192 or cbr128
                         (discwell rip --preset extreme /dev/sr0)
      --expert OPTIONS   lame&apos;s own options instead of a preset
                         (discwell rip --expert &quot;-V 0 -q 0&quot; /dev/sr0)
      --format LIST      mp3, flac, opus or image, or several: each into its own album
                         folder; image is the whole disc as one FLAC file with its cue
                         sheet, from which the disc can be burned again
                         (discwell rip --format flac,opus /dev/sr0)
      --flac-level N     FLAC&apos;s compression, 0 (fastest) to 8 (smallest); 5 by default
      --opus-bitrate N   Opus&apos;s bit rate in kbit/s, 6 to 256; 160 by default
      --gapless          one gapless MP3 run over every track (FLAC and Opus are
                         gapless track by track)
      --no-tags          write no tags
      --no-replaygain    leave the track and album gains out of the tags
      --cover MODE       the album&apos;s front cover from the Cover Art Archive: none,
                         embedded (in the tags), file (cover.jpg) or both
      --hidden-track WHAT
                         audio a disc hides before track 1: track (a track 0 of its
                         own; the default), merge (at the start of track 1) or none
  -j, --jobs N           encode N tracks at once (discwell rip -j 4 /dev/sr0)
      --server SERVER    the freedb server: host[:port] or an http(s) address
                         (discwell rip --server http://gnudb.gnudb.org/~cddb/cddb.cgi disc.cue)
      --source WHERE     look titles up on musicbrainz, freedb or both
                         (discwell rip --source freedb /dev/sr0)
      --pick N           when several matches are found, use the Nth
                         (discwell rip --pick 2 /dev/sr0)
      --first            when several matches are found, use the first
  -h, --help             show this text

When several matches are found and neither --pick nor --first is given, a numbered
list is offered on a terminal; otherwise the job stops and lists the matches.
SIGINT (Ctrl+C) or SIGTERM stops the job; what was not finished is not kept.

Exit status: 0 when every track was encoded, 1 when the job failed or was stopped,
2 for bad usage.
</source>
        <translation>Utilisation&#xa0;: discwell rip [OPTIONS] SOURCE

Transforme SOURCE en fichiers MP3 avec lame, comme le fait la fenêtre&#xa0;: un lecteur
(/dev/sr0), une image de disque (.cue, .toc, .nrg) ou un dossier de CD contenant des
pistes. Les titres du disque sont cherchés sur MusicBrainz et freedb&#xa0;; les titres
modifiés dans la fenêtre pour le même disque sont utilisés.

Options&#xa0;:
  -o, --output DOSSIER   placer le dossier de l&apos;album dans DOSSIER (discwell rip -o ~/Musique /dev/sr0)
      --style MODÈLE     nommer les fichiers selon MODÈLE&#xa0;: %d numéro, %t titre, %a artiste,
                         %l album (discwell rip --style &quot;%a - %d - %t.mp3&quot; disc.cue)
      --preset NOM       MP3&#xa0;: standard, extreme, insane, abr192 ou cbr128
                         (discwell rip --preset extreme /dev/sr0)
      --expert OPTIONS   les options propres à lame au lieu d&apos;un préréglage
                         (discwell rip --expert &quot;-V 0 -q 0&quot; /dev/sr0)
      --format LISTE     mp3, flac, opus ou image, ou plusieurs&#xa0;: chacun dans son propre
                         dossier d&apos;album&#xa0;; image est le disque entier en un seul fichier
                         FLAC avec sa feuille de repères, d&apos;où le disque peut être gravé
                         de nouveau
                         (discwell rip --format flac,opus /dev/sr0)
      --flac-level N     compression FLAC, de 0 (le plus rapide) à 8 (le plus petit)&#xa0;;
                         5 par défaut
      --opus-bitrate N   débit Opus en kbit/s, de 6 à 256&#xa0;; 160 par défaut
      --gapless          un seul passage MP3 sans blanc sur toutes les pistes (FLAC et
                         Opus sont sans blanc piste par piste)
      --no-tags          n&apos;écrire aucune étiquette
      --no-replaygain    ne pas mettre les gains de piste et d&apos;album dans les étiquettes
      --cover MODE       la pochette de l&apos;album depuis le Cover Art Archive&#xa0;: none,
                         embedded (dans les étiquettes), file (cover.jpg) ou both
      --hidden-track QUOI
                         le son qu&apos;un disque cache avant la piste 1&#xa0;: track (une piste 0
                         à part&#xa0;; par défaut), merge (au début de la piste 1) ou none
  -j, --jobs N           encoder N pistes à la fois (discwell rip -j 4 /dev/sr0)
      --server SERVEUR   le serveur freedb&#xa0;: hôte[:port] ou une adresse http(s)
                         (discwell rip --server http://gnudb.gnudb.org/~cddb/cddb.cgi disc.cue)
      --source OÙ        chercher les titres sur musicbrainz, freedb ou both
                         (discwell rip --source freedb /dev/sr0)
      --pick N           quand plusieurs correspondances sont trouvées, utiliser la N-ième
                         (discwell rip --pick 2 /dev/sr0)
      --first            quand plusieurs correspondances sont trouvées, utiliser la première
  -h, --help             afficher ce texte

Quand plusieurs correspondances sont trouvées et que ni --pick ni --first n&apos;est donné,
une liste numérotée est proposée dans un terminal&#xa0;; sinon la tâche s&apos;arrête et liste
les correspondances. SIGINT (Ctrl+C) ou SIGTERM arrête la tâche&#xa0;; ce qui n&apos;était pas
terminé n&apos;est pas gardé.

Code de retour&#xa0;: 0 quand chaque piste a été encodée, 1 quand la tâche a échoué ou a
été arrêtée, 2 en cas d&apos;utilisation incorrecte.
</translation>
    </message>
    <message>
        <source>Usage: discwell                      start the window
       discwell rip [OPTIONS] SOURCE
       discwell drives
       discwell verify-log FILE
       discwell offset [DRIVE] [--save]
       discwell --version | --help [rip]

Discwell turns an audio CD into MP3 files. Without a command it opens its window.

Commands:
  rip      rip a drive, a disc image or a CD folder (discwell rip /dev/sr0)
  drives   list the drives that hold an audio CD
  verify-log FILE
           check that a rip&apos;s log is as Discwell wrote it (its last line holds
           the SHA-256 of the lines above)
  verify-image FILE.cue
           check that a disc image (--format image) holds the disc as it was
           read: its tracks&apos; AccurateRip and CTDB checksums against its log
  offset [DRIVE] [--save]
           find the drive&apos;s read offset from a disc AccurateRip knows (the first
           drive with an audio CD unless one is named); --save keeps it in the
           settings, where every rip uses it

Options:
  -V, --version   print the version
  -h, --help      show this text; &quot;discwell --help rip&quot; shows the rip options

The command line reads the window&apos;s settings
(~/.config/Discwell/com.Quarnel.Discwell.plist); options change them for one run only.
</source>
        <translation>Utilisation&#xa0;: discwell                      ouvrir la fenêtre
              discwell rip [OPTIONS] SOURCE
              discwell drives
              discwell verify-log FICHIER
              discwell offset [LECTEUR] [--save]
              discwell --version | --help [rip]

Discwell transforme un CD audio en fichiers MP3. Sans commande, il ouvre sa fenêtre.

Commandes&#xa0;:
  rip      extraire un lecteur, une image de disque ou un dossier de CD (discwell rip /dev/sr0)
  drives   lister les lecteurs qui contiennent un CD audio
  verify-log FICHIER
           vérifier que le journal d&apos;une extraction est tel que Discwell l&apos;a écrit
           (sa dernière ligne contient le SHA-256 des lignes au-dessus)
  verify-image FICHIER.cue
           vérifier qu&apos;une image de disque (--format image) contient le disque tel
           qu&apos;il a été lu&#xa0;: les sommes de contrôle AccurateRip et CTDB de ses pistes
           comparées à son journal
  offset [LECTEUR] [--save]
           trouver le décalage de lecture du lecteur grâce à un disque qu&apos;AccurateRip
           connaît (le premier lecteur contenant un CD audio, sauf si un lecteur est
           indiqué)&#xa0;; --save le garde dans les paramètres, où chaque extraction l&apos;utilise

Options&#xa0;:
  -V, --version   afficher la version
  -h, --help      afficher ce texte&#xa0;; «&#xa0;discwell --help rip&#xa0;» montre les options de rip

La ligne de commande lit les paramètres de la fenêtre
(~/.config/Discwell/com.Quarnel.Discwell.plist)&#xa0;; les options ne les changent que pour
une exécution.
</translation>
    </message>
    <message numerus="yes">
        <source>(%n track(s))</source>
        <translation>
            <numerusform>(%n piste)</numerusform>
            <numerusform>(%n pistes)</numerusform>
        </translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lecture de %1</translation>
    </message>
    <message>
        <source>encoding %1</source>
        <translation>encodage de %1</translation>
    </message>
    <message numerus="yes">
        <source>encoding %1 and %n more</source>
        <translation>
            <numerusform>encodage de %1 et %n autre</numerusform>
            <numerusform>encodage de %1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>looking up the disc</source>
        <translation>recherche du disque</translation>
    </message>
    <message>
        <source>reading the disc</source>
        <translation>lecture du disque</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation>%1:%2 restantes</translation>
    </message>
    <message numerus="yes">
        <source>--pick %1: only %n match(es) were found</source>
        <translation>
            <numerusform>--pick %1&#xa0;: seulement %n correspondance trouvée</numerusform>
            <numerusform>--pick %1&#xa0;: seulement %n correspondances trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Several matches were found:</source>
        <translation>Plusieurs correspondances ont été trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Which one? [1-%1, 0 for none]</source>
        <translation>Laquelle&#xa0;? [1-%1, 0 pour aucune]</translation>
    </message>
    <message>
        <source>There is no %1 (a drive, a disc image or a CD folder)</source>
        <translation>%1 n&apos;existe pas (un lecteur, une image de disque ou un dossier de CD)</translation>
    </message>
    <message>
        <source>The file names would collide: %1</source>
        <translation>Les noms de fichiers entreraient en conflit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 The tracks keep their names.</source>
        <translation>%1 Les pistes gardent leurs noms.</translation>
    </message>
    <message>
        <source>The encoder failed on %1</source>
        <translation>L&apos;encodeur a échoué sur %1</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>piste %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Several matches were found; choose one with --pick N (or --first):</source>
        <translation>Plusieurs correspondances ont été trouvées&#xa0;; choisissez-en une avec --pick N (ou --first)&#xa0;:</translation>
    </message>
    <message>
        <source>There is no rip log with checksums beside “%1”, so the image cannot be checked.</source>
        <translation>Il n&apos;y a pas de journal d&apos;extraction avec sommes de contrôle à côté de «&#xa0;%1&#xa0;», l&apos;image ne peut donc pas être vérifiée.</translation>
    </message>
    <message>
        <source>The log beside “%1” was changed after Discwell wrote it, so it proves nothing.</source>
        <translation>Le journal à côté de «&#xa0;%1&#xa0;» a été modifié après que Discwell l&apos;a écrit, il ne prouve donc rien.</translation>
    </message>
    <message>
        <source>not logged</source>
        <translation>non journalisé</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>identique</translation>
    </message>
    <message>
        <source>DIFFERENT</source>
        <translation>DIFFÉRENT</translation>
    </message>
    <message>
        <source>Track %1: AccurateRip %2, CTDB %3</source>
        <translation>Piste %1&#xa0;: AccurateRip %2, CTDB %3</translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds the disc as it was read: all %n track(s) have the checksums of its log.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» contient le disque tel qu&apos;il a été lu&#xa0;: la piste a les sommes de contrôle de son journal.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» contient le disque tel qu&apos;il a été lu&#xa0;: les %n pistes ont les sommes de contrôle de son journal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” differs from the disc as it was read: %2 of %n track(s) do not have the checksums of its log.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» diffère du disque tel qu&apos;il a été lu&#xa0;: la piste n&apos;a pas les sommes de contrôle de son journal.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» diffère du disque tel qu&apos;il a été lu&#xa0;: pistes sans les sommes de contrôle de son journal&#xa0;: %2 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No drive holds an audio CD. Put in a disc many people own, then try again.</source>
        <translation>Aucun lecteur ne contient de CD audio. Insérez un disque que beaucoup de gens possèdent, puis réessayez.</translation>
    </message>
    <message>
        <source>reading %1 and asking AccurateRip…</source>
        <translation>lecture de %1 et interrogation d&apos;AccurateRip…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>La recherche a été annulée.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>The read offset of %1 is %2 samples (track(s) %3 match AccurateRip with it).</source>
        <translation>
            <numerusform>Le décalage de lecture de %1 est de %2 échantillons (la piste %3 correspond à AccurateRip avec lui).</numerusform>
            <numerusform>Le décalage de lecture de %1 est de %2 échantillons (les pistes %3 correspondent à AccurateRip avec lui).</numerusform>
        </translation>
    </message>
    <message>
        <source>the settings could not be saved in “%1”.</source>
        <translation>les paramètres n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Saved in Discwell&apos;s settings.</source>
        <translation>Enregistré dans les paramètres de Discwell.</translation>
    </message>
    <message>
        <source>No drive holds an audio CD.</source>
        <translation>Aucun lecteur ne contient de CD audio.</translation>
    </message>
    <message>
        <source>the log “%1” cannot be read.</source>
        <translation>le journal «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The log is as Discwell wrote it.</source>
        <translation>Le journal est tel que Discwell l&apos;a écrit.</translation>
    </message>
    <message>
        <source>The log was changed after Discwell wrote it: its checksum does not match.</source>
        <translation>Le journal a été modifié après que Discwell l&apos;a écrit&#xa0;: sa somme de contrôle ne correspond pas.</translation>
    </message>
    <message>
        <source>The log has no checksum line at its end, so it cannot be checked.</source>
        <translation>Le journal n&apos;a pas de ligne de somme de contrôle à la fin, il ne peut donc pas être vérifié.</translation>
    </message>
</context>
<context>
    <name>DriveOffset</name>
    <message>
        <source>The disc has no audio tracks.</source>
        <translation>Le disque n&apos;a pas de piste audio.</translation>
    </message>
    <message>
        <source>AccurateRip does not know this disc; try a disc many people own.</source>
        <translation>AccurateRip ne connaît pas ce disque&#xa0;; essayez un disque que beaucoup de gens possèdent.</translation>
    </message>
    <message>
        <source>AccurateRip holds no checksum of this disc&apos;s tracks.</source>
        <translation>AccurateRip n&apos;a aucune somme de contrôle des pistes de ce disque.</translation>
    </message>
    <message>
        <source>None of the common read offsets makes the disc&apos;s tracks match AccurateRip&apos;s; the disc may be scratched, or another pressing.</source>
        <translation>Aucun des décalages de lecture courants ne fait correspondre les pistes du disque à celles d&apos;AccurateRip&#xa0;; le disque est peut-être rayé, ou d&apos;un autre pressage.</translation>
    </message>
</context>
<context>
    <name>Freedb</name>
    <message>
        <source>The freedb server said the handshake had already been made.</source>
        <translation>Le serveur freedb dit que la présentation a déjà été faite.</translation>
    </message>
    <message>
        <source>The freedb server refused the handshake.</source>
        <translation>Le serveur freedb a refusé la présentation.</translation>
    </message>
    <message>
        <source>The freedb server did not understand the request.</source>
        <translation>Le serveur freedb n&apos;a pas compris la requête.</translation>
    </message>
    <message>
        <source>The freedb server reported an error without saying which.</source>
        <translation>Le serveur freedb a signalé une erreur sans dire laquelle.</translation>
    </message>
    <message>
        <source>freedb does not know this disc.</source>
        <translation>freedb ne connaît pas ce disque.</translation>
    </message>
    <message>
        <source>freedb&apos;s entry for this disc is damaged and cannot be read.</source>
        <translation>L&apos;entrée freedb de ce disque est endommagée et illisible.</translation>
    </message>
    <message>
        <source>The freedb server asked for a handshake first.</source>
        <translation>Le serveur freedb a d&apos;abord demandé une présentation.</translation>
    </message>
    <message>
        <source>freedb lists this disc but could not send its entry.</source>
        <translation>freedb connaît ce disque mais n&apos;a pas pu envoyer son entrée.</translation>
    </message>
    <message>
        <source>The freedb server did not answer in time.</source>
        <translation>Le serveur freedb n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The freedb server sent a reply Discwell does not understand.</source>
        <translation>Le serveur freedb a envoyé une réponse que Discwell ne comprend pas.</translation>
    </message>
    <message>
        <source>The freedb server sent more than any entry holds.</source>
        <translation>Le serveur freedb a envoyé plus que ne contient une entrée.</translation>
    </message>
    <message>
        <source>No matching album was chosen.</source>
        <translation>Aucun album correspondant n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>%1 The server said: “%2”.</source>
        <translation>%1 Le serveur a dit&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The server may answer only clients whose user it knows: set your e-mail address in Discwell&apos;s preferences. gnudb also prefers its HTTP address, http://gnudb.gnudb.org/~cddb/cddb.cgi, as the server.</source>
        <translation>Le serveur ne répond peut-être qu&apos;aux clients dont il connaît l&apos;utilisateur&#xa0;: indiquez votre adresse électronique dans les préférences de Discwell. gnudb préfère aussi son adresse HTTP, http://gnudb.gnudb.org/~cddb/cddb.cgi, comme serveur.</translation>
    </message>
    <message>
        <source>If only web traffic gets through here, use the server&apos;s HTTP address as the server, such as http://gnudb.gnudb.org/~cddb/cddb.cgi.</source>
        <translation>Si seul le trafic web passe ici, utilisez l&apos;adresse HTTP du serveur comme serveur, par exemple http://gnudb.gnudb.org/~cddb/cddb.cgi.</translation>
    </message>
    <message>
        <source>The freedb server</source>
        <translation>Le serveur freedb</translation>
    </message>
    <message>
        <source>The freedb server could not look the disc up.</source>
        <translation>Le serveur freedb n&apos;a pas pu chercher le disque.</translation>
    </message>
    <message>
        <source>The freedb server could not send the disc&apos;s entry.</source>
        <translation>Le serveur freedb n&apos;a pas pu envoyer l&apos;entrée du disque.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The freedb server could not be reached: “%1”. %2</source>
        <translation>Le serveur freedb n&apos;a pas pu être joint&#xa0;: «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The freedb server answered with HTTP status %1.</source>
        <translation>Le serveur freedb a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>Check the server&apos;s address in the preferences.</source>
        <translation>Vérifiez l&apos;adresse du serveur dans les préférences.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>«&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>“%1” is no disc image&apos;s cue sheet: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas la feuille de repères d&apos;une image de disque&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>“%1” is shorter than its cue sheet says.</source>
        <translation>«&#xa0;%1&#xa0;» est plus court que ne l&apos;indique sa feuille de repères.</translation>
    </message>
</context>
<context>
    <name>Loudness</name>
    <message>
        <source>it cannot be opened</source>
        <translation>impossible de l&apos;ouvrir</translation>
    </message>
    <message>
        <source>it is too short to be audio</source>
        <translation>il est trop court pour être du son</translation>
    </message>
    <message>
        <source>it is neither AIFF nor WAV</source>
        <translation>il n&apos;est ni AIFF ni WAV</translation>
    </message>
    <message>
        <source>its samples are not plain PCM</source>
        <translation>ses échantillons ne sont pas du PCM simple</translation>
    </message>
    <message>
        <source>its format or its samples are missing</source>
        <translation>son format ou ses échantillons manquent</translation>
    </message>
    <message>
        <source>it is not 16-bit audio of 1 to 8 channels</source>
        <translation>ce n&apos;est pas du son 16 bits de 1 à 8 canaux</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>il n&apos;a pas pu être lu jusqu&apos;au bout</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Audio CD</source>
        <translation>CD audio</translation>
    </message>
    <message>
        <source>Choose a CD drive, a disc image or a folder of tracks, or drop one here</source>
        <translation>Choisissez un lecteur de CD, une image de disque ou un dossier de pistes, ou déposez-en un ici</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Noms de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>%d track number, %t title, %a artist, %l album</source>
        <translation>%d numéro de piste, %t titre, %a artiste, %l album</translation>
    </message>
    <message>
        <source>%d - %t.mp3</source>
        <translation>%d - %t.mp3</translation>
    </message>
    <message>
        <source>Spaces in file names become underscores</source>
        <translation>Les espaces des noms de fichiers deviennent des tirets bas</translation>
    </message>
    <message>
        <source>An artist folder with the album folders inside</source>
        <translation>Un dossier d&apos;artiste contenant les dossiers d&apos;album</translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation>Formats&#xa0;:</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>FLAC</source>
        <translation>FLAC</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>Disc image</source>
        <translation>Image de disque</translation>
    </message>
    <message>
        <source>The whole disc as one FLAC file with its cue sheet, from which the disc can be burned again</source>
        <translation>Le disque entier en un seul fichier FLAC avec sa feuille de repères, d&apos;où le disque peut être gravé de nouveau</translation>
    </message>
    <message>
        <source>FLAC compression:</source>
        <translation>Compression FLAC&#xa0;:</translation>
    </message>
    <message>
        <source>0 is fastest, 8 makes the smallest files; every level is lossless</source>
        <translation>0 est le plus rapide, 8 donne les plus petits fichiers&#xa0;; chaque niveau est sans perte</translation>
    </message>
    <message>
        <source>Opus bit rate:</source>
        <translation>Débit Opus&#xa0;:</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>128 to 160 kbit/s is transparent for most music</source>
        <translation>128 à 160 kbit/s est transparent pour la plupart des musiques</translation>
    </message>
    <message>
        <source>MP3 quality</source>
        <translation>Qualité MP3</translation>
    </message>
    <message>
        <source>--alt-preset standard</source>
        <translation>--alt-preset standard</translation>
    </message>
    <message>
        <source>--alt-preset extreme</source>
        <translation>--alt-preset extreme</translation>
    </message>
    <message>
        <source>--alt-preset insane</source>
        <translation>--alt-preset insane</translation>
    </message>
    <message>
        <source>--alt-preset 192</source>
        <translation>--alt-preset 192</translation>
    </message>
    <message>
        <source>-b 128</source>
        <translation>-b 128</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>-V 2 -q 0</source>
        <translation>-V 2 -q 0</translation>
    </message>
    <message>
        <source>Faster presets</source>
        <translation>Préréglages plus rapides</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Add tags</source>
        <translation>Ajouter des étiquettes</translation>
    </message>
    <message>
        <source>A cue sheet and a log beside the files</source>
        <translation>Une feuille de repères et un journal à côté des fichiers</translation>
    </message>
    <message>
        <source>The disc&apos;s tracks and indexes, and how each track was read and verified; the log ends with a checksum that shows any later edit</source>
        <translation>Les pistes et index du disque, et comment chaque piste a été lue et vérifiée&#xa0;; le journal se termine par une somme de contrôle qui révèle toute modification ultérieure</translation>
    </message>
    <message>
        <source>Undo pre-emphasis (50/15 µs) before encoding</source>
        <translation>Annuler la préaccentuation (50/15 µs) avant l&apos;encodage</translation>
    </message>
    <message>
        <source>Some early CDs were recorded with their treble raised; players are meant to lower it again. With this on, such tracks are encoded with it lowered; otherwise they keep the disc&apos;s audio and are tagged PREEMPHASIS=1.</source>
        <translation>Certains des premiers CD ont été enregistrés avec les aigus rehaussés&#xa0;; les lecteurs sont censés les abaisser de nouveau. Si cette option est activée, ces pistes sont encodées avec les aigus abaissés&#xa0;; sinon elles gardent le son du disque et reçoivent l&apos;étiquette PREEMPHASIS=1.</translation>
    </message>
    <message>
        <source>A playlist (.m3u8) beside each album&apos;s files</source>
        <translation>Une liste de lecture (.m3u8) à côté des fichiers de chaque album</translation>
    </message>
    <message>
        <source>The album&apos;s files in track order, with their lengths and titles, for players that open a playlist</source>
        <translation>Les fichiers de l&apos;album dans l&apos;ordre des pistes, avec leurs durées et leurs titres, pour les lecteurs qui ouvrent une liste de lecture</translation>
    </message>
    <message>
        <source>ReplayGain (track and album gains in the tags)</source>
        <translation>ReplayGain (gains de piste et d&apos;album dans les étiquettes)</translation>
    </message>
    <message>
        <source>Cover art:</source>
        <translation>Pochette&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>In the files</source>
        <translation>Dans les fichiers</translation>
    </message>
    <message>
        <source>As cover.jpg</source>
        <translation>En cover.jpg</translation>
    </message>
    <message>
        <source>In the files and as cover.jpg</source>
        <translation>Dans les fichiers et en cover.jpg</translation>
    </message>
    <message>
        <source>250 px</source>
        <translation>250 px</translation>
    </message>
    <message>
        <source>500 px</source>
        <translation>500 px</translation>
    </message>
    <message>
        <source>1200 px</source>
        <translation>1200 px</translation>
    </message>
    <message>
        <source>Verify with AccurateRip and CTDB</source>
        <translation>Vérifier avec AccurateRip et CTDB</translation>
    </message>
    <message>
        <source>Each track&apos;s checksums are held against those of other people&apos;s rips of the disc, in AccurateRip and the CUETools database</source>
        <translation>Les sommes de contrôle de chaque piste sont comparées à celles des extractions du disque faites par d&apos;autres, dans AccurateRip et la base de données CUETools</translation>
    </message>
    <message>
        <source>Read offset:</source>
        <translation>Décalage de lecture&#xa0;:</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source>Your drive&apos;s read offset (a property of its model, such as +6 or +667); disc images need none</source>
        <translation>Le décalage de lecture de votre lecteur (une propriété de son modèle, comme +6 ou +667)&#xa0;; les images de disque n&apos;en ont pas besoin</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Trouver…</translation>
    </message>
    <message>
        <source>Finds the offset from the disc in the drive, when AccurateRip knows it</source>
        <translation>Trouve le décalage grâce au disque dans le lecteur, quand AccurateRip le connaît</translation>
    </message>
    <message>
        <source>Read each track twice</source>
        <translation>Lire chaque piste deux fois</translation>
    </message>
    <message>
        <source>Each track is read again and the two readings compared; a track whose readings differ is read until two agree</source>
        <translation>Chaque piste est relue et les deux lectures comparées&#xa0;; une piste dont les lectures diffèrent est lue jusqu&apos;à ce que deux concordent</translation>
    </message>
    <message>
        <source>Audio hidden before track 1:</source>
        <translation>Son caché avant la piste 1&#xa0;:</translation>
    </message>
    <message>
        <source>Some discs hide a song before track 1, found by rewinding from its start</source>
        <translation>Certains disques cachent un morceau avant la piste 1, que l&apos;on trouve en revenant en arrière depuis son début</translation>
    </message>
    <message>
        <source>A track of its own (track 0)</source>
        <translation>Une piste à part (piste 0)</translation>
    </message>
    <message>
        <source>At the start of track 1</source>
        <translation>Au début de la piste 1</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Laissé de côté</translation>
    </message>
    <message>
        <source>Gapless MP3 (one encoder run for all tracks)</source>
        <translation>MP3 sans blanc (un seul passage de l&apos;encodeur pour toutes les pistes)</translation>
    </message>
    <message>
        <source>Edit track information first</source>
        <translation>Modifier d&apos;abord les informations des pistes</translation>
    </message>
    <message>
        <source>Play a sound when finished</source>
        <translation>Jouer un son à la fin</translation>
    </message>
    <message>
        <source>freedb server:</source>
        <translation>Serveur freedb&#xa0;:</translation>
    </message>
    <message>
        <source>A CDDB server: host, host:port, or the address of its CDDB script (http://…/~cddb/cddb.cgi)</source>
        <translation>Un serveur CDDB&#xa0;: hôte, hôte:port ou l&apos;adresse de son script CDDB (http://…/~cddb/cddb.cgi)</translation>
    </message>
    <message>
        <source>Look up titles in:</source>
        <translation>Chercher les titres dans&#xa0;:</translation>
    </message>
    <message>
        <source>MusicBrainz, then freedb</source>
        <translation>MusicBrainz, puis freedb</translation>
    </message>
    <message>
        <source>freedb only</source>
        <translation>freedb seulement</translation>
    </message>
    <message>
        <source>MusicBrainz only</source>
        <translation>MusicBrainz seulement</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>Votre adresse électronique&#xa0;:</translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation>vous@example.org</translation>
    </message>
    <message>
        <source>freedb servers and MusicBrainz ask who is asking; gnudb may refuse clients it does not know</source>
        <translation>Les serveurs freedb et MusicBrainz demandent qui les interroge&#xa0;; gnudb peut refuser les clients qu&apos;il ne connaît pas</translation>
    </message>
    <message>
        <source>Tracks encoded at once:</source>
        <translation>Pistes encodées à la fois&#xa0;:</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Tous les cœurs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>MusicBrainz sent a reply that is not JSON.</source>
        <translation>MusicBrainz a envoyé une réponse qui n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>The disc&apos;s table of contents cannot be described to MusicBrainz.</source>
        <translation>La table des matières du disque ne peut pas être décrite à MusicBrainz.</translation>
    </message>
    <message>
        <source>MusicBrainz answered with HTTP status %1: “%2”. Try again later.</source>
        <translation>MusicBrainz a répondu avec le statut HTTP %1&#xa0;: «&#xa0;%2&#xa0;». Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>OutputFolders</name>
    <message>
        <source>The folder “%1” could not be created: %2.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Every name for the folder “%1” is taken.</source>
        <translation>Tous les noms pour le dossier «&#xa0;%1&#xa0;» sont pris.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some settings could not be read from %1, and no copy of the old file could be kept. Defaults take the place of what was lost.</source>
        <translation>Certains paramètres n&apos;ont pas pu être lus depuis %1, et aucune copie de l&apos;ancien fichier n&apos;a pu être gardée. Les valeurs par défaut remplacent ce qui a été perdu.</translation>
    </message>
    <message>
        <source>Some settings could not be read; a copy of the old file was kept at %1.</source>
        <translation>Certains paramètres n&apos;ont pas pu être lus&#xa0;; une copie de l&apos;ancien fichier a été gardée dans %1.</translation>
    </message>
    <message>
        <source>Could Not Open</source>
        <translation>Ouverture impossible</translation>
    </message>
</context>
<context>
    <name>RipJob</name>
    <message>
        <source>The file-name style “%1” gives every track the same name, so each would replace the one before. Put %2 (the track number) or %3 (the title) in it.</source>
        <translation>Le modèle de nom de fichier «&#xa0;%1&#xa0;» donne le même nom à toutes les pistes, chacune remplacerait donc la précédente. Mettez-y %2 (le numéro de piste) ou %3 (le titre).</translation>
    </message>
    <message>
        <source>The file-name style “%1” does not end in “.mp3” (or “.flac”, “.opus”), so players would not know the files.</source>
        <translation>Le modèle de nom de fichier «&#xa0;%1&#xa0;» ne se termine pas par «&#xa0;.mp3&#xa0;» (ou «&#xa0;.flac&#xa0;», «&#xa0;.opus&#xa0;»), les lecteurs ne reconnaîtraient donc pas les fichiers.</translation>
    </message>
</context>
<context>
    <name>RipWords</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The disc could not be read: %1 Check that it is an audio CD.</source>
        <translation>Le disque n&apos;a pas pu être lu&#xa0;: %1 Vérifiez qu&apos;il s&apos;agit d&apos;un CD audio.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) in “%1”</source>
        <translation>
            <numerusform>%n piste dans «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>%n pistes dans «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Terminé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %n track(s) in “%1”.</source>
        <translation>
            <numerusform>Terminé&#xa0;: %n piste dans «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>Terminé&#xa0;: %n pistes dans «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished, nothing half-written kept.</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %1 piste sur %n terminée, rien de partiellement écrit n&apos;a été gardé.</numerusform>
            <numerusform>Arrêté&#xa0;: pistes terminées&#xa0;: %1 sur %n&#xa0;; rien de partiellement écrit n&apos;a été gardé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished in %2, nothing half-written kept.</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %1 piste sur %n terminée en %2, rien de partiellement écrit n&apos;a été gardé.</numerusform>
            <numerusform>Arrêté&#xa0;: pistes terminées en %2&#xa0;: %1 sur %n&#xa0;; rien de partiellement écrit n&apos;a été gardé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped while reading the disc; nothing was made.</source>
        <translation>Arrêté pendant la lecture du disque&#xa0;; rien n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Stopped while looking up the disc; nothing was made.</source>
        <translation>Arrêté pendant la recherche du disque&#xa0;; rien n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Stopped before encoding; nothing was made.</source>
        <translation>Arrêté avant l&apos;encodage&#xa0;; rien n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Choose a CD drive, a disc image or a folder of tracks first.</source>
        <translation>Choisissez d&apos;abord un lecteur de CD, une image de disque ou un dossier de pistes.</translation>
    </message>
    <message>
        <source>The file names would collide: %1</source>
        <translation>Les noms de fichiers entreraient en conflit&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no track to rip in “%1”. Check that the disc is in the drive, or choose another folder.</source>
        <translation>Il n&apos;y a aucune piste à extraire dans «&#xa0;%1&#xa0;». Vérifiez que le disque est dans le lecteur, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The job could not start: %1</source>
        <translation>La tâche n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The encoder “%1” could not be started. Reinstall Discwell, or check that lame is installed.</source>
        <translation>L&apos;encodeur «&#xa0;%1&#xa0;» n&apos;a pas pu être lancé. Réinstallez Discwell, ou vérifiez que lame est installé.</translation>
    </message>
    <message>
        <source>The %1 encoder “%2” could not be started. Install it with “sudo apt install %3”.</source>
        <translation>L&apos;encodeur %1 «&#xa0;%2&#xa0;» n&apos;a pas pu être lancé. Installez-le avec «&#xa0;sudo apt install %3&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>The encoder failed on %n track(s); the others are kept.</source>
        <translation>
            <numerusform>L&apos;encodeur a échoué sur %n piste&#xa0;; les autres sont gardées.</numerusform>
            <numerusform>L&apos;encodeur a échoué sur %n pistes&#xa0;; les autres sont gardées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disc could not be read to its end; the tracks read are kept.</source>
        <translation>Le disque n&apos;a pas pu être lu jusqu&apos;au bout&#xa0;; les pistes lues sont gardées.</translation>
    </message>
    <message>
        <source>A disc image holds the whole disc: choose every track of a disc (or image) to make one.</source>
        <translation>Une image de disque contient le disque entier&#xa0;: choisissez toutes les pistes d&apos;un disque (ou d&apos;une image) pour en créer une.</translation>
    </message>
    <message>
        <source>The disc image could not be written: %1. The other formats&apos; files are kept.</source>
        <translation>L&apos;image de disque n&apos;a pas pu être écrite&#xa0;: %1. Les fichiers des autres formats sont gardés.</translation>
    </message>
    <message>
        <source>The disc image could not be written: %1.</source>
        <translation>L&apos;image de disque n&apos;a pas pu être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The titles are the disc&apos;s own (CD-Text): no service knows the disc.</source>
        <translation>Les titres sont ceux du disque lui-même (CD-Text)&#xa0;: aucun service ne connaît le disque.</translation>
    </message>
    <message>
        <source>The titles are the disc&apos;s own (CD-Text): %1</source>
        <translation>Les titres sont ceux du disque lui-même (CD-Text)&#xa0;: %1</translation>
    </message>
    <message>
        <source>MusicBrainz does not know this disc; you can add it at %1</source>
        <translation>MusicBrainz ne connaît pas ce disque&#xa0;; vous pouvez l&apos;ajouter sur %1</translation>
    </message>
    <message>
        <source>No cover art: %1</source>
        <translation>Pas de pochette&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Some tags were not written: %1 (and %n more).</source>
        <translation>
            <numerusform>Certaines étiquettes n&apos;ont pas été écrites&#xa0;: %1 (et %n autre).</numerusform>
            <numerusform>Certaines étiquettes n&apos;ont pas été écrites&#xa0;: %1 (et %n autres).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some tags were not written: %1.</source>
        <translation>Certaines étiquettes n&apos;ont pas été écrites&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Track %1 read differently each of %n time(s): it may hold errors.</source>
        <translation>
            <numerusform>La piste %1 a été lue différemment à chacune des %n lectures&#xa0;: elle peut contenir des erreurs.</numerusform>
            <numerusform>La piste %1 a été lue différemment à chacune des %n lectures&#xa0;: elle peut contenir des erreurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disc is not in AccurateRip: the rip could not be verified.</source>
        <translation>Le disque n&apos;est pas dans AccurateRip&#xa0;: l&apos;extraction n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>The rip could not be verified: %1</source>
        <translation>L&apos;extraction n&apos;a pas pu être vérifiée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: all %n track(s) are accurate.</source>
        <translation>
            <numerusform>AccurateRip&#xa0;: la piste est exacte.</numerusform>
            <numerusform>AccurateRip&#xa0;: les %n pistes sont exactes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: %1 of %n track(s) not accurate.</source>
        <translation>
            <numerusform>AccurateRip&#xa0;: %1 piste sur %n n&apos;est pas exacte.</numerusform>
            <numerusform>AccurateRip&#xa0;: pistes pas exactes&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disc is in neither AccurateRip nor the CUETools database: the rip could not be verified.</source>
        <translation>Le disque n&apos;est ni dans AccurateRip ni dans la base de données CUETools&#xa0;: l&apos;extraction n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>The CUETools database could not be asked: %1</source>
        <translation>La base de données CUETools n&apos;a pas pu être interrogée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>CTDB: all %n track(s) are accurate.</source>
        <translation>
            <numerusform>CTDB&#xa0;: la piste est exacte.</numerusform>
            <numerusform>CTDB&#xa0;: les %n pistes sont exactes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>CTDB: %1 of %n track(s) not accurate.</source>
        <translation>
            <numerusform>CTDB&#xa0;: %1 piste sur %n n&apos;est pas exacte.</numerusform>
            <numerusform>CTDB&#xa0;: pistes pas exactes&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>CTDB %1</source>
        <translation>CTDB %1</translation>
    </message>
    <message>
        <source>CTDB %1 at offset %2</source>
        <translation>CTDB %1 au décalage %2</translation>
    </message>
    <message>
        <source>Accurate (AccurateRip %1, %2)</source>
        <translation>Exacte (AccurateRip %1, %2)</translation>
    </message>
    <message>
        <source>Accurate (%1)</source>
        <translation>Exacte (%1)</translation>
    </message>
    <message>
        <source>Accurate (AccurateRip %1)</source>
        <translation>Exacte (AccurateRip %1)</translation>
    </message>
    <message>
        <source>Accurate (confidence %1)</source>
        <translation>Exacte (confiance %1)</translation>
    </message>
    <message>
        <source>Not accurate</source>
        <translation>Pas exacte</translation>
    </message>
    <message>
        <source>Not in AccurateRip</source>
        <translation>Pas dans AccurateRip</translation>
    </message>
    <message>
        <source>Disc in neither database</source>
        <translation>Disque dans aucune base</translation>
    </message>
    <message>
        <source>Disc not in AccurateRip</source>
        <translation>Disque absent d&apos;AccurateRip</translation>
    </message>
    <message>
        <source>AccurateRip could not be read</source>
        <translation>AccurateRip illisible</translation>
    </message>
    <message>
        <source>Not checked: the track could not be read</source>
        <translation>Non vérifiée&#xa0;: la piste n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>“%1” is not a %2 file that can be read</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier %2 lisible</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the cover could not be saved as “%1”</source>
        <translation>la pochette n&apos;a pas pu être enregistrée sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the cue sheet could not be written as “%1”</source>
        <translation>la feuille de repères n&apos;a pas pu être écrite sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the log could not be written as “%1”</source>
        <translation>le journal n&apos;a pas pu être écrit sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the playlist could not be written as “%1”</source>
        <translation>la liste de lecture n&apos;a pas pu être écrite sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ServiceReach</name>
    <message>
        <source>the connection failed</source>
        <translation>la connexion a échoué</translation>
    </message>
    <message>
        <source>its server&apos;s name is not known (is this computer online?)</source>
        <translation>le nom de son serveur est inconnu (cet ordinateur est-il connecté&#xa0;?)</translation>
    </message>
    <message>
        <source>nothing answers at its address</source>
        <translation>rien ne répond à son adresse</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>il n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the network does not reach it (is this computer online?)</source>
        <translation>le réseau ne l&apos;atteint pas (cet ordinateur est-il connecté&#xa0;?)</translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation>la connexion a été interrompue</translation>
    </message>
    <message>
        <source>a secure connection to it could not be made</source>
        <translation>aucune connexion sécurisée n&apos;a pu être établie avec lui</translation>
    </message>
    <message>
        <source>its certificate is not trusted</source>
        <translation>son certificat n&apos;est pas de confiance</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2 (“%3”)</source>
        <translation>%1 n&apos;a pas pu être joint&#xa0;: %2 («&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>its address in Preferences is not an http or https address</source>
        <translation>son adresse dans les préférences n&apos;est pas une adresse http ou https</translation>
    </message>
    <message>
        <source>it sent far more than was asked for</source>
        <translation>il a envoyé bien plus que ce qui était demandé</translation>
    </message>
    <message>
        <source>the connection broke while it answered</source>
        <translation>la connexion a été interrompue pendant sa réponse</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2.</source>
        <translation>%1 n&apos;a pas pu être joint&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2 (“%3”).</source>
        <translation>%1 n&apos;a pas pu être joint&#xa0;: %2 («&#xa0;%3&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>platform::AboutPanel</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with no warranty.</source>
        <translation>Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure&#xa0;: vous pouvez le partager et le modifier selon ses termes. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Built with %1, each under its own free licence.</source>
        <translation>Construit avec %1, chacun sous sa propre licence libre.</translation>
    </message>
</context>
<context>
    <name>ripper::AlbumPanel</name>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown Album</source>
        <translation>Album inconnu</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown Artist</source>
        <translation>Artiste inconnu</translation>
    </message>
    <message>
        <source>Album artist:</source>
        <translation>Artiste de l&apos;album&#xa0;:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
    <message>
        <source>Disc:</source>
        <translation>Disque&#xa0;:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>The disc&apos;s number in a set of several discs</source>
        <translation>Le numéro du disque dans un coffret de plusieurs disques</translation>
    </message>
    <message>
        <source>How many discs the set has</source>
        <translation>Le nombre de disques du coffret</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>Disc %1 of %2: %3</source>
        <translation>Disque %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ripper::AppController</name>
    <message>
        <source>Not a cover</source>
        <translation>Pas une pochette</translation>
    </message>
    <message>
        <source>The cover cannot be changed while a job runs.</source>
        <translation>La pochette ne peut pas être changée pendant qu&apos;une tâche tourne.</translation>
    </message>
    <message>
        <source>“%1” is not a JPEG, PNG or GIF image.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image JPEG, PNG ou GIF.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>Reading the disc… %1%</source>
        <translation>Lecture du disque… %1 %</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Trouver…</translation>
    </message>
    <message>
        <source>tracks %1 of the disc match</source>
        <translation>les pistes %1 du disque correspondent</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>track %1 of the disc matches</source>
        <translation>la piste %1 du disque correspond</translation>
    </message>
    <message>
        <source>late</source>
        <translation>en retard</translation>
    </message>
    <message>
        <source>early</source>
        <translation>en avance</translation>
    </message>
    <message>
        <source>The image needs no read offset: without one, %1 AccurateRip.</source>
        <translation>L&apos;image n&apos;a besoin d&apos;aucun décalage de lecture&#xa0;: sans lui, %1 à AccurateRip.</translation>
    </message>
    <message>
        <source>The drive needs no read offset: without one, %1 AccurateRip.</source>
        <translation>Le lecteur n&apos;a besoin d&apos;aucun décalage de lecture&#xa0;: sans lui, %1 à AccurateRip.</translation>
    </message>
    <message>
        <source>The image was read %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.</source>
        <translation>L&apos;image a été lue avec %1 échantillons %2&#xa0;: avec ce décalage, %3 à AccurateRip. Chaque extraction l&apos;utilise désormais.</translation>
    </message>
    <message>
        <source>The drive reads %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.</source>
        <translation>Le lecteur lit avec %1 échantillons %2&#xa0;: avec ce décalage, %3 à AccurateRip. Chaque extraction l&apos;utilise désormais.</translation>
    </message>
    <message>
        <source>The search was cancelled; the offset is as it was.</source>
        <translation>La recherche a été annulée&#xa0;; le décalage reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Go on without titles</source>
        <translation>Continuer sans titres</translation>
    </message>
    <message>
        <source>Could not read the CD</source>
        <translation>Le CD n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>No titles found: %1 The tracks keep their names.</source>
        <translation>Aucun titre trouvé&#xa0;: %1 Les pistes gardent leurs noms.</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Encoding %1 (%2 of %3)</source>
        <translation>Encodage de %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Discwell Preferences</source>
        <translation>Préférences de Discwell</translation>
    </message>
    <message>
        <source>Settings Damaged</source>
        <translation>Paramètres endommagés</translation>
    </message>
    <message>
        <source>Put a disc many people own in the drive and choose it as the source, then press Find.</source>
        <translation>Insérez dans le lecteur un disque que beaucoup de gens possèdent et choisissez-le comme source, puis cliquez sur Trouver.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Asking AccurateRip about the disc…</source>
        <translation>Interrogation d&apos;AccurateRip sur le disque…</translation>
    </message>
    <message>
        <source>No track is checked</source>
        <translation>Aucune piste n&apos;est cochée</translation>
    </message>
    <message>
        <source>Check the tracks to rip in the list.</source>
        <translation>Cochez les pistes à extraire dans la liste.</translation>
    </message>
    <message>
        <source>Skipped track %1, the one encoding longest; select a track to skip another.</source>
        <translation>Piste %1 passée, celle dont l&apos;encodage durait le plus&#xa0;; sélectionnez une piste pour en passer une autre.</translation>
    </message>
    <message>
        <source>Reading the disc…</source>
        <translation>Lecture du disque…</translation>
    </message>
    <message>
        <source>Looking up the disc…</source>
        <translation>Recherche du disque…</translation>
    </message>
    <message>
        <source>Choose the release that is this disc.</source>
        <translation>Choisissez l&apos;édition qui correspond à ce disque.</translation>
    </message>
    <message>
        <source>Check the titles, then press OK.</source>
        <translation>Vérifiez les titres, puis cliquez sur OK.</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <translation>Enregistrement dans %1</translation>
    </message>
    <message>
        <source>Writing the disc image… %1%</source>
        <translation>Écriture de l&apos;image de disque… %1 %</translation>
    </message>
    <message>
        <source>Writing the gains and the cover…</source>
        <translation>Écriture des gains et de la pochette…</translation>
    </message>
    <message>
        <source> — about %1 left</source>
        <translation> — environ %1 restantes</translation>
    </message>
    <message>
        <source>MusicBrainz does not know this disc; &lt;a href=&quot;%1&quot;&gt;you can add it there&lt;/a&gt;.</source>
        <translation>MusicBrainz ne connaît pas ce disque&#xa0;; &lt;a href=&quot;%1&quot;&gt;vous pouvez l&apos;y ajouter&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Some tracks were not encoded</source>
        <translation>Certaines pistes n&apos;ont pas été encodées</translation>
    </message>
    <message>
        <source>The job could not run</source>
        <translation>La tâche n&apos;a pas pu s&apos;exécuter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Choose Source...</source>
        <translation>Choisir la source…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Discwell Help</source>
        <translation>Aide de Discwell</translation>
    </message>
    <message>
        <source>About Discwell</source>
        <translation>À propos de Discwell</translation>
    </message>
    <message>
        <source>Turns audio CDs into MP3, FLAC and Opus files, with titles from MusicBrainz and freedb.</source>
        <translation>Transforme les CD audio en fichiers MP3, FLAC et Opus, avec les titres de MusicBrainz et freedb.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No file manager could open %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>Choose the Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>The folder cannot be written</source>
        <translation>Impossible d&apos;écrire dans le dossier</translation>
    </message>
    <message>
        <source>Discwell cannot write into “%1”. Choose a folder you can write to.</source>
        <translation>Discwell ne peut pas écrire dans «&#xa0;%1&#xa0;». Choisissez un dossier dans lequel vous pouvez écrire.</translation>
    </message>
    <message>
        <source>Choose the Audio CD</source>
        <translation>Choisir le CD audio</translation>
    </message>
    <message>
        <source>Rip from:</source>
        <translation>Extraire depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Looking for CD drives…</source>
        <translation>Recherche des lecteurs de CD…</translation>
    </message>
    <message>
        <source>Audio CD in %1</source>
        <translation>CD audio dans %1</translation>
    </message>
    <message>
        <source>No CD drive with an audio CD was found.</source>
        <translation>Aucun lecteur de CD contenant un CD audio n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Disc image...</source>
        <translation>Image de disque…</translation>
    </message>
    <message>
        <source>CD folder...</source>
        <translation>Dossier de CD…</translation>
    </message>
    <message>
        <source>Track files...</source>
        <translation>Fichiers de pistes…</translation>
    </message>
    <message>
        <source>Choose a Disc Image</source>
        <translation>Choisir une image de disque</translation>
    </message>
    <message>
        <source>Disc images (*.cue *.toc *.nrg);;All files (*)</source>
        <translation>Images de disque (*.cue *.toc *.nrg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose an Audio CD Folder</source>
        <translation>Choisir un dossier de CD audio</translation>
    </message>
    <message>
        <source>Choose Tracks</source>
        <translation>Choisir des pistes</translation>
    </message>
    <message>
        <source>Audio files (*.aiff *.aif *.wav);;All files (*)</source>
        <translation>Fichiers audio (*.aiff *.aif *.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A job is running</source>
        <translation>Une tâche est en cours</translation>
    </message>
    <message>
        <source>Stop the job before choosing another CD.</source>
        <translation>Arrêtez la tâche avant de choisir un autre CD.</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation>Formats&#xa0;:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Titles and Tags</source>
        <translation>Titres et étiquettes</translation>
    </message>
    <message>
        <source>Your address is sent only to the freedb server and MusicBrainz, as who asks. Without it they are told nothing about you, but gnudb may refuse clients it cannot reach.</source>
        <translation>Votre adresse n&apos;est envoyée qu&apos;au serveur freedb et à MusicBrainz, pour dire qui les interroge. Sans elle, ils ne savent rien de vous, mais gnudb peut refuser les clients qu&apos;il ne peut pas joindre.</translation>
    </message>
    <message>
        <source>Reading and Checking</source>
        <translation>Lecture et vérification</translation>
    </message>
    <message numerus="yes">
        <source>Saving to %1 and %n other folder(s)</source>
        <translation>
            <numerusform>Enregistrement dans %1 et %n autre dossier</numerusform>
            <numerusform>Enregistrement dans %1 et %n autres dossiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ripper::CoverWell</name>
    <message>
        <source>No cover

Drop an image
here</source>
        <translation>Pas de pochette

Déposez une image
ici</translation>
    </message>
    <message>
        <source>Album cover</source>
        <translation>Pochette de l&apos;album</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Cover</source>
        <translation>Choisir la pochette de l&apos;album</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Images (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The album&apos;s cover: the Cover Art Archive&apos;s, once the disc is known. Drop an image here, or click to choose one, to use it instead.</source>
        <translation>La pochette de l&apos;album&#xa0;: celle du Cover Art Archive, une fois le disque reconnu. Déposez une image ici, ou cliquez pour en choisir une, pour l&apos;utiliser à la place.</translation>
    </message>
    <message>
        <source>The album&apos;s cover, %1 × %2 pixels. Right-click to remove it or choose another.</source>
        <translation>La pochette de l&apos;album, %1 × %2 pixels. Clic droit pour la retirer ou en choisir une autre.</translation>
    </message>
</context>
<context>
    <name>ripper::FreedbAlbumMatchesController</name>
    <message>
        <source>Which Release Is This Disc?</source>
        <translation>Quelle édition est ce disque&#xa0;?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Cat. No.</source>
        <translation>N° de cat.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>None of These</source>
        <translation>Aucune de celles-ci</translation>
    </message>
    <message>
        <source>Several releases match this disc. Choose the one you have:</source>
        <translation>Plusieurs éditions correspondent à ce disque. Choisissez celle que vous avez&#xa0;:</translation>
    </message>
    <message>
        <source>freedb&apos;s entry in its category “%1”</source>
        <translation>l&apos;entrée de freedb dans sa catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ripper::PreferencesForm</name>
    <message>
        <source>Standard — VBR, about 190 kbit/s</source>
        <translation>Standard — VBR, environ 190 kbit/s</translation>
    </message>
    <message>
        <source>Extreme — VBR, about 245 kbit/s</source>
        <translation>Extrême — VBR, environ 245 kbit/s</translation>
    </message>
    <message>
        <source>Insane — 320 kbit/s CBR</source>
        <translation>Maximale — 320 kbit/s CBR</translation>
    </message>
    <message>
        <source>ABR 192 kbit/s</source>
        <translation>ABR 192 kbit/s</translation>
    </message>
    <message>
        <source>CBR 128 kbit/s</source>
        <translation>CBR 128 kbit/s</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>ripper::TrackInfo</name>
    <message>
        <source>Track Information</source>
        <translation>Informations sur les pistes</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>Use the Disc&apos;s CD-Text</source>
        <translation>Utiliser le CD-Text du disque</translation>
    </message>
    <message>
        <source>The artist, album and titles the disc itself carries, in place of these</source>
        <translation>L&apos;artiste, l&apos;album et les titres que porte le disque lui-même, à la place de ceux-ci</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>ripper::TrackList</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Encoding %1%</source>
        <translation>Encodage %1 %</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Lecture %1 %</translation>
    </message>
    <message>
        <source>To be read</source>
        <translation>À lire</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>The encoder failed on this track.</source>
        <translation>L&apos;encodeur a échoué sur cette piste.</translation>
    </message>
    <message>
        <source>The encoder failed on this track: “%1”</source>
        <translation>L&apos;encodeur a échoué sur cette piste&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Other people&apos;s drives read this track differently. Check the disc for scratches, and the drive&apos;s read offset in Preferences.</source>
        <translation>Les lecteurs d&apos;autres personnes lisent cette piste différemment. Vérifiez que le disque n&apos;est pas rayé, et le décalage de lecture du lecteur dans les Préférences.</translation>
    </message>
</context>
</TS>
