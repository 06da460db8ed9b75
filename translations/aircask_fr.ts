<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddStation</name>
    <message>
        <source>Add Station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Paste the station&apos;s address: its stream, its playlist (.pls, .m3u, .m3u8), or the web address that leads to either.</source>
        <translation>Collez l&apos;adresse de la station&#xa0;: son flux, sa liste de lecture (.pls, .m3u, .m3u8) ou l&apos;adresse web qui mène à l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>https://example.com/listen.pls</source>
        <translation>https://example.com/listen.pls</translation>
    </message>
</context>
<context>
    <name>AircaskCommandWords</name>
    <message>
        <source>The option --folder needs a folder</source>
        <translation>L&apos;option --folder demande un dossier</translation>
    </message>
    <message>
        <source>The option --for takes a duration such as 90m, 2h or 1h30m, not &quot;%1&quot;</source>
        <translation>L&apos;option --for attend une durée comme 90m, 2h ou 1h30m, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;aircask stations&quot; takes no arguments</source>
        <translation>«&#xa0;aircask stations&#xa0;» n&apos;accepte pas d&apos;argument</translation>
    </message>
    <message>
        <source>Name at least one station or address to record</source>
        <translation>Indiquez au moins une station ou une adresse à enregistrer</translation>
    </message>
    <message>
        <source>The option %1 takes seconds from 0 to 30, not &quot;%2&quot;</source>
        <translation>L&apos;option %1 attend un nombre de secondes entre 0 et 30, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The option --title-offset takes auto, off or seconds from -120 to 120, not &quot;%1&quot;</source>
        <translation>L&apos;option --title-offset attend auto, off ou un nombre de secondes entre -120 et 120, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Name the station to search for (aircask search jazz)</source>
        <translation>Indiquez la station à rechercher (aircask search jazz)</translation>
    </message>
    <message>
        <source>The option --country takes a two-letter country code such as DE or GB, not &quot;%1&quot;</source>
        <translation>L&apos;option --country attend un code de pays à deux lettres comme FR ou BE, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The option --codec takes mp3, aac or ogg, not &quot;%1&quot;</source>
        <translation>L&apos;option --codec attend mp3, aac ou ogg, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The option --limit takes a number from 1 to 500, not &quot;%1&quot;</source>
        <translation>L&apos;option --limit attend un nombre entre 1 et 500, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;aircask schedule list&quot; takes no station</source>
        <translation>«&#xa0;aircask schedule list&#xa0;» n&apos;accepte pas de station</translation>
    </message>
    <message>
        <source>Name one saved station: aircask schedule add STATION --weekly mon,fri --start 06:00 --end 09:00</source>
        <translation>Indiquez une station enregistrée&#xa0;: aircask schedule add STATION --weekly mon,fri --start 06:00 --end 09:00</translation>
    </message>
    <message>
        <source>Give the timer either --once DATE (2026-12-24) or --weekly DAYS (mon,wed or weekdays)</source>
        <translation>Donnez à la minuterie soit --once DATE (2026-12-24), soit --weekly JOURS (mon,wed ou weekdays)</translation>
    </message>
    <message>
        <source>Give the timer its --start and --end times (06:00)</source>
        <translation>Donnez à la minuterie ses heures --start et --end (06:00)</translation>
    </message>
    <message>
        <source>&quot;%1 %2 to %3&quot; is no timer: dates are written 2026-12-24, days mon,tue,... (or weekdays, weekend, daily), times 06:00, and the end differs from the start</source>
        <translation>«&#xa0;%1 %2 à %3&#xa0;» n&apos;est pas une minuterie&#xa0;: les dates s&apos;écrivent 2026-12-24, les jours mon,tue,... (ou weekdays, weekend, daily), les heures 06:00, et la fin diffère du début</translation>
    </message>
    <message>
        <source>Name the station, and the timer&apos;s number or &quot;all&quot;: aircask schedule remove STATION 1</source>
        <translation>Indiquez la station, et le numéro de la minuterie ou «&#xa0;all&#xa0;»&#xa0;: aircask schedule remove STATION 1</translation>
    </message>
    <message>
        <source>Name the timer to remove by its number in &quot;aircask schedule list&quot;, or &quot;all&quot;</source>
        <translation>Indiquez la minuterie à supprimer par son numéro dans «&#xa0;aircask schedule list&#xa0;», ou «&#xa0;all&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;aircask schedule&quot; takes list, add or remove, not &quot;%1&quot;</source>
        <translation>«&#xa0;aircask schedule&#xa0;» attend list, add ou remove, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Only &quot;aircask schedule add&quot; takes a timer&apos;s times</source>
        <translation>Seul «&#xa0;aircask schedule add&#xa0;» accepte les heures d&apos;une minuterie</translation>
    </message>
    <message>
        <source>Name at least one station or address to watch</source>
        <translation>Indiquez au moins une station ou une adresse à surveiller</translation>
    </message>
    <message>
        <source>Name one station or address to listen to</source>
        <translation>Indiquez une station ou une adresse à écouter</translation>
    </message>
    <message>
        <source>Give one pattern: aircask wish %1 &quot;Artist - *&quot;</source>
        <translation>Donnez un motif&#xa0;: aircask wish %1 &quot;Artiste - *&quot;</translation>
    </message>
    <message>
        <source>&quot;aircask wish&quot; takes list, add or remove, not &quot;%1&quot;</source>
        <translation>«&#xa0;aircask wish&#xa0;» attend list, add ou remove, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;aircask run-schedules&quot; records the stations&apos; timers and takes no station</source>
        <translation>«&#xa0;aircask run-schedules&#xa0;» enregistre les stations selon leurs minuteries et n&apos;accepte pas de station</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No saved station is named &quot;%1&quot; (&quot;aircask stations&quot; lists them)</source>
        <translation>Aucune station enregistrée ne s&apos;appelle «&#xa0;%1&#xa0;» («&#xa0;aircask stations&#xa0;» les liste)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a station&apos;s address (write a blank as %2)</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être l&apos;adresse d&apos;une station (écrivez une espace sous la forme %2)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>(recording: %1, pid %2)</source>
        <translation>(en cours d&apos;enregistrement&#xa0;: %1, pid %2)</translation>
    </message>
    <message>
        <source>(recording: %1)</source>
        <translation>(en cours d&apos;enregistrement&#xa0;: %1)</translation>
    </message>
    <message>
        <source>No station in the directory matches &quot;%1&quot;</source>
        <translation>Aucune station de l&apos;annuaire ne correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>has run</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>recording until %1</source>
        <translation>enregistre jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>prochaine&#xa0;: %1</translation>
    </message>
    <message>
        <source>No station has a timer (aircask schedule add sets one).</source>
        <translation>Aucune station n&apos;a de minuterie (aircask schedule add en ajoute une).</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n timer(s), no number %2</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» a %n minuterie, pas de numéro %2</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» a %n minuteries, pas de numéro %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot record into the folder %1 (%2)</source>
        <translation>Impossible d&apos;enregistrer dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>The wish list is empty (aircask wish add &quot;Artist - *&quot; adds to it).</source>
        <translation>La liste de souhaits est vide (aircask wish add &quot;Artiste - *&quot; y ajoute un motif).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the wish list already.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans la liste de souhaits.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the wish list</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas dans la liste de souhaits</translation>
    </message>
</context>
<context>
    <name>AircaskHelpWords</name>
    <message>
        <source>Usage: aircask record [OPTIONS] STATION...

Records each STATION, a saved station&apos;s name, an http(s) address (a stream or a
.pls/.m3u playlist) or a station directory id (as &quot;aircask search&quot; prints it),
into one file per song, cut at the quietest moment near each
title change, as the window does. Songs go into a folder named after the station;
a song still being written when the recording ends stays in its &quot;incomplete&quot; folder.
Finished songs shorter than the settings&apos; minimum (30 s unless set) or whose title
matches a skipped pattern go into its &quot;skipped&quot; folder: adverts and jingles.

Options:
  -o, --folder DIR          record into DIR instead of the download folder
                            (aircask record --folder ~/Radio &quot;Radio Paradise&quot;)
      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m
                            (aircask record --for 2h https://example.org/stream)
      --window-before SECONDS
      --window-after SECONDS
                            look this far before and after a title change for the
                            cut (0 to 30; the settings&apos; values otherwise)
                            (aircask record --window-before 8 --window-after 3 &quot;SomaFM Lush&quot;)
      --title-offset auto|off|SECONDS
                            when the station&apos;s titles arrive against its songs:
                            auto learns it from the gaps between the songs (the
                            station&apos;s own choice unless set in the window); SECONDS
                            uses that many at once, positive when titles arrive
                            before the song starts, negative when after (-120 to
                            120); off cuts near each title as it comes
                            (aircask record --title-offset 30 &quot;Radio Paradise&quot;)
  -h, --help                show this text

Many stations send a song&apos;s title well before or after the song really starts,
by the same amount each time: half a minute is common. Aircask learns this per
station (after three or four songs; the first ones are cut near their titles),
keeps it with the saved station and from then on looks for the cut where the
songs really change. &quot;aircask stations&quot; shows what each station learned.

Without --for, recording goes on until SIGINT (Ctrl+C) or SIGTERM; both end it
cleanly. On a terminal each station has a live status line; otherwise a line is
printed when a station starts recording (and again after a reconnection), one per
finished song and one (on standard error) per error.

A station that another Aircask (the window, or another aircask) records is not
recorded twice: aircask says which program records it.

Exit status: 0 when the recording ended, 1 when a station could not be recorded,
2 for bad usage.
</source>
        <translation>Utilisation&#xa0;: aircask record [OPTIONS] STATION...

Enregistre chaque STATION – le nom d&apos;une station enregistrée, une adresse http(s)
(un flux ou une liste de lecture .pls/.m3u) ou l&apos;identifiant d&apos;une station de
l&apos;annuaire (tel que «&#xa0;aircask search&#xa0;» l&apos;affiche) – en un fichier par morceau,
coupé au moment le plus calme près de chaque changement de titre, comme le fait la
fenêtre. Les morceaux vont dans un dossier au nom de la station&#xa0;; un morceau encore
en cours d&apos;écriture à la fin de l&apos;enregistrement reste dans son dossier «&#xa0;incomplete&#xa0;».
Les morceaux terminés plus courts que le minimum des paramètres (30 s sauf réglage
contraire) ou dont le titre correspond à un motif à ignorer vont dans son dossier
«&#xa0;skipped&#xa0;»&#xa0;: publicités et jingles.

Options&#xa0;:
  -o, --folder DOSSIER      enregistrer dans DOSSIER au lieu du dossier de téléchargement
                            (aircask record --folder ~/Radio &quot;Radio Paradise&quot;)
      --for DURÉE           s&apos;arrêter après DURÉE&#xa0;: 45s, 90m, 2h, 1h30m
                            (aircask record --for 2h https://example.org/stream)
      --window-before SECONDES
      --window-after SECONDES
                            chercher la coupe jusqu&apos;à cette distance avant et après
                            un changement de titre (0 à 30&#xa0;; sinon les valeurs des
                            paramètres)
                            (aircask record --window-before 8 --window-after 3 &quot;SomaFM Lush&quot;)
      --title-offset auto|off|SECONDES
                            quand les titres de la station arrivent par rapport à
                            ses morceaux&#xa0;: auto l&apos;apprend des blancs entre les
                            morceaux (le choix propre à la station, sauf réglage dans
                            la fenêtre)&#xa0;; SECONDES en prend autant d&apos;emblée, positif
                            quand les titres arrivent avant le début du morceau,
                            négatif quand ils arrivent après (-120 à 120)&#xa0;; off coupe
                            près de chaque titre dès qu&apos;il arrive
                            (aircask record --title-offset 30 &quot;Radio Paradise&quot;)
  -h, --help                afficher ce texte

Beaucoup de stations envoient le titre d&apos;un morceau bien avant ou après son vrai
début, du même décalage à chaque fois&#xa0;: une demi-minute est courant. Aircask
l&apos;apprend pour chaque station (après trois ou quatre morceaux&#xa0;; les premiers sont
coupés près de leur titre), le garde avec la station enregistrée et cherche dès lors
la coupe là où les morceaux changent vraiment. «&#xa0;aircask stations&#xa0;» montre ce que
chaque station a appris.

Sans --for, l&apos;enregistrement continue jusqu&apos;à SIGINT (Ctrl+C) ou SIGTERM&#xa0;; tous deux
y mettent fin proprement. Dans un terminal, chaque station a une ligne d&apos;état en
direct&#xa0;; sinon une ligne est affichée quand une station commence à enregistrer (et
de nouveau après une reconnexion), une par morceau terminé et une (sur la sortie
d&apos;erreur) par erreur.

Une station qu&apos;un autre Aircask (la fenêtre, ou un autre aircask) enregistre n&apos;est
pas enregistrée deux fois&#xa0;: aircask indique quel programme l&apos;enregistre.

Code de retour&#xa0;: 0 quand l&apos;enregistrement s&apos;est terminé, 1 quand une station n&apos;a pas
pu être enregistrée, 2 en cas d&apos;utilisation incorrecte.
</translation>
    </message>
    <message>
        <source>Usage: aircask schedule list
       aircask schedule add STATION (--once DATE | --weekly DAYS) --start TIME --end TIME
       aircask schedule remove STATION (NUMBER | all)

Manages the timers of the saved stations, the same the window&apos;s Schedule... sets.
A timer records its station from its start to its end time, of this computer&apos;s
local time; an end before the start is on the next day. &quot;list&quot; numbers each
station&apos;s timers and says when each next runs.

Options of add:
      --once DATE           on one day: 2026-12-24
      --weekly DAYS         on these days each week: mon,wed,fri; weekdays;
                            weekend; daily
      --start TIME          from this time: 06:00
      --end TIME            to this time: 09:00
                            (aircask schedule add &quot;Radio Paradise&quot; --weekly sat --start 10:00 --end 12:00)
  -h, --help                show this text

The window follows the timers while it is open; &quot;aircask run-schedules&quot; follows them
without a window.
</source>
        <translation>Utilisation&#xa0;: aircask schedule list
              aircask schedule add STATION (--once DATE | --weekly JOURS) --start HEURE --end HEURE
              aircask schedule remove STATION (NUMÉRO | all)

Gère les minuteries des stations enregistrées, les mêmes que «&#xa0;Programmer…&#xa0;» dans la
fenêtre. Une minuterie enregistre sa station de son heure de début à son heure de
fin, à l&apos;heure locale de cet ordinateur&#xa0;; une fin avant le début tombe le lendemain.
«&#xa0;list&#xa0;» numérote les minuteries de chaque station et indique quand chacune
s&apos;exécutera ensuite.

Options de add&#xa0;:
      --once DATE           un seul jour&#xa0;: 2026-12-24
      --weekly JOURS        ces jours chaque semaine&#xa0;: mon,wed,fri&#xa0;; weekdays&#xa0;;
                            weekend&#xa0;; daily
      --start HEURE         à partir de cette heure&#xa0;: 06:00
      --end HEURE           jusqu&apos;à cette heure&#xa0;: 09:00
                            (aircask schedule add &quot;Radio Paradise&quot; --weekly sat --start 10:00 --end 12:00)
  -h, --help                afficher ce texte

La fenêtre suit les minuteries tant qu&apos;elle est ouverte&#xa0;; «&#xa0;aircask run-schedules&#xa0;»
les suit sans fenêtre.
</translation>
    </message>
    <message>
        <source>Usage: aircask run-schedules [OPTIONS]

Records the saved stations when their timers say, without a window, until SIGINT
or SIGTERM: a station starts at its timer&apos;s start and pauses at its end; a timer
whose start passed while nothing ran starts at once if its end is still ahead.
Timers changed meanwhile (in the window or by &quot;aircask schedule&quot;) hold within a
minute. A line is printed when a station starts and when its timer ends, one per
finished song, and one per error on standard error.

Options:
  -o, --folder DIR          record into DIR instead of the download folder
      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m
  -h, --help                show this text

The window may be open meanwhile: a station is recorded by one Aircask at a
time, and the other shows it as recorded elsewhere.
</source>
        <translation>Utilisation&#xa0;: aircask run-schedules [OPTIONS]

Enregistre les stations enregistrées quand leurs minuteries le disent, sans fenêtre,
jusqu&apos;à SIGINT ou SIGTERM&#xa0;: une station démarre au début de sa minuterie et se met en
pause à sa fin&#xa0;; une minuterie dont le début est passé pendant que rien ne tournait
démarre aussitôt si sa fin est encore à venir. Les minuteries modifiées entre-temps
(dans la fenêtre ou par «&#xa0;aircask schedule&#xa0;») s&apos;appliquent en moins d&apos;une minute. Une
ligne est affichée quand une station démarre et quand sa minuterie se termine, une
par morceau terminé et une par erreur sur la sortie d&apos;erreur.

Options&#xa0;:
  -o, --folder DOSSIER      enregistrer dans DOSSIER au lieu du dossier de téléchargement
      --for DURÉE           s&apos;arrêter après DURÉE&#xa0;: 45s, 90m, 2h, 1h30m
  -h, --help                afficher ce texte

La fenêtre peut être ouverte en même temps&#xa0;: une station est enregistrée par un seul
Aircask à la fois, et l&apos;autre l&apos;affiche comme enregistrée ailleurs.
</translation>
    </message>
    <message>
        <source>Usage: aircask watch [OPTIONS] STATION...

Watches each STATION (as &quot;aircask record&quot; takes them) for the songs of the wish
list: it connects and keeps the last minutes it received (timeShiftMinutes, 30
unless set, in ~/.cache/Aircask/timeshift), but writes only the songs whose title
matches a pattern of the wish list, each whole from the cut before it to the cut
after it, into the station&apos;s folder, even when its title came after it began.
A song already in the download folder (the same artist and title, in any
station&apos;s folder) is not kept again unless keepWishedSongsAgain is set.
A line is printed for each song kept, with the pattern it matched.

Options:
  -o, --folder DIR          keep songs in DIR instead of the download folder
      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m
                            (aircask watch --for 8h &quot;Radio Paradise&quot; &quot;SomaFM Lush&quot;)
  -h, --help                show this text
</source>
        <translation>Utilisation&#xa0;: aircask watch [OPTIONS] STATION...

Surveille chaque STATION (telles que «&#xa0;aircask record&#xa0;» les accepte) pour les
morceaux de la liste de souhaits&#xa0;: il se connecte et garde les dernières minutes
reçues (timeShiftMinutes, 30 sauf réglage contraire, dans ~/.cache/Aircask/timeshift),
mais n&apos;écrit que les morceaux dont le titre correspond à un motif de la liste de
souhaits, chacun en entier de la coupe qui le précède à celle qui le suit, dans le
dossier de la station, même quand son titre est arrivé après son début.
Un morceau déjà présent dans le dossier de téléchargement (mêmes artiste et titre,
dans le dossier de n&apos;importe quelle station) n&apos;est pas gardé une seconde fois, sauf
si keepWishedSongsAgain est activé. Une ligne est affichée pour chaque morceau gardé,
avec le motif auquel il correspond.

Options&#xa0;:
  -o, --folder DOSSIER      garder les morceaux dans DOSSIER au lieu du dossier de téléchargement
      --for DURÉE           s&apos;arrêter après DURÉE&#xa0;: 45s, 90m, 2h, 1h30m
                            (aircask watch --for 8h &quot;Radio Paradise&quot; &quot;SomaFM Lush&quot;)
  -h, --help                afficher ce texte
</translation>
    </message>
    <message>
        <source>Usage: aircask listen [OPTIONS] STATION

Plays STATION (as &quot;aircask record&quot; takes it) through the desktop&apos;s sound server
(PulseAudio, or PipeWire&apos;s PulseAudio service) and says each song as it comes.
Nothing is recorded but the songs you ask for; the station&apos;s last minutes are
kept (timeShiftMinutes, 30 unless set) so that a song can be kept from its start:
  k   keep the song playing now: written whole into the station&apos;s folder when it ends
  p   keep the song before it
  q   quit
The desktop&apos;s media controls and media keys play, stop and show it too.
Exit status: 0 when it ended as asked, 1 when there was no sound or the station
failed, 2 for bad usage.

Options:
  -o, --folder DIR          keep songs in DIR instead of the download folder
      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m
  -h, --help                show this text
</source>
        <translation>Utilisation&#xa0;: aircask listen [OPTIONS] STATION

Joue STATION (telle que «&#xa0;aircask record&#xa0;» l&apos;accepte) par le serveur de son du
bureau (PulseAudio, ou le service PulseAudio de PipeWire) et annonce chaque morceau
à son arrivée. Rien n&apos;est enregistré hormis les morceaux que vous demandez&#xa0;; les
dernières minutes de la station sont gardées (timeShiftMinutes, 30 sauf réglage
contraire) pour qu&apos;un morceau puisse être gardé depuis son début&#xa0;:
  k   garder le morceau en cours&#xa0;: écrit en entier dans le dossier de la station à sa fin
  p   garder le morceau précédent
  q   quitter
Les contrôles multimédias et les touches multimédias du bureau le lancent, l&apos;arrêtent
et l&apos;affichent aussi.
Code de retour&#xa0;: 0 quand il s&apos;est terminé comme demandé, 1 quand il n&apos;y avait pas de
son ou que la station a échoué, 2 en cas d&apos;utilisation incorrecte.

Options&#xa0;:
  -o, --folder DOSSIER      garder les morceaux dans DOSSIER au lieu du dossier de téléchargement
      --for DURÉE           s&apos;arrêter après DURÉE&#xa0;: 45s, 90m, 2h, 1h30m
  -h, --help                afficher ce texte
</translation>
    </message>
    <message>
        <source>Usage: aircask wish list
       aircask wish add PATTERN
       aircask wish remove PATTERN

Lists, adds or removes the patterns of the wish list, the songs watched stations
keep (the window&apos;s Edit &gt; Wish List is the same list). A pattern is matched against
&quot;Artist - Title&quot; as a whole, in any case: &quot;*&quot; stands for any text, &quot;?&quot; for one
character (aircask wish add &quot;Nina Simone - *&quot;; aircask wish add &quot;* - Feeling Good&quot;).

Options:
  -h, --help                show this text
</source>
        <translation>Utilisation&#xa0;: aircask wish list
              aircask wish add MOTIF
              aircask wish remove MOTIF

Liste, ajoute ou supprime les motifs de la liste de souhaits, les morceaux que les
stations surveillées gardent (Édition &gt; Liste de souhaits dans la fenêtre est la même
liste). Un motif est comparé à «&#xa0;Artiste - Titre&#xa0;» dans son ensemble, sans tenir
compte de la casse&#xa0;: «&#xa0;*&#xa0;» remplace n&apos;importe quel texte, «&#xa0;?&#xa0;» un seul caractère
(aircask wish add &quot;Nina Simone - *&quot;&#xa0;; aircask wish add &quot;* - Feeling Good&quot;).

Options&#xa0;:
  -h, --help                afficher ce texte
</translation>
    </message>
    <message>
        <source>Usage: aircask search [OPTIONS] NAME...

Searches the Radio Browser station directory for stations whose name holds NAME,
the most voted first, and prints one line for each: its directory id, name,
country, format and whether Aircask can record it. &quot;aircask record ID&quot; records
a station by its id.

Options:
      --country CC          only stations of this country (two letters: DE, GB)
      --codec mp3|aac|ogg   only stations of this format
      --tag TAG             only stations with this tag (jazz, news)
      --limit N             at most N stations (30 unless given)
                            (aircask search --country GB --codec mp3 jazz)
  -h, --help                show this text

The directory&apos;s servers are the public ones unless the setting stationDirectory
names others. Exit status: 0 when stations were found, 1 when none was (or the
directory could not be asked), 2 for bad usage.
</source>
        <translation>Utilisation&#xa0;: aircask search [OPTIONS] NOM...

Cherche dans l&apos;annuaire de stations Radio Browser les stations dont le nom contient
NOM, les plus votées d&apos;abord, et affiche une ligne pour chacune&#xa0;: son identifiant
dans l&apos;annuaire, son nom, son pays, son format et si Aircask peut l&apos;enregistrer.
«&#xa0;aircask record ID&#xa0;» enregistre une station par son identifiant.

Options&#xa0;:
      --country CP          seulement les stations de ce pays (deux lettres&#xa0;: FR, BE)
      --codec mp3|aac|ogg   seulement les stations de ce format
      --tag ÉTIQUETTE       seulement les stations avec cette étiquette (jazz, news)
      --limit N             au plus N stations (30 si non précisé)
                            (aircask search --country GB --codec mp3 jazz)
  -h, --help                afficher ce texte

Les serveurs de l&apos;annuaire sont les serveurs publics, sauf si le paramètre
stationDirectory en désigne d&apos;autres. Code de retour&#xa0;: 0 quand des stations ont été
trouvées, 1 quand aucune ne l&apos;a été (ou que l&apos;annuaire n&apos;a pas pu être interrogé),
2 en cas d&apos;utilisation incorrecte.
</translation>
    </message>
    <message>
        <source>Usage: aircask                      start the window
       aircask record [OPTIONS] STATION...
       aircask stations
       aircask search [OPTIONS] NAME...
       aircask schedule list | add | remove ...
       aircask run-schedules [OPTIONS]
       aircask listen [OPTIONS] STATION
       aircask watch [OPTIONS] STATION...
       aircask wish list | add PATTERN | remove PATTERN
       aircask --version | --help [record]

Aircask records internet radio: one file per song, cut in the silence before each
title change. Without a command it opens its window.

Commands:
  record     record stations without a window (aircask record &quot;Radio Paradise&quot;)
  stations   list the saved stations with their addresses
  search     find stations in the Radio Browser directory (aircask search jazz)
  schedule   list, add or remove the stations&apos; timers
  run-schedules
             record the stations when their timers say, without a window
  listen     play a station; k keeps the song playing, p the one before, q quits
  watch      keep only the songs of the wish list from stations
  wish       list, add or remove the patterns of the wish list

Options:
  -V, --version   print the version
  -h, --help      show this text; &quot;aircask --help record&quot; shows the record options

The command line reads the window&apos;s settings (~/.config/Aircask/Aircask.ini): the
saved stations, the download folder, the cut&apos;s window and the song tags. Options
change them for one run only.
</source>
        <translation>Utilisation&#xa0;: aircask                      ouvrir la fenêtre
              aircask record [OPTIONS] STATION...
              aircask stations
              aircask search [OPTIONS] NOM...
              aircask schedule list | add | remove ...
              aircask run-schedules [OPTIONS]
              aircask listen [OPTIONS] STATION
              aircask watch [OPTIONS] STATION...
              aircask wish list | add MOTIF | remove MOTIF
              aircask --version | --help [record]

Aircask enregistre la radio sur Internet&#xa0;: un fichier par morceau, coupé dans le
silence avant chaque changement de titre. Sans commande, il ouvre sa fenêtre.

Commandes&#xa0;:
  record     enregistrer des stations sans fenêtre (aircask record &quot;Radio Paradise&quot;)
  stations   lister les stations enregistrées avec leurs adresses
  search     trouver des stations dans l&apos;annuaire Radio Browser (aircask search jazz)
  schedule   lister, ajouter ou supprimer les minuteries des stations
  run-schedules
             enregistrer les stations selon leurs minuteries, sans fenêtre
  listen     écouter une station&#xa0;; k garde le morceau en cours, p le précédent, q quitte
  watch      ne garder des stations que les morceaux de la liste de souhaits
  wish       lister, ajouter ou supprimer les motifs de la liste de souhaits

Options&#xa0;:
  -V, --version   afficher la version
  -h, --help      afficher ce texte&#xa0;; «&#xa0;aircask --help record&#xa0;» montre les options de record

La ligne de commande lit les paramètres de la fenêtre (~/.config/Aircask/Aircask.ini)&#xa0;:
les stations enregistrées, le dossier de téléchargement, la fenêtre de coupe et les
étiquettes des morceaux. Les options ne les changent que pour une exécution.
</translation>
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
    <name>QObject</name>
    <message>
        <source>No program could open %1. Copy the address into your browser or mail program.</source>
        <translation>Aucun programme n&apos;a pu ouvrir %1. Copiez l&apos;adresse dans votre navigateur ou votre logiciel de messagerie.</translation>
    </message>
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
    <name>StationListenerWords</name>
    <message>
        <source>Listening to %1: k keeps the song playing now, p the one before, q quits.</source>
        <translation>Écoute de %1&#xa0;: k garde le morceau en cours, p le précédent, q quitte.</translation>
    </message>
    <message>
        <source>Now playing “%1”</source>
        <translation>En cours&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>kept %1 (%2)</source>
        <translation>gardé&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>gardé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The song playing now will be kept when it ends.</source>
        <translation>Le morceau en cours sera gardé à sa fin.</translation>
    </message>
    <message>
        <source>“%1” will be kept when it ends.</source>
        <translation>«&#xa0;%1&#xa0;» sera gardé à sa fin.</translation>
    </message>
    <message>
        <source>Keeping the song before this one.</source>
        <translation>Le morceau précédent est gardé.</translation>
    </message>
</context>
<context>
    <name>StationRecorderWords</name>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n morceau</numerusform>
            <numerusform>%n morceaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>%1: skipped (%2) &quot;%3&quot; %4 %5</source>
        <translation>%1&#xa0;: ignoré (%2) «&#xa0;%3&#xa0;» %4 %5</translation>
    </message>
    <message>
        <source>%1: wished (%2) &quot;%3&quot; %4 %5</source>
        <translation>%1&#xa0;: souhaité (%2) «&#xa0;%3&#xa0;» %4 %5</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; %3 %4</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» %3 %4</translation>
    </message>
    <message>
        <source>%1: its timer ended; paused</source>
        <translation>%1&#xa0;: sa minuterie est terminée&#xa0;; en pause</translation>
    </message>
    <message>
        <source>%1: watching again, reconnected</source>
        <translation>%1&#xa0;: surveille de nouveau, reconnecté</translation>
    </message>
    <message>
        <source>%1: recording again, reconnected</source>
        <translation>%1&#xa0;: enregistre de nouveau, reconnecté</translation>
    </message>
    <message>
        <source>%1: watching</source>
        <translation>%1&#xa0;: surveille</translation>
    </message>
    <message>
        <source>%1: recording</source>
        <translation>%1&#xa0;: enregistre</translation>
    </message>
    <message>
        <source>%1 at %2 kbit/s</source>
        <translation>%1 à %2 kbit/s</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>a station did not stop within 10 seconds</source>
        <translation>une station ne s&apos;est pas arrêtée en 10 secondes</translation>
    </message>
</context>
<context>
    <name>StationWords</name>
    <message>
        <source>its server could not be found</source>
        <translation>son serveur est introuvable</translation>
    </message>
    <message>
        <source>its server refused the connection</source>
        <translation>son serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>its server did not answer in time</source>
        <translation>son serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>its server could not be reached</source>
        <translation>son serveur n&apos;a pas pu être joint</translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation>la connexion a été interrompue</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>its server&apos;s certificate is not trusted</source>
        <translation>le certificat de son serveur n&apos;est pas de confiance</translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation>aucune connexion sécurisée n&apos;a pu être établie</translation>
    </message>
    <message>
        <source>its answer was too large</source>
        <translation>sa réponse était trop grande</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>le transfert a échoué</translation>
    </message>
    <message>
        <source>The station&apos;s server could not be found (%1). Check the address and the network connection.</source>
        <translation>Le serveur de la station est introuvable (%1). Vérifiez l&apos;adresse et la connexion réseau.</translation>
    </message>
    <message>
        <source>The station did not answer in time (%1). Check the network connection.</source>
        <translation>La station n&apos;a pas répondu à temps (%1). Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>The station refused the connection (%1). It may be off the air; try again later.</source>
        <translation>La station a refusé la connexion (%1). Elle n&apos;émet peut-être pas&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The station could not be reached (%1). Check the network connection.</source>
        <translation>La station n&apos;a pas pu être jointe (%1). Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>The connection to the station broke (%1).</source>
        <translation>La connexion à la station a été interrompue (%1).</translation>
    </message>
    <message>
        <source>Station closed the connection</source>
        <translation>La station a fermé la connexion</translation>
    </message>
    <message>
        <source>The certificate of %1 was made out for another host name</source>
        <translation>Le certificat de %1 a été établi pour un autre nom d&apos;hôte</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted: %2</source>
        <translation>Le certificat de %1 n&apos;est pas de confiance&#xa0;: %2</translation>
    </message>
    <message>
        <source>No secure connection to %1: %2</source>
        <translation>Aucune connexion sécurisée à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The connection to the station failed.</source>
        <translation>La connexion à la station a échoué.</translation>
    </message>
    <message>
        <source>The connection to the station failed (%1).</source>
        <translation>La connexion à la station a échoué (%1).</translation>
    </message>
    <message>
        <source>Station closed the connection before sending its headers</source>
        <translation>La station a fermé la connexion avant d&apos;envoyer ses en-têtes</translation>
    </message>
    <message>
        <source>The station sent nothing for %1 s.</source>
        <translation>La station n&apos;a rien envoyé pendant %1 s.</translation>
    </message>
    <message>
        <source>Bad server URL</source>
        <translation>Adresse de serveur incorrecte</translation>
    </message>
    <message>
        <source>Bad playlist URL</source>
        <translation>Adresse de liste de lecture incorrecte</translation>
    </message>
    <message>
        <source>The playlist&apos;s server %1 could not be reached securely: %2.</source>
        <translation>Le serveur %1 de la liste de lecture n&apos;a pas pu être joint de façon sécurisée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The station answered “%1” instead of sending audio.</source>
        <translation>La station a répondu «&#xa0;%1&#xa0;» au lieu d&apos;envoyer du son.</translation>
    </message>
    <message numerus="yes">
        <source>Station redirects more than %n time(s)</source>
        <translation>
            <numerusform>La station redirige plus de %n fois</numerusform>
            <numerusform>La station redirige plus de %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Station redirects to a bad address: %1</source>
        <translation>La station redirige vers une adresse incorrecte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Station sends a response header that is too long</source>
        <translation>La station envoie un en-tête de réponse trop long</translation>
    </message>
    <message>
        <source>This station sends %1, which Aircask cannot record yet</source>
        <translation>Cette station émet en %1, qu&apos;Aircask ne sait pas encore enregistrer</translation>
    </message>
    <message>
        <source>The playlist is part of an HLS station; add the station&apos;s own .m3u8 address instead.</source>
        <translation>La liste de lecture fait partie d&apos;une station HLS&#xa0;; ajoutez plutôt l&apos;adresse .m3u8 propre à la station.</translation>
    </message>
    <message>
        <source>This HLS station sends %1, which Aircask cannot record yet</source>
        <translation>Cette station HLS émet en %1, qu&apos;Aircask ne sait pas encore enregistrer</translation>
    </message>
    <message>
        <source>This HLS station sends fragmented MP4 segments, which Aircask cannot record yet</source>
        <translation>Cette station HLS envoie des segments MP4 fragmentés, qu&apos;Aircask ne sait pas encore enregistrer</translation>
    </message>
    <message>
        <source>This HLS station&apos;s segments are encrypted; Aircask cannot record them</source>
        <translation>Les segments de cette station HLS sont chiffrés&#xa0;; Aircask ne peut pas les enregistrer</translation>
    </message>
    <message>
        <source>The station&apos;s playlist could not be fetched: %1.</source>
        <translation>La liste de lecture de la station n&apos;a pas pu être récupérée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The station&apos;s playlist answered with HTTP status %1</source>
        <translation>La liste de lecture de la station a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>A segment of the station could not be fetched: %1.</source>
        <translation>Un segment de la station n&apos;a pas pu être récupéré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Station does not send song titles</source>
        <translation>La station n&apos;envoie pas de titres de morceaux</translation>
    </message>
    <message>
        <source>Station sends an invalid metadata interval</source>
        <translation>La station envoie un intervalle de métadonnées incorrect</translation>
    </message>
    <message>
        <source>Station sends song titles in an unknown form</source>
        <translation>La station envoie les titres des morceaux sous une forme inconnue</translation>
    </message>
    <message>
        <source>The disk is full (%1). Free some space or choose another download folder.</source>
        <translation>Le disque est plein (%1). Libérez de la place ou choisissez un autre dossier de téléchargement.</translation>
    </message>
    <message>
        <source>The song file could not grow any larger (%1) in %2.</source>
        <translation>Le fichier du morceau n&apos;a pas pu grandir davantage (%1) dans %2.</translation>
    </message>
    <message>
        <source>Aircask cannot write to the folder %1 (%2). Choose another download folder.</source>
        <translation>Aircask ne peut pas écrire dans le dossier %1 (%2). Choisissez un autre dossier de téléchargement.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used (%2). Choose another download folder.</source>
        <translation>Le dossier de téléchargement %1 est inutilisable (%2). Choisissez un autre dossier de téléchargement.</translation>
    </message>
    <message>
        <source>A song file could not be written in %1 (%2).</source>
        <translation>Un fichier de morceau n&apos;a pas pu être écrit dans %1 (%2).</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Échec de l&apos;enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The station directory could not be found. Is the computer online?</source>
        <translation>L&apos;annuaire des stations est introuvable. L&apos;ordinateur est-il connecté&#xa0;?</translation>
    </message>
    <message>
        <source>The station directory did not answer within %1 s.</source>
        <translation>L&apos;annuaire des stations n&apos;a pas répondu en %1 s.</translation>
    </message>
    <message>
        <source>The station directory could not be reached. Check the network connection.</source>
        <translation>L&apos;annuaire des stations n&apos;a pas pu être joint. Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>The station directory could not be reached securely: %1.</source>
        <translation>L&apos;annuaire des stations n&apos;a pas pu être joint de façon sécurisée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The station directory could not be asked: %1.</source>
        <translation>L&apos;annuaire des stations n&apos;a pas pu être interrogé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The station directory answered with the HTTP status %1.</source>
        <translation>L&apos;annuaire des stations a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The station directory&apos;s answer could not be read.</source>
        <translation>La réponse de l&apos;annuaire des stations est illisible.</translation>
    </message>
    <message>
        <source>The station directory answered “%1”.</source>
        <translation>L&apos;annuaire des stations a répondu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The station directory&apos;s answer named no address.</source>
        <translation>La réponse de l&apos;annuaire des stations n&apos;indique aucune adresse.</translation>
    </message>
    <message>
        <source>The station directory&apos;s answer is not a list of stations.</source>
        <translation>La réponse de l&apos;annuaire des stations n&apos;est pas une liste de stations.</translation>
    </message>
    <message>
        <source>“%1” is not a station directory id.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un identifiant de l&apos;annuaire des stations.</translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) (about %1 s) left the station&apos;s playlist before they could be fetched</source>
        <translation>
            <numerusform>%n segment (environ %1 s) a quitté la liste de lecture de la station avant d&apos;avoir pu être récupéré</numerusform>
            <numerusform>%n segments (environ %1 s) ont quitté la liste de lecture de la station avant d&apos;avoir pu être récupérés</numerusform>
        </translation>
    </message>
    <message>
        <source>Segment %1 answered with HTTP status %2; its %3 s are missing</source>
        <translation>Le segment %1 a répondu avec le statut HTTP %2&#xa0;; ses %3 s manquent</translation>
    </message>
    <message>
        <source>shorter than %1 s</source>
        <translation>plus court que %1 s</translation>
    </message>
    <message>
        <source>title matches “%1”</source>
        <translation>le titre correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>skipped earlier</source>
        <translation>déjà ignoré</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1): %2</source>
        <translation>Reconnexion (essai %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1)</source>
        <translation>Reconnexion (essai %1)</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Incomplete: recorded from the middle and cut short</source>
        <translation>Incomplet&#xa0;: enregistré à partir du milieu et coupé avant la fin</translation>
    </message>
    <message>
        <source>Incomplete: recorded from the middle</source>
        <translation>Incomplet&#xa0;: enregistré à partir du milieu</translation>
    </message>
    <message>
        <source>Incomplete: cut short</source>
        <translation>Incomplet&#xa0;: coupé avant la fin</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>another Aircask</source>
        <translation>un autre Aircask</translation>
    </message>
    <message>
        <source>%1 is being recorded by %2 (pid %3)</source>
        <translation>%1 est enregistrée par %2 (pid %3)</translation>
    </message>
    <message>
        <source>%1 is being recorded by %2</source>
        <translation>%1 est enregistrée par %2</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Off: the songs are cut at their titles.</source>
        <translation>Désactivé&#xa0;: les morceaux sont coupés à leurs titres.</translation>
    </message>
    <message>
        <source>Not learned yet: the songs are cut at their titles until it is.</source>
        <translation>Pas encore appris&#xa0;: les morceaux sont coupés à leurs titres en attendant.</translation>
    </message>
    <message>
        <source>Set by hand: titles arrive on time.</source>
        <translation>Réglé à la main&#xa0;: les titres arrivent à l&apos;heure.</translation>
    </message>
    <message>
        <source>Titles arrive on time.</source>
        <translation>Les titres arrivent à l&apos;heure.</translation>
    </message>
    <message>
        <source>Set by hand: titles arrive %1 s before the song starts.</source>
        <translation>Réglé à la main&#xa0;: les titres arrivent %1 s avant le début du morceau.</translation>
    </message>
    <message>
        <source>Titles arrive about %1 s before the song starts.</source>
        <translation>Les titres arrivent environ %1 s avant le début du morceau.</translation>
    </message>
    <message>
        <source>Set by hand: titles arrive %1 s after the song starts.</source>
        <translation>Réglé à la main&#xa0;: les titres arrivent %1 s après le début du morceau.</translation>
    </message>
    <message>
        <source>Titles arrive about %1 s after the song starts.</source>
        <translation>Les titres arrivent environ %1 s après le début du morceau.</translation>
    </message>
    <message>
        <source>No sound: Aircask could not reach the desktop&apos;s sound server (PulseAudio or PipeWire).</source>
        <translation>Pas de son&#xa0;: Aircask n&apos;a pas pu joindre le serveur de son du bureau (PulseAudio ou PipeWire).</translation>
    </message>
    <message>
        <source>The sound stopped: the desktop&apos;s sound server no longer takes Aircask&apos;s sound.</source>
        <translation>Le son s&apos;est arrêté&#xa0;: le serveur de son du bureau n&apos;accepte plus le son d&apos;Aircask.</translation>
    </message>
    <message>
        <source>Once on %1, %2–%3 (next day)</source>
        <translation>Une fois le %1, %2–%3 (le lendemain)</translation>
    </message>
    <message>
        <source>Once on %1, %2–%3</source>
        <translation>Une fois le %1, %2–%3</translation>
    </message>
    <message>
        <source>Daily, %1–%2 (next day)</source>
        <translation>Tous les jours, %1–%2 (le lendemain)</translation>
    </message>
    <message>
        <source>Daily, %1–%2</source>
        <translation>Tous les jours, %1–%2</translation>
    </message>
    <message>
        <source>Weekdays, %1–%2 (next day)</source>
        <translation>En semaine, %1–%2 (le lendemain)</translation>
    </message>
    <message>
        <source>Weekdays, %1–%2</source>
        <translation>En semaine, %1–%2</translation>
    </message>
    <message>
        <source>Weekends, %1–%2 (next day)</source>
        <translation>Le week-end, %1–%2 (le lendemain)</translation>
    </message>
    <message>
        <source>Weekends, %1–%2</source>
        <translation>Le week-end, %1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Weekly on %1, %2–%3 (next day)</source>
        <translation>Chaque semaine le %1, %2–%3 (le lendemain)</translation>
    </message>
    <message>
        <source>Weekly on %1, %2–%3</source>
        <translation>Chaque semaine le %1, %2–%3</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>the format of a date</comment>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>probably</source>
        <translation>probablement</translation>
    </message>
    <message>
        <source>Probably: its format is known only once it connects</source>
        <translation>Probablement&#xa0;: son format n&apos;est connu qu&apos;à la connexion</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>non&#xa0;: %1</translation>
    </message>
    <message>
        <source>No: Aircask records MP3, AAC and Ogg stations, not %1</source>
        <translation>Non&#xa0;: Aircask enregistre les stations MP3, AAC et Ogg, pas %1</translation>
    </message>
    <message>
        <source>no: not http</source>
        <translation>non&#xa0;: pas http</translation>
    </message>
    <message>
        <source>No: its address is not an http or https address</source>
        <translation>Non&#xa0;: son adresse n&apos;est pas une adresse http ou https</translation>
    </message>
</context>
<context>
    <name>ZNInternetVersion</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>A new version was found!</source>
        <translation>Une nouvelle version a été trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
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
    <name>recorder::Controller</name>
    <message>
        <source>the Aircask window</source>
        <translation>la fenêtre d&apos;Aircask</translation>
    </message>
    <message>
        <source>Reconnecting (10)</source>
        <translation>Reconnexion (10)</translation>
    </message>
    <message>
        <source>Find in Directory...</source>
        <translation>Rechercher dans l&apos;annuaire…</translation>
    </message>
    <message>
        <source>Records internet radio: one file per song, cut at the quietest moment near each title change.</source>
        <translation>Enregistre la radio sur Internet&#xa0;: un fichier par morceau, coupé au moment le plus calme près de chaque changement de titre.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Forum d&apos;entraide</translation>
    </message>
    <message>
        <source>Write to Us</source>
        <translation>Nous écrire</translation>
    </message>
    <message>
        <source>Aircask Help</source>
        <translation>Aide d&apos;Aircask</translation>
    </message>
    <message>
        <source>Settings Damaged</source>
        <translation>Paramètres endommagés</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation>Ajouter une station…</translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation>Rechercher une station…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Watch for Wishes</source>
        <translation>Surveiller les souhaits</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Choose Download Folder...</source>
        <translation>Choisir le dossier de téléchargement…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>Play or Stop</source>
        <translation>Lire ou arrêter</translation>
    </message>
    <message>
        <source>Keep This Song</source>
        <translation>Garder ce morceau</translation>
    </message>
    <message>
        <source>Keep Previous Song</source>
        <translation>Garder le morceau précédent</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Modifier la station…</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Programmer…</translation>
    </message>
    <message>
        <source>Wish List...</source>
        <translation>Liste de souhaits…</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Programmations</translation>
    </message>
    <message>
        <source>Customize Toolbar...</source>
        <translation>Personnaliser la barre d&apos;outils…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About Aircask</source>
        <translation>À propos d&apos;Aircask</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Not Moved to the Trash</source>
        <translation>Pas mis à la corbeille</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être mis à la corbeille&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Select a station and press Record, or find one with Find Station (Ctrl+F).</source>
        <translation>Sélectionnez une station et cliquez sur Enregistrer, ou trouvez-en une avec Rechercher une station (Ctrl+F).</translation>
    </message>
    <message>
        <source>Add a station&apos;s address (Ctrl+N), or find one with Find Station (Ctrl+F).</source>
        <translation>Ajoutez l&apos;adresse d&apos;une station (Ctrl+N), ou trouvez-en une avec Rechercher une station (Ctrl+F).</translation>
    </message>
    <message>
        <source>Address Not Usable</source>
        <translation>Adresse inutilisable</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a station&apos;s address: it holds a blank or a control character. Addresses are sent to the station as they are written; write a blank as %20.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être l&apos;adresse d&apos;une station&#xa0;: elle contient une espace ou un caractère de contrôle. Les adresses sont envoyées à la station telles qu&apos;elles sont écrites&#xa0;; écrivez une espace sous la forme %20.</translation>
    </message>
    <message>
        <source>Remove “%1” While It Records?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» pendant qu&apos;elle enregistre&#xa0;?</translation>
    </message>
    <message>
        <source>Remove %1 Stations That Are Recording?</source>
        <translation>Supprimer %1 stations en cours d&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>The recording stops. The songs recorded so far stay in the station&apos;s folder.</source>
        <translation>L&apos;enregistrement s&apos;arrête. Les morceaux enregistrés jusqu&apos;ici restent dans le dossier de la station.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>No Folder Yet</source>
        <translation>Pas encore de dossier</translation>
    </message>
    <message>
        <source>The station&apos;s folder is made when it first records.</source>
        <translation>Le dossier de la station est créé lors de son premier enregistrement.</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu afficher %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Aucun programme n&apos;a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>Choose Download Folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Dossier inutilisable</translation>
    </message>
    <message>
        <source>Aircask cannot record into the folder %1 (%2). Choose another folder.</source>
        <translation>Aircask ne peut pas enregistrer dans le dossier %1 (%2). Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Quit While Recording?</source>
        <translation>Quitter pendant l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>The recordings stop. Each song being written stays in its station&apos;s &quot;incomplete&quot; folder.</source>
        <translation>Les enregistrements s&apos;arrêtent. Chaque morceau en cours d&apos;écriture reste dans le dossier «&#xa0;incomplete&#xa0;» de sa station.</translation>
    </message>
    <message>
        <source>Aircask Preferences</source>
        <translation>Préférences d&apos;Aircask</translation>
    </message>
    <message>
        <source>Songs are cut at the quietest moment near each title change. Stations send titles a few seconds before or after the music changes, so Aircask looks this far around each one. Files are written that much later. Takes effect when a station next starts.</source>
        <translation>Les morceaux sont coupés au moment le plus calme près de chaque changement de titre. Les stations envoient les titres quelques secondes avant ou après le changement de musique, alors Aircask cherche jusqu&apos;à cette distance autour de chacun. Les fichiers sont écrits d&apos;autant plus tard. S&apos;applique au prochain démarrage d&apos;une station.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Look before the title change:</source>
        <translation>Chercher avant le changement de titre&#xa0;:</translation>
    </message>
    <message>
        <source>Look after the title change:</source>
        <translation>Chercher après le changement de titre&#xa0;:</translation>
    </message>
    <message>
        <source>Tag each song with its title, artist, station and date</source>
        <translation>Étiqueter chaque morceau avec son titre, son artiste, la station et la date</translation>
    </message>
    <message>
        <source>Keep every song</source>
        <translation>Garder tous les morceaux</translation>
    </message>
    <message>
        <source>Skip songs shorter than:</source>
        <translation>Ignorer les morceaux plus courts que&#xa0;:</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>par exemple %1</translation>
    </message>
    <message>
        <source>Add Common Markers</source>
        <translation>Ajouter les marqueurs courants</translation>
    </message>
    <message>
        <source>Skip titles matching:</source>
        <translation>Ignorer les titres correspondant à&#xa0;:</translation>
    </message>
    <message>
        <source>Patterns are separated by &quot;;&quot;; * stands for any text, ? for one character. Skipped songs go into the station&apos;s &quot;skipped&quot; folder.</source>
        <translation>Les motifs sont séparés par «&#xa0;;&#xa0;»&#xa0;; * remplace n&apos;importe quel texte,&#xa0;? un seul caractère. Les morceaux ignorés vont dans le dossier «&#xa0;skipped&#xa0;» de la station.</translation>
    </message>
    <message>
        <source>“%1” is out of range: type %2.</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites&#xa0;: saisissez %2.</translation>
    </message>
    <message>
        <source>%1 to %2 seconds</source>
        <translation>%1 à %2 secondes</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Modifier la station</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Titles:</source>
        <translation>Titres&#xa0;:</translation>
    </message>
    <message>
        <source>Leave the name empty to take the station&apos;s own. A new name or address applies to the songs recorded from now on, a new choice for the titles from the station&apos;s next connection.</source>
        <translation>Laissez le nom vide pour reprendre celui de la station. Un nouveau nom ou une nouvelle adresse s&apos;applique aux morceaux enregistrés à partir de maintenant, un nouveau choix pour les titres dès la prochaine connexion de la station.</translation>
    </message>
    <message>
        <source>Learn from the station</source>
        <translation>Apprendre de la station</translation>
    </message>
    <message>
        <source>Set by hand</source>
        <translation>Régler à la main</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>before the song starts</source>
        <translation>avant le début du morceau</translation>
    </message>
    <message>
        <source>after the song starts</source>
        <translation>après le début du morceau</translation>
    </message>
    <message>
        <source>Station Already in the List</source>
        <translation>Station déjà dans la liste</translation>
    </message>
    <message>
        <source>“%1” is already in the list with this address.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans la liste avec cette adresse.</translation>
    </message>
    <message>
        <source>Add it again, or show the station that is there?</source>
        <translation>L&apos;ajouter de nouveau, ou afficher la station déjà présente&#xa0;?</translation>
    </message>
    <message>
        <source>Show Station</source>
        <translation>Afficher la station</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Ajouter de nouveau</translation>
    </message>
    <message>
        <source>Wish List</source>
        <translation>Liste de souhaits</translation>
    </message>
    <message>
        <source>Nina Simone - *</source>
        <translation>Nina Simone - *</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Keep a wished song again when the download folder has it already</source>
        <translation>Garder de nouveau un morceau souhaité que le dossier de téléchargement contient déjà</translation>
    </message>
    <message>
        <source>Watched stations keep the songs whose “Artist - Title” matches a pattern, whole from their start, even when the title came late. * stands for any text, ? for one character; case does not matter.</source>
        <translation>Les stations surveillées gardent les morceaux dont «&#xa0;Artiste - Titre&#xa0;» correspond à un motif, en entier depuis leur début, même quand le titre est arrivé en retard. * remplace n&apos;importe quel texte,&#xa0;? un seul caractère&#xa0;; la casse n&apos;a pas d&apos;importance.</translation>
    </message>
</context>
<context>
    <name>recorder::ControllerDataSource</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation>Minuterie&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Elsewhere</source>
        <translation>Ailleurs</translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1)… %2</source>
        <translation>Reconnexion (essai %1)… %2</translation>
    </message>
    <message>
        <source>Timer: until %1</source>
        <translation>Minuterie&#xa0;: jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Timer: next %1</source>
        <translation>Minuterie&#xa0;: prochaine %1</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Reconnecting (%1)</source>
        <translation>Reconnexion (%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>recording for %1:%2:%3</source>
        <translation>enregistre depuis %1:%2:%3</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wished: %1</source>
        <translation>Souhaité&#xa0;: %1</translation>
    </message>
    <message>
        <source>ddd HH:mm</source>
        <comment>the format of a day and time</comment>
        <translation>ddd HH:mm</translation>
    </message>
</context>
<context>
    <name>recorder::FindStation</name>
    <message>
        <source>Find Station</source>
        <translation>Rechercher une station</translation>
    </message>
    <message>
        <source>Search the Radio Browser directory of internet radio stations.</source>
        <translation>Cherchez des stations de radio sur Internet dans l&apos;annuaire Radio Browser.</translation>
    </message>
    <message>
        <source>for example jazz, BBC, Radio Paradise</source>
        <translation>par exemple jazz, France Inter, Radio Paradise</translation>
    </message>
    <message>
        <source>for example news, classical</source>
        <translation>par exemple news, classique</translation>
    </message>
    <message>
        <source>two letters: DE, GB, US</source>
        <translation>deux lettres&#xa0;: FR, BE, CH</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Tous les formats</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel Search</source>
        <translation>Annuler la recherche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Aircask Can Record It</source>
        <translation>Aircask peut l&apos;enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Type a name or a tag to search for.</source>
        <translation>Saisissez un nom ou une étiquette à rechercher.</translation>
    </message>
    <message>
        <source>Searching the station directory for “%1”…</source>
        <translation>Recherche de «&#xa0;%1&#xa0;» dans l&apos;annuaire des stations…</translation>
    </message>
    <message>
        <source>Search cancelled.</source>
        <translation>Recherche annulée.</translation>
    </message>
    <message>
        <source>No station in the directory matches “%1”.</source>
        <translation>Aucune station de l&apos;annuaire ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) found, the most voted first.</source>
        <translation>
            <numerusform>%n station trouvée.</numerusform>
            <numerusform>%n stations trouvées, les plus votées d&apos;abord.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is in your stations and recording.</source>
        <translation>«&#xa0;%1&#xa0;» fait partie de vos stations et enregistre.</translation>
    </message>
    <message>
        <source>“%1” is in your stations.</source>
        <translation>«&#xa0;%1&#xa0;» fait partie de vos stations.</translation>
    </message>
</context>
<context>
    <name>recorder::PlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play the selected station (Space)</source>
        <translation>Lire la station sélectionnée (Espace)</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Silence the player; the volume is kept</source>
        <translation>Couper le son du lecteur&#xa0;; le volume est conservé</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Keep This Song</source>
        <translation>Garder ce morceau</translation>
    </message>
    <message>
        <source>Save the song playing now, from its start, into the station&apos;s folder when it ends</source>
        <translation>Sauvegarder le morceau en cours, depuis son début, dans le dossier de la station à sa fin</translation>
    </message>
    <message>
        <source>Keep Previous Song</source>
        <translation>Garder le morceau précédent</translation>
    </message>
    <message>
        <source>Save the song before this one into the station&apos;s folder</source>
        <translation>Sauvegarder le morceau précédent dans le dossier de la station</translation>
    </message>
    <message>
        <source>Select a station to play.</source>
        <translation>Sélectionnez une station à lire.</translation>
    </message>
    <message>
        <source>The previous song is being saved into the station&apos;s folder.</source>
        <translation>Le morceau précédent est sauvegardé dans le dossier de la station.</translation>
    </message>
    <message>
        <source>The song playing now will be saved into the station&apos;s folder when it ends.</source>
        <translation>Le morceau en cours sera sauvegardé dans le dossier de la station à sa fin.</translation>
    </message>
    <message>
        <source>“%1” will be saved into the station&apos;s folder when it ends.</source>
        <translation>«&#xa0;%1&#xa0;» sera sauvegardé dans le dossier de la station à sa fin.</translation>
    </message>
    <message>
        <source>%1 The station is still being recorded.</source>
        <translation>%1 La station est toujours en cours d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Saved “%1”. %2.</source>
        <translation>«&#xa0;%1&#xa0;» sauvegardé. %2.</translation>
    </message>
    <message>
        <source>Saved “%1” in the station&apos;s folder.</source>
        <translation>«&#xa0;%1&#xa0;» sauvegardé dans le dossier de la station.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop playing (Space)</source>
        <translation>Arrêter la lecture (Espace)</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Pas de lecture</translation>
    </message>
    <message>
        <source>Select a station and press Play to listen to it.</source>
        <translation>Sélectionnez une station et cliquez sur Lire pour l&apos;écouter.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>The station is being recorded: every song is saved</source>
        <translation>La station est en cours d&apos;enregistrement&#xa0;: chaque morceau est sauvegardé</translation>
    </message>
</context>
<context>
    <name>recorder::ScheduleSheet</name>
    <message>
        <source>has run</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>recording until %1</source>
        <translation>enregistre jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Schedule for “%1”</source>
        <translation>Programmation de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Aircask records “%1” at these times while its window is open, or while “aircask run-schedules” runs. A time missed while the computer was off is recorded at once if its end is still ahead.</source>
        <translation>Aircask enregistre «&#xa0;%1&#xa0;» à ces heures tant que sa fenêtre est ouverte, ou tant que «&#xa0;aircask run-schedules&#xa0;» tourne. Une plage manquée pendant que l&apos;ordinateur était éteint est enregistrée aussitôt si sa fin est encore à venir.</translation>
    </message>
    <message>
        <source>Remove Timer</source>
        <translation>Supprimer la minuterie</translation>
    </message>
    <message>
        <source>Once on</source>
        <translation>Une fois le</translation>
    </message>
    <message>
        <source>Weekly on</source>
        <translation>Chaque semaine le</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Ajouter la minuterie</translation>
    </message>
    <message>
        <source>No timer yet: describe one below and choose Add Timer.</source>
        <translation>Pas encore de minuterie&#xa0;: décrivez-en une ci-dessous et choisissez Ajouter la minuterie.</translation>
    </message>
    <message>
        <source>Choose at least one day.</source>
        <translation>Choisissez au moins un jour.</translation>
    </message>
    <message>
        <source>The end must differ from the start.</source>
        <translation>La fin doit différer du début.</translation>
    </message>
    <message>
        <source>ddd d MMM HH:mm</source>
        <comment>the format of a date and time</comment>
        <translation>ddd d MMM HH:mm</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>the format of a date</comment>
        <translation>ddd d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>recorder::SchedulesWindow</name>
    <message>
        <source>Schedules</source>
        <translation>Programmations</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prochaine</translation>
    </message>
    <message>
        <source>No station has a timer. Select a station and choose Schedule... to record it at set times.</source>
        <translation>Aucune station n&apos;a de minuterie. Sélectionnez une station et choisissez Programmer… pour l&apos;enregistrer à heures fixes.</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>recorder::ToolbarDelegate</name>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record Selected Stations</source>
        <translation>Enregistrer les stations sélectionnées</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause Selected Stations</source>
        <translation>Mettre en pause les stations sélectionnées</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove Selected Stations</source>
        <translation>Supprimer les stations sélectionnées</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Reveal File in File Manager</source>
        <translation>Afficher le fichier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Find Station</source>
        <translation>Rechercher une station</translation>
    </message>
    <message>
        <source>Find a Station in the Directory</source>
        <translation>Trouver une station dans l&apos;annuaire</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personnaliser la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Espace flexible</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Ajouter →</translation>
    </message>
    <message>
        <source>Default Set</source>
        <translation>Jeu par défaut</translation>
    </message>
    <message>
        <source>Drag or add items:</source>
        <translation>Faites glisser ou ajoutez des éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Barre d&apos;outils&#xa0;:</translation>
    </message>
</context>
<context>
    <name>recorder::ZNVersionChecker</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>%1 could not check for updates: the update feed %2 did not answer with a version.</source>
        <translation>%1 n&apos;a pas pu rechercher de mises à jour&#xa0;: le flux de mises à jour %2 n&apos;a pas répondu par une version.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>A new version (%1) of %2 was found!</source>
        <translation>Une nouvelle version (%1) de %2 a été trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>%1 (%2) is up to date.</source>
        <translation>%1 (%2) est à jour.</translation>
    </message>
</context>
</TS>
