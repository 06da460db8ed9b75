<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccurateRip</name>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it ends inside a response&apos;s header</source>
        <translation>sie endet mitten im Kopf einer Antwort</translation>
    </message>
    <message>
        <source>it is about another disc</source>
        <translation>sie gehört zu einer anderen CD</translation>
    </message>
    <message>
        <source>it ends inside a response</source>
        <translation>sie endet mitten in einer Antwort</translation>
    </message>
    <message>
        <source>AccurateRip sent more than a disc&apos;s file holds.</source>
        <translation>AccurateRip hat mehr geschickt, als die Datei einer CD enthält.</translation>
    </message>
    <message>
        <source>AccurateRip answered with HTTP status %1.</source>
        <translation>AccurateRip hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>AccurateRip&apos;s file for the disc could not be read: %1.</source>
        <translation>Die AccurateRip-Datei der CD konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>AudioCd</name>
    <message>
        <source>“%1” is neither an audio CD drive nor a disc image that can be read.</source>
        <translation>„%1“ ist weder ein Audio-CD-Laufwerk noch ein lesbares CD-Abbild.</translation>
    </message>
    <message>
        <source>The disc in “%1” has no tracks.</source>
        <translation>Die CD in „%1“ hat keine Stücke.</translation>
    </message>
    <message>
        <source>The table of contents of “%1” cannot be read.</source>
        <translation>Das Inhaltsverzeichnis von „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The audio of “%1” cannot be read.</source>
        <translation>Das Audio von „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The disc cannot be read at sector %1: %2</source>
        <translation>Die CD kann bei Sektor %1 nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The disc cannot be read at sector %1.</source>
        <translation>Die CD kann bei Sektor %1 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Track %1 is no audio track.</source>
        <translation>Stück %1 ist kein Audiostück.</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CdFolder</name>
    <message>
        <source>Cannot make the folder “%1”: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write in “%1”.</source>
        <translation>In „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot keep “%1”: %2</source>
        <translation>„%1“ kann nicht behalten werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the table of contents in “%1”.</source>
        <translation>Das Inhaltsverzeichnis kann nicht in „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>The option %1 needs a value</source>
        <translation>Die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>The option %1 takes no value</source>
        <translation>Die Option %1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Unbekannte Option %1</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Versuchen Sie „%1 --help“.</translation>
    </message>
    <message>
        <source>There is no help on &quot;%1&quot;</source>
        <translation>Zu „%1“ gibt es keine Hilfe</translation>
    </message>
</context>
<context>
    <name>CoverArt</name>
    <message>
        <source>The release has no MusicBrainz id to find its cover by.</source>
        <translation>Die Veröffentlichung hat keine MusicBrainz-ID, über die sich ihr Titelbild finden ließe.</translation>
    </message>
    <message>
        <source>The cover image is larger than %1 MB, so it is left out.</source>
        <translation>Das Titelbild ist größer als %1 MB und wird daher weggelassen.</translation>
    </message>
    <message>
        <source>The Cover Art Archive</source>
        <translation>Das Cover Art Archive</translation>
    </message>
    <message>
        <source>The Cover Art Archive has no front cover for this release.</source>
        <translation>Das Cover Art Archive hat kein vorderes Titelbild für diese Veröffentlichung.</translation>
    </message>
    <message>
        <source>The Cover Art Archive answered with HTTP status %1.</source>
        <translation>Das Cover Art Archive hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>The Cover Art Archive sent something that is not an image.</source>
        <translation>Das Cover Art Archive hat etwas geschickt, das kein Bild ist.</translation>
    </message>
</context>
<context>
    <name>CoverFetch</name>
    <message>
        <source>The cover could not be kept in “%1”.</source>
        <translation>Das Titelbild konnte nicht in „%1“ behalten werden.</translation>
    </message>
</context>
<context>
    <name>Ctdb</name>
    <message>
        <source>it is no answer of the database</source>
        <translation>sie ist keine Antwort der Datenbank</translation>
    </message>
    <message>
        <source>an entry holds a number that is none</source>
        <translation>ein Eintrag enthält eine ungültige Zahl</translation>
    </message>
    <message>
        <source>an entry has no CRC</source>
        <translation>ein Eintrag hat keine CRC</translation>
    </message>
    <message>
        <source>The CUETools database</source>
        <translation>Die CUETools-Datenbank</translation>
    </message>
    <message>
        <source>The CUETools database answered with HTTP status %1.</source>
        <translation>Die CUETools-Datenbank hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>The CUETools database&apos;s answer could not be read: %1.</source>
        <translation>Die Antwort der CUETools-Datenbank konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>DeEmphasis</name>
    <message>
        <source>“%1” is no CD audio</source>
        <translation>„%1“ ist kein CD-Audio</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>„%1“ konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>the cue sheet does not fit the audio: %1</source>
        <translation>die Cue-Datei passt nicht zum Audio: %1</translation>
    </message>
    <message>
        <source>“%1” is no CD audio</source>
        <translation>„%1“ ist kein CD-Audio</translation>
    </message>
    <message>
        <source>the disc&apos;s audio is not a whole number of blocks</source>
        <translation>das Audio der CD besteht nicht aus ganzen Blöcken</translation>
    </message>
    <message>
        <source>“%1” could not be written (%2)</source>
        <translation>„%1“ konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>„%1“ konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the cue sheet names no file</source>
        <translation>die Cue-Datei nennt keine Datei</translation>
    </message>
    <message>
        <source>the cue sheet names several files: it is no disc image</source>
        <translation>die Cue-Datei nennt mehrere Dateien: Sie ist kein CD-Abbild</translation>
    </message>
    <message>
        <source>the cue sheet has no track</source>
        <translation>die Cue-Datei hat kein Stück</translation>
    </message>
    <message>
        <source>“%1” cannot be opened</source>
        <translation>„%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>“%1” is no CD audio in FLAC that decodes whole</source>
        <translation>„%1“ ist kein CD-Audio in FLAC, das sich vollständig dekodieren lässt</translation>
    </message>
</context>
<context>
    <name>DiscLookup</name>
    <message>
        <source>MusicBrainz and freedb do not know this disc.</source>
        <translation>MusicBrainz und freedb kennen diese CD nicht.</translation>
    </message>
    <message>
        <source>%1 does not know this disc.</source>
        <translation>%1 kennt diese CD nicht.</translation>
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
        <translation>„discwell drives“ erwartet keine Argumente</translation>
    </message>
    <message>
        <source>&quot;discwell verify-image&quot; takes one disc image&apos;s cue sheet</source>
        <translation>„discwell verify-image“ erwartet die Cue-Datei eines Abbilds</translation>
    </message>
    <message>
        <source>&quot;discwell verify-log&quot; takes one log file</source>
        <translation>„discwell verify-log“ erwartet eine Protokolldatei</translation>
    </message>
    <message>
        <source>&quot;discwell offset&quot; takes a drive or a disc image, and --save</source>
        <translation>„discwell offset“ erwartet ein Laufwerk oder ein Abbild sowie --save</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;</source>
        <translation>Unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Name the source to rip: a drive, a disc image or a CD folder</source>
        <translation>Nennen Sie die Quelle zum Auslesen: ein Laufwerk, ein Abbild oder einen CD-Ordner</translation>
    </message>
    <message>
        <source>Name one source to rip, not %1</source>
        <translation>Nennen Sie eine Quelle zum Auslesen, nicht %1</translation>
    </message>
    <message>
        <source>The option --output needs a folder</source>
        <translation>Die Option --output braucht einen Ordner</translation>
    </message>
    <message>
        <source>The option --style needs a name style such as &quot;%1&quot;</source>
        <translation>Die Option --style braucht ein Namensschema wie „%1“</translation>
    </message>
    <message>
        <source>Use --preset or --expert, not both</source>
        <translation>Verwenden Sie --preset oder --expert, nicht beides</translation>
    </message>
    <message>
        <source>There is no preset &quot;%1&quot;: use standard, extreme, insane, abr192 or cbr128</source>
        <translation>Es gibt keine Voreinstellung „%1“: Verwenden Sie standard, extreme, insane, abr192 oder cbr128</translation>
    </message>
    <message>
        <source>The option --expert needs lame&apos;s options, such as &quot;-V 2&quot;</source>
        <translation>Die Option --expert braucht Optionen für lame, etwa „-V 2“</translation>
    </message>
    <message>
        <source>The option --jobs takes a number from 1 to 64, not &quot;%1&quot;</source>
        <translation>Die Option --jobs erwartet eine Zahl von 1 bis 64, nicht „%1“</translation>
    </message>
    <message>
        <source>The option --server needs a freedb server</source>
        <translation>Die Option --server braucht einen freedb-Server</translation>
    </message>
    <message>
        <source>The option --source takes musicbrainz, freedb or both, not &quot;%1&quot;</source>
        <translation>Die Option --source erwartet musicbrainz, freedb oder both, nicht „%1“</translation>
    </message>
    <message>
        <source>Use --pick or --first, not both</source>
        <translation>Verwenden Sie --pick oder --first, nicht beides</translation>
    </message>
    <message>
        <source>The option --pick takes the number of a match (1 for the first), not &quot;%1&quot;</source>
        <translation>Die Option --pick erwartet die Nummer eines Treffers (1 für den ersten), nicht „%1“</translation>
    </message>
    <message>
        <source>The option --format: Name a format: mp3, flac, opus or image, or several such as &quot;flac,opus&quot;</source>
        <translation>Die Option --format: Nennen Sie ein Format: mp3, flac, opus oder image, oder mehrere wie „flac,opus“</translation>
    </message>
    <message>
        <source>The option --format: There is no format &quot;%1&quot;: use mp3, flac, opus or image</source>
        <translation>Die Option --format: Es gibt kein Format „%1“: Verwenden Sie mp3, flac, opus oder image</translation>
    </message>
    <message>
        <source>The option --flac-level takes a number from 0 to 8, not &quot;%1&quot;</source>
        <translation>Die Option --flac-level erwartet eine Zahl von 0 bis 8, nicht „%1“</translation>
    </message>
    <message>
        <source>The option --opus-bitrate takes kbit/s from %1 to %2, not &quot;%3&quot;</source>
        <translation>Die Option --opus-bitrate erwartet kbit/s von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>The option --cover takes none, embedded, file or both, not &quot;%1&quot;</source>
        <translation>Die Option --cover erwartet none, embedded, file oder both, nicht „%1“</translation>
    </message>
    <message>
        <source>The option --hidden-track takes track, merge or none, not &quot;%1&quot;</source>
        <translation>Die Option --hidden-track erwartet track, merge oder none, nicht „%1“</translation>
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
        <translation>Aufruf: discwell rip [OPTIONEN] QUELLE

Macht aus QUELLE MP3-Dateien mit lame, wie es das Fenster tut: ein Laufwerk
(/dev/sr0), ein CD-Abbild (.cue, .toc, .nrg) oder ein CD-Ordner mit Stücken. Die
Titel der CD werden bei MusicBrainz und freedb nachgeschlagen; im Fenster für
dieselbe CD bearbeitete Titel werden verwendet.

Optionen:
  -o, --output ORDNER    den Ordner des Albums in ORDNER anlegen (discwell rip -o ~/Musik /dev/sr0)
      --style SCHEMA     die Dateien nach SCHEMA benennen: %d Nummer, %t Titel, %a Künstler,
                         %l Album (discwell rip --style &quot;%a - %d - %t.mp3&quot; disc.cue)
      --preset NAME      MP3: standard, extreme, insane, abr192 oder cbr128
                         (discwell rip --preset extreme /dev/sr0)
      --expert OPTIONEN  eigene Optionen für lame statt einer Voreinstellung
                         (discwell rip --expert &quot;-V 0 -q 0&quot; /dev/sr0)
      --format LISTE     mp3, flac, opus oder image, oder mehrere: jedes in einen eigenen
                         Albumordner; image ist die ganze CD als eine FLAC-Datei mit ihrer
                         Cue-Datei, aus der die CD wieder gebrannt werden kann
                         (discwell rip --format flac,opus /dev/sr0)
      --flac-level N     Kompression von FLAC, 0 (am schnellsten) bis 8 (am kleinsten);
                         standardmäßig 5
      --opus-bitrate N   Bitrate von Opus in kbit/s, 6 bis 256; standardmäßig 160
      --gapless          ein lückenloser MP3-Durchlauf über alle Stücke (FLAC und Opus
                         sind Stück für Stück lückenlos)
      --no-tags          keine Tags schreiben
      --no-replaygain    die Pegel von Stück und Album nicht in die Tags schreiben
      --cover MODUS      das Titelbild des Albums aus dem Cover Art Archive: none,
                         embedded (in den Tags), file (cover.jpg) oder both
      --hidden-track WAS
                         Audio, das eine CD vor Stück 1 versteckt: track (ein eigenes
                         Stück 0; die Vorgabe), merge (am Anfang von Stück 1) oder none
  -j, --jobs N           N Stücke gleichzeitig kodieren (discwell rip -j 4 /dev/sr0)
      --server SERVER    der freedb-Server: Rechner[:Port] oder eine http(s)-Adresse
                         (discwell rip --server http://gnudb.gnudb.org/~cddb/cddb.cgi disc.cue)
      --source WO        Titel bei musicbrainz, freedb oder both nachschlagen
                         (discwell rip --source freedb /dev/sr0)
      --pick N           bei mehreren Treffern den N-ten verwenden
                         (discwell rip --pick 2 /dev/sr0)
      --first            bei mehreren Treffern den ersten verwenden
  -h, --help             diesen Text anzeigen

Werden mehrere Treffer gefunden und ist weder --pick noch --first angegeben, wird im
Terminal eine nummerierte Liste angeboten; sonst hält der Auftrag an und listet die
Treffer auf. SIGINT (Strg+C) oder SIGTERM hält den Auftrag an; was nicht fertig
wurde, wird nicht behalten.

Rückgabewert: 0, wenn jedes Stück kodiert wurde, 1, wenn der Auftrag fehlschlug oder
angehalten wurde, 2 bei falschem Aufruf.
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
        <translation>Aufruf: discwell                      das Fenster öffnen
        discwell rip [OPTIONEN] QUELLE
        discwell drives
        discwell verify-log DATEI
        discwell offset [LAUFWERK] [--save]
        discwell --version | --help [rip]

Discwell macht aus einer Audio-CD MP3-Dateien. Ohne Befehl öffnet es sein Fenster.

Befehle:
  rip      ein Laufwerk, ein CD-Abbild oder einen CD-Ordner auslesen (discwell rip /dev/sr0)
  drives   die Laufwerke auflisten, in denen eine Audio-CD liegt
  verify-log DATEI
           prüfen, ob das Protokoll eines Auslesens so ist, wie Discwell es schrieb
           (seine letzte Zeile enthält die SHA-256-Prüfsumme der Zeilen darüber)
  verify-image DATEI.cue
           prüfen, ob ein CD-Abbild (--format image) die CD so enthält, wie sie
           gelesen wurde: die AccurateRip- und CTDB-Prüfsummen seiner Stücke gegen
           sein Protokoll
  offset [LAUFWERK] [--save]
           den Leseversatz des Laufwerks mit einer CD finden, die AccurateRip kennt
           (das erste Laufwerk mit einer Audio-CD, wenn keines genannt ist); --save
           speichert ihn in den Einstellungen, wo jedes Auslesen ihn verwendet

Optionen:
  -V, --version   die Version ausgeben
  -h, --help      diesen Text anzeigen; „discwell --help rip“ zeigt die Optionen von rip

Die Befehlszeile liest die Einstellungen des Fensters
(~/.config/Discwell/com.Quarnel.Discwell.plist); Optionen ändern sie nur für diesen
einen Lauf.
</translation>
    </message>
    <message numerus="yes">
        <source>(%n track(s))</source>
        <translation>
            <numerusform>(%n Stück)</numerusform>
            <numerusform>(%n Stücke)</numerusform>
        </translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lese %1</translation>
    </message>
    <message>
        <source>encoding %1</source>
        <translation>kodiere %1</translation>
    </message>
    <message numerus="yes">
        <source>encoding %1 and %n more</source>
        <translation>
            <numerusform>kodiere %1 und %n weiteres</numerusform>
            <numerusform>kodiere %1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>looking up the disc</source>
        <translation>schlage die CD nach</translation>
    </message>
    <message>
        <source>reading the disc</source>
        <translation>lese die CD</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation>noch %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>--pick %1: only %n match(es) were found</source>
        <translation>
            <numerusform>--pick %1: Nur %n Treffer wurde gefunden</numerusform>
            <numerusform>--pick %1: Nur %n Treffer wurden gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Several matches were found:</source>
        <translation>Mehrere Treffer wurden gefunden:</translation>
    </message>
    <message>
        <source>Which one? [1-%1, 0 for none]</source>
        <translation>Welcher? [1-%1, 0 für keinen]</translation>
    </message>
    <message>
        <source>There is no %1 (a drive, a disc image or a CD folder)</source>
        <translation>%1 gibt es nicht (ein Laufwerk, ein CD-Abbild oder ein CD-Ordner)</translation>
    </message>
    <message>
        <source>The file names would collide: %1</source>
        <translation>Die Dateinamen würden kollidieren: %1</translation>
    </message>
    <message>
        <source>%1 The tracks keep their names.</source>
        <translation>%1 Die Stücke behalten ihre Namen.</translation>
    </message>
    <message>
        <source>The encoder failed on %1</source>
        <translation>Der Kodierer ist bei %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation>Stück %1: %2</translation>
    </message>
    <message>
        <source>Several matches were found; choose one with --pick N (or --first):</source>
        <translation>Mehrere Treffer wurden gefunden; wählen Sie einen mit --pick N (oder --first):</translation>
    </message>
    <message>
        <source>There is no rip log with checksums beside “%1”, so the image cannot be checked.</source>
        <translation>Neben „%1“ liegt kein Protokoll mit Prüfsummen, daher kann das Abbild nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The log beside “%1” was changed after Discwell wrote it, so it proves nothing.</source>
        <translation>Das Protokoll neben „%1“ wurde geändert, nachdem Discwell es schrieb, daher beweist es nichts.</translation>
    </message>
    <message>
        <source>not logged</source>
        <translation>nicht protokolliert</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>DIFFERENT</source>
        <translation>ABWEICHEND</translation>
    </message>
    <message>
        <source>Track %1: AccurateRip %2, CTDB %3</source>
        <translation>Stück %1: AccurateRip %2, CTDB %3</translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds the disc as it was read: all %n track(s) have the checksums of its log.</source>
        <translation>
            <numerusform>„%1“ enthält die CD, wie sie gelesen wurde: Das Stück hat die Prüfsummen seines Protokolls.</numerusform>
            <numerusform>„%1“ enthält die CD, wie sie gelesen wurde: Alle %n Stücke haben die Prüfsummen seines Protokolls.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” differs from the disc as it was read: %2 of %n track(s) do not have the checksums of its log.</source>
        <translation>
            <numerusform>„%1“ weicht von der CD ab, wie sie gelesen wurde: %2 von %n Stück hat nicht die Prüfsummen seines Protokolls.</numerusform>
            <numerusform>„%1“ weicht von der CD ab, wie sie gelesen wurde: %2 von %n Stücken haben nicht die Prüfsummen seines Protokolls.</numerusform>
        </translation>
    </message>
    <message>
        <source>No drive holds an audio CD. Put in a disc many people own, then try again.</source>
        <translation>In keinem Laufwerk liegt eine Audio-CD. Legen Sie eine CD ein, die viele Leute besitzen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>reading %1 and asking AccurateRip…</source>
        <translation>lese %1 und frage AccurateRip …</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>Die Suche wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>The read offset of %1 is %2 samples (track(s) %3 match AccurateRip with it).</source>
        <translation>
            <numerusform>Der Leseversatz von %1 beträgt %2 Samples (Stück %3 stimmt damit mit AccurateRip überein).</numerusform>
            <numerusform>Der Leseversatz von %1 beträgt %2 Samples (die Stücke %3 stimmen damit mit AccurateRip überein).</numerusform>
        </translation>
    </message>
    <message>
        <source>the settings could not be saved in “%1”.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved in Discwell&apos;s settings.</source>
        <translation>In den Einstellungen von Discwell gespeichert.</translation>
    </message>
    <message>
        <source>No drive holds an audio CD.</source>
        <translation>In keinem Laufwerk liegt eine Audio-CD.</translation>
    </message>
    <message>
        <source>the log “%1” cannot be read.</source>
        <translation>Das Protokoll „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The log is as Discwell wrote it.</source>
        <translation>Das Protokoll ist so, wie Discwell es schrieb.</translation>
    </message>
    <message>
        <source>The log was changed after Discwell wrote it: its checksum does not match.</source>
        <translation>Das Protokoll wurde geändert, nachdem Discwell es schrieb: Seine Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>The log has no checksum line at its end, so it cannot be checked.</source>
        <translation>Das Protokoll hat am Ende keine Prüfsummenzeile, daher kann es nicht geprüft werden.</translation>
    </message>
</context>
<context>
    <name>DriveOffset</name>
    <message>
        <source>The disc has no audio tracks.</source>
        <translation>Die CD hat keine Audiostücke.</translation>
    </message>
    <message>
        <source>AccurateRip does not know this disc; try a disc many people own.</source>
        <translation>AccurateRip kennt diese CD nicht; versuchen Sie es mit einer CD, die viele Leute besitzen.</translation>
    </message>
    <message>
        <source>AccurateRip holds no checksum of this disc&apos;s tracks.</source>
        <translation>AccurateRip hat keine Prüfsumme der Stücke dieser CD.</translation>
    </message>
    <message>
        <source>None of the common read offsets makes the disc&apos;s tracks match AccurateRip&apos;s; the disc may be scratched, or another pressing.</source>
        <translation>Keiner der üblichen Leseversätze bringt die Stücke der CD in Übereinstimmung mit AccurateRip; die CD ist vielleicht zerkratzt oder eine andere Pressung.</translation>
    </message>
</context>
<context>
    <name>Freedb</name>
    <message>
        <source>The freedb server said the handshake had already been made.</source>
        <translation>Der freedb-Server sagt, die Anmeldung sei bereits erfolgt.</translation>
    </message>
    <message>
        <source>The freedb server refused the handshake.</source>
        <translation>Der freedb-Server hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The freedb server did not understand the request.</source>
        <translation>Der freedb-Server hat die Anfrage nicht verstanden.</translation>
    </message>
    <message>
        <source>The freedb server reported an error without saying which.</source>
        <translation>Der freedb-Server hat einen Fehler gemeldet, ohne zu sagen, welchen.</translation>
    </message>
    <message>
        <source>freedb does not know this disc.</source>
        <translation>freedb kennt diese CD nicht.</translation>
    </message>
    <message>
        <source>freedb&apos;s entry for this disc is damaged and cannot be read.</source>
        <translation>Der freedb-Eintrag dieser CD ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The freedb server asked for a handshake first.</source>
        <translation>Der freedb-Server hat zuerst eine Anmeldung verlangt.</translation>
    </message>
    <message>
        <source>freedb lists this disc but could not send its entry.</source>
        <translation>freedb führt diese CD, konnte ihren Eintrag aber nicht schicken.</translation>
    </message>
    <message>
        <source>The freedb server did not answer in time.</source>
        <translation>Der freedb-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The freedb server sent a reply Discwell does not understand.</source>
        <translation>Der freedb-Server hat eine Antwort geschickt, die Discwell nicht versteht.</translation>
    </message>
    <message>
        <source>The freedb server sent more than any entry holds.</source>
        <translation>Der freedb-Server hat mehr geschickt, als ein Eintrag enthält.</translation>
    </message>
    <message>
        <source>No matching album was chosen.</source>
        <translation>Es wurde kein passendes Album gewählt.</translation>
    </message>
    <message>
        <source>%1 The server said: “%2”.</source>
        <translation>%1 Der Server sagte: „%2“.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The server may answer only clients whose user it knows: set your e-mail address in Discwell&apos;s preferences. gnudb also prefers its HTTP address, http://gnudb.gnudb.org/~cddb/cddb.cgi, as the server.</source>
        <translation>Der Server antwortet vielleicht nur Programmen, deren Benutzer er kennt: Geben Sie Ihre E-Mail-Adresse in den Einstellungen von Discwell an. gnudb bevorzugt außerdem seine HTTP-Adresse, http://gnudb.gnudb.org/~cddb/cddb.cgi, als Server.</translation>
    </message>
    <message>
        <source>If only web traffic gets through here, use the server&apos;s HTTP address as the server, such as http://gnudb.gnudb.org/~cddb/cddb.cgi.</source>
        <translation>Wenn hier nur Webverkehr durchkommt, verwenden Sie die HTTP-Adresse des Servers als Server, etwa http://gnudb.gnudb.org/~cddb/cddb.cgi.</translation>
    </message>
    <message>
        <source>The freedb server</source>
        <translation>Der freedb-Server</translation>
    </message>
    <message>
        <source>The freedb server could not look the disc up.</source>
        <translation>Der freedb-Server konnte die CD nicht nachschlagen.</translation>
    </message>
    <message>
        <source>The freedb server could not send the disc&apos;s entry.</source>
        <translation>Der freedb-Server konnte den Eintrag der CD nicht schicken.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The freedb server could not be reached: “%1”. %2</source>
        <translation>Der freedb-Server war nicht erreichbar: „%1“. %2</translation>
    </message>
    <message>
        <source>The freedb server answered with HTTP status %1.</source>
        <translation>Der freedb-Server hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>Check the server&apos;s address in the preferences.</source>
        <translation>Prüfen Sie die Adresse des Servers in den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%1” is no disc image&apos;s cue sheet: %2.</source>
        <translation>„%1“ ist keine Cue-Datei eines CD-Abbilds: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>“%1” is shorter than its cue sheet says.</source>
        <translation>„%1“ ist kürzer, als seine Cue-Datei sagt.</translation>
    </message>
</context>
<context>
    <name>Loudness</name>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is too short to be audio</source>
        <translation>sie ist zu kurz für Audio</translation>
    </message>
    <message>
        <source>it is neither AIFF nor WAV</source>
        <translation>sie ist weder AIFF noch WAV</translation>
    </message>
    <message>
        <source>its samples are not plain PCM</source>
        <translation>ihre Samples sind kein reines PCM</translation>
    </message>
    <message>
        <source>its format or its samples are missing</source>
        <translation>ihr Format oder ihre Samples fehlen</translation>
    </message>
    <message>
        <source>it is not 16-bit audio of 1 to 8 channels</source>
        <translation>sie ist kein 16-Bit-Audio mit 1 bis 8 Kanälen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>sie konnte nicht bis zum Ende gelesen werden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Audio CD</source>
        <translation>Audio-CD</translation>
    </message>
    <message>
        <source>Choose a CD drive, a disc image or a folder of tracks, or drop one here</source>
        <translation>Wählen Sie ein CD-Laufwerk, ein CD-Abbild oder einen Ordner mit Stücken, oder legen Sie eines hier ab</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File names:</source>
        <translation>Dateinamen:</translation>
    </message>
    <message>
        <source>%d track number, %t title, %a artist, %l album</source>
        <translation>%d Stücknummer, %t Titel, %a Künstler, %l Album</translation>
    </message>
    <message>
        <source>%d - %t.mp3</source>
        <translation>%d - %t.mp3</translation>
    </message>
    <message>
        <source>Spaces in file names become underscores</source>
        <translation>Leerzeichen in Dateinamen werden zu Unterstrichen</translation>
    </message>
    <message>
        <source>An artist folder with the album folders inside</source>
        <translation>Ein Künstlerordner mit den Albumordnern darin</translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation>Formate:</translation>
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
        <translation>CD-Abbild</translation>
    </message>
    <message>
        <source>The whole disc as one FLAC file with its cue sheet, from which the disc can be burned again</source>
        <translation>Die ganze CD als eine FLAC-Datei mit ihrer Cue-Datei, aus der die CD wieder gebrannt werden kann</translation>
    </message>
    <message>
        <source>FLAC compression:</source>
        <translation>FLAC-Kompression:</translation>
    </message>
    <message>
        <source>0 is fastest, 8 makes the smallest files; every level is lossless</source>
        <translation>0 ist am schnellsten, 8 ergibt die kleinsten Dateien; jede Stufe ist verlustfrei</translation>
    </message>
    <message>
        <source>Opus bit rate:</source>
        <translation>Opus-Bitrate:</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>128 to 160 kbit/s is transparent for most music</source>
        <translation>128 bis 160 kbit/s sind für die meiste Musik transparent</translation>
    </message>
    <message>
        <source>MP3 quality</source>
        <translation>MP3-Qualität</translation>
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
        <translation>Experte</translation>
    </message>
    <message>
        <source>-V 2 -q 0</source>
        <translation>-V 2 -q 0</translation>
    </message>
    <message>
        <source>Faster presets</source>
        <translation>Schnellere Voreinstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Add tags</source>
        <translation>Tags hinzufügen</translation>
    </message>
    <message>
        <source>A cue sheet and a log beside the files</source>
        <translation>Eine Cue-Datei und ein Protokoll neben den Dateien</translation>
    </message>
    <message>
        <source>The disc&apos;s tracks and indexes, and how each track was read and verified; the log ends with a checksum that shows any later edit</source>
        <translation>Die Stücke und Indizes der CD und wie jedes Stück gelesen und geprüft wurde; das Protokoll endet mit einer Prüfsumme, die jede spätere Änderung zeigt</translation>
    </message>
    <message>
        <source>Undo pre-emphasis (50/15 µs) before encoding</source>
        <translation>Pre-Emphasis (50/15 µs) vor dem Kodieren rückgängig machen</translation>
    </message>
    <message>
        <source>Some early CDs were recorded with their treble raised; players are meant to lower it again. With this on, such tracks are encoded with it lowered; otherwise they keep the disc&apos;s audio and are tagged PREEMPHASIS=1.</source>
        <translation>Einige frühe CDs wurden mit angehobenen Höhen aufgenommen; Abspielgeräte sollen sie wieder absenken. Ist dies eingeschaltet, werden solche Stücke abgesenkt kodiert; sonst behalten sie das Audio der CD und erhalten den Tag PREEMPHASIS=1.</translation>
    </message>
    <message>
        <source>A playlist (.m3u8) beside each album&apos;s files</source>
        <translation>Eine Wiedergabeliste (.m3u8) neben den Dateien jedes Albums</translation>
    </message>
    <message>
        <source>The album&apos;s files in track order, with their lengths and titles, for players that open a playlist</source>
        <translation>Die Dateien des Albums in der Reihenfolge der Stücke, mit Längen und Titeln, für Player, die eine Wiedergabeliste öffnen</translation>
    </message>
    <message>
        <source>ReplayGain (track and album gains in the tags)</source>
        <translation>ReplayGain (Pegel von Stück und Album in den Tags)</translation>
    </message>
    <message>
        <source>Cover art:</source>
        <translation>Titelbild:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>In the files</source>
        <translation>In den Dateien</translation>
    </message>
    <message>
        <source>As cover.jpg</source>
        <translation>Als cover.jpg</translation>
    </message>
    <message>
        <source>In the files and as cover.jpg</source>
        <translation>In den Dateien und als cover.jpg</translation>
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
        <translation>Mit AccurateRip und CTDB prüfen</translation>
    </message>
    <message>
        <source>Each track&apos;s checksums are held against those of other people&apos;s rips of the disc, in AccurateRip and the CUETools database</source>
        <translation>Die Prüfsummen jedes Stücks werden mit denen anderer Leute verglichen, die die CD ausgelesen haben, in AccurateRip und der CUETools-Datenbank</translation>
    </message>
    <message>
        <source>Read offset:</source>
        <translation>Leseversatz:</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> Samples</translation>
    </message>
    <message>
        <source>Your drive&apos;s read offset (a property of its model, such as +6 or +667); disc images need none</source>
        <translation>Der Leseversatz Ihres Laufwerks (eine Eigenschaft seines Modells, etwa +6 oder +667); CD-Abbilder brauchen keinen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Finden …</translation>
    </message>
    <message>
        <source>Finds the offset from the disc in the drive, when AccurateRip knows it</source>
        <translation>Findet den Versatz mit der CD im Laufwerk, wenn AccurateRip sie kennt</translation>
    </message>
    <message>
        <source>Read each track twice</source>
        <translation>Jedes Stück zweimal lesen</translation>
    </message>
    <message>
        <source>Each track is read again and the two readings compared; a track whose readings differ is read until two agree</source>
        <translation>Jedes Stück wird erneut gelesen und beide Lesungen werden verglichen; ein Stück, dessen Lesungen abweichen, wird gelesen, bis zwei übereinstimmen</translation>
    </message>
    <message>
        <source>Audio hidden before track 1:</source>
        <translation>Vor Stück 1 verstecktes Audio:</translation>
    </message>
    <message>
        <source>Some discs hide a song before track 1, found by rewinding from its start</source>
        <translation>Manche CDs verstecken ein Lied vor Stück 1, das man findet, wenn man von dessen Anfang zurückspult</translation>
    </message>
    <message>
        <source>A track of its own (track 0)</source>
        <translation>Ein eigenes Stück (Stück 0)</translation>
    </message>
    <message>
        <source>At the start of track 1</source>
        <translation>Am Anfang von Stück 1</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Weggelassen</translation>
    </message>
    <message>
        <source>Gapless MP3 (one encoder run for all tracks)</source>
        <translation>Lückenloses MP3 (ein Kodierdurchlauf für alle Stücke)</translation>
    </message>
    <message>
        <source>Edit track information first</source>
        <translation>Zuerst die Stückinformationen bearbeiten</translation>
    </message>
    <message>
        <source>Play a sound when finished</source>
        <translation>Nach dem Ende einen Ton abspielen</translation>
    </message>
    <message>
        <source>freedb server:</source>
        <translation>freedb-Server:</translation>
    </message>
    <message>
        <source>A CDDB server: host, host:port, or the address of its CDDB script (http://…/~cddb/cddb.cgi)</source>
        <translation>Ein CDDB-Server: Rechner, Rechner:Port oder die Adresse seines CDDB-Skripts (http://…/~cddb/cddb.cgi)</translation>
    </message>
    <message>
        <source>Look up titles in:</source>
        <translation>Titel nachschlagen in:</translation>
    </message>
    <message>
        <source>MusicBrainz, then freedb</source>
        <translation>MusicBrainz, dann freedb</translation>
    </message>
    <message>
        <source>freedb only</source>
        <translation>Nur freedb</translation>
    </message>
    <message>
        <source>MusicBrainz only</source>
        <translation>Nur MusicBrainz</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation>sie@example.org</translation>
    </message>
    <message>
        <source>freedb servers and MusicBrainz ask who is asking; gnudb may refuse clients it does not know</source>
        <translation>freedb-Server und MusicBrainz fragen, wer anfragt; gnudb kann Programme ablehnen, die es nicht kennt</translation>
    </message>
    <message>
        <source>Tracks encoded at once:</source>
        <translation>Gleichzeitig kodierte Stücke:</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Alle Kerne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>MusicBrainz sent a reply that is not JSON.</source>
        <translation>MusicBrainz hat eine Antwort geschickt, die kein JSON ist.</translation>
    </message>
    <message>
        <source>The disc&apos;s table of contents cannot be described to MusicBrainz.</source>
        <translation>Das Inhaltsverzeichnis der CD lässt sich MusicBrainz nicht beschreiben.</translation>
    </message>
    <message>
        <source>MusicBrainz answered with HTTP status %1: “%2”. Try again later.</source>
        <translation>MusicBrainz hat mit dem HTTP-Status %1 geantwortet: „%2“. Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>OutputFolders</name>
    <message>
        <source>The folder “%1” could not be created: %2.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Every name for the folder “%1” is taken.</source>
        <translation>Jeder Name für den Ordner „%1“ ist vergeben.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some settings could not be read from %1, and no copy of the old file could be kept. Defaults take the place of what was lost.</source>
        <translation>Einige Einstellungen konnten nicht aus %1 gelesen werden, und es konnte keine Kopie der alten Datei aufbewahrt werden. Standardwerte treten an die Stelle des Verlorenen.</translation>
    </message>
    <message>
        <source>Some settings could not be read; a copy of the old file was kept at %1.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden; eine Kopie der alten Datei liegt unter %1.</translation>
    </message>
    <message>
        <source>Could Not Open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
</context>
<context>
    <name>RipJob</name>
    <message>
        <source>The file-name style “%1” gives every track the same name, so each would replace the one before. Put %2 (the track number) or %3 (the title) in it.</source>
        <translation>Das Dateinamensschema „%1“ gibt jedem Stück denselben Namen, sodass jedes das vorherige ersetzen würde. Fügen Sie %2 (die Stücknummer) oder %3 (den Titel) ein.</translation>
    </message>
    <message>
        <source>The file-name style “%1” does not end in “.mp3” (or “.flac”, “.opus”), so players would not know the files.</source>
        <translation>Das Dateinamensschema „%1“ endet nicht auf „.mp3“ (oder „.flac“, „.opus“), sodass Player die Dateien nicht erkennen würden.</translation>
    </message>
</context>
<context>
    <name>RipWords</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The disc could not be read: %1 Check that it is an audio CD.</source>
        <translation>Die CD konnte nicht gelesen werden: %1 Prüfen Sie, ob es eine Audio-CD ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) in “%1”</source>
        <translation>
            <numerusform>%n Stück in „%1“</numerusform>
            <numerusform>%n Stücke in „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Fertig: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %n track(s) in “%1”.</source>
        <translation>
            <numerusform>Fertig: %n Stück in „%1“.</numerusform>
            <numerusform>Fertig: %n Stücke in „%1“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished, nothing half-written kept.</source>
        <translation>
            <numerusform>Angehalten: %1 von %n Stück fertig, nichts Halbfertiges behalten.</numerusform>
            <numerusform>Angehalten: %1 von %n Stücken fertig, nichts Halbfertiges behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished in %2, nothing half-written kept.</source>
        <translation>
            <numerusform>Angehalten: %1 von %n Stück fertig als %2, nichts Halbfertiges behalten.</numerusform>
            <numerusform>Angehalten: %1 von %n Stücken fertig als %2, nichts Halbfertiges behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped while reading the disc; nothing was made.</source>
        <translation>Beim Lesen der CD angehalten; nichts wurde erstellt.</translation>
    </message>
    <message>
        <source>Stopped while looking up the disc; nothing was made.</source>
        <translation>Beim Nachschlagen der CD angehalten; nichts wurde erstellt.</translation>
    </message>
    <message>
        <source>Stopped before encoding; nothing was made.</source>
        <translation>Vor dem Kodieren angehalten; nichts wurde erstellt.</translation>
    </message>
    <message>
        <source>Choose a CD drive, a disc image or a folder of tracks first.</source>
        <translation>Wählen Sie zuerst ein CD-Laufwerk, ein CD-Abbild oder einen Ordner mit Stücken.</translation>
    </message>
    <message>
        <source>The file names would collide: %1</source>
        <translation>Die Dateinamen würden kollidieren: %1</translation>
    </message>
    <message>
        <source>There is no track to rip in “%1”. Check that the disc is in the drive, or choose another folder.</source>
        <translation>In „%1“ gibt es kein Stück zum Auslesen. Prüfen Sie, ob die CD im Laufwerk liegt, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The job could not start: %1</source>
        <translation>Der Auftrag konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>The encoder “%1” could not be started. Reinstall Discwell, or check that lame is installed.</source>
        <translation>Der Kodierer „%1“ konnte nicht gestartet werden. Installieren Sie Discwell neu, oder prüfen Sie, ob lame installiert ist.</translation>
    </message>
    <message>
        <source>The %1 encoder “%2” could not be started. Install it with “sudo apt install %3”.</source>
        <translation>Der %1-Kodierer „%2“ konnte nicht gestartet werden. Installieren Sie ihn mit „sudo apt install %3“.</translation>
    </message>
    <message numerus="yes">
        <source>The encoder failed on %n track(s); the others are kept.</source>
        <translation>
            <numerusform>Der Kodierer ist bei %n Stück fehlgeschlagen; die anderen bleiben erhalten.</numerusform>
            <numerusform>Der Kodierer ist bei %n Stücken fehlgeschlagen; die anderen bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disc could not be read to its end; the tracks read are kept.</source>
        <translation>Die CD konnte nicht bis zu ihrem Ende gelesen werden; die gelesenen Stücke bleiben erhalten.</translation>
    </message>
    <message>
        <source>A disc image holds the whole disc: choose every track of a disc (or image) to make one.</source>
        <translation>Ein CD-Abbild enthält die ganze CD: Wählen Sie alle Stücke einer CD (oder eines Abbilds), um eines zu erstellen.</translation>
    </message>
    <message>
        <source>The disc image could not be written: %1. The other formats&apos; files are kept.</source>
        <translation>Das CD-Abbild konnte nicht geschrieben werden: %1. Die Dateien der anderen Formate bleiben erhalten.</translation>
    </message>
    <message>
        <source>The disc image could not be written: %1.</source>
        <translation>Das CD-Abbild konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The titles are the disc&apos;s own (CD-Text): no service knows the disc.</source>
        <translation>Die Titel sind die eigenen der CD (CD-Text): Kein Dienst kennt die CD.</translation>
    </message>
    <message>
        <source>The titles are the disc&apos;s own (CD-Text): %1</source>
        <translation>Die Titel sind die eigenen der CD (CD-Text): %1</translation>
    </message>
    <message>
        <source>MusicBrainz does not know this disc; you can add it at %1</source>
        <translation>MusicBrainz kennt diese CD nicht; Sie können sie unter %1 hinzufügen</translation>
    </message>
    <message>
        <source>No cover art: %1</source>
        <translation>Kein Titelbild: %1</translation>
    </message>
    <message numerus="yes">
        <source>Some tags were not written: %1 (and %n more).</source>
        <translation>
            <numerusform>Einige Tags wurden nicht geschrieben: %1 (und %n weitere).</numerusform>
            <numerusform>Einige Tags wurden nicht geschrieben: %1 (und %n weitere).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some tags were not written: %1.</source>
        <translation>Einige Tags wurden nicht geschrieben: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Track %1 read differently each of %n time(s): it may hold errors.</source>
        <translation>
            <numerusform>Stück %1 wurde bei jeder der %n Lesungen anders gelesen: Es kann Fehler enthalten.</numerusform>
            <numerusform>Stück %1 wurde bei jeder der %n Lesungen anders gelesen: Es kann Fehler enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disc is not in AccurateRip: the rip could not be verified.</source>
        <translation>Die CD ist nicht in AccurateRip: Das Auslesen konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The rip could not be verified: %1</source>
        <translation>Das Auslesen konnte nicht geprüft werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: all %n track(s) are accurate.</source>
        <translation>
            <numerusform>AccurateRip: Das Stück ist fehlerfrei.</numerusform>
            <numerusform>AccurateRip: Alle %n Stücke sind fehlerfrei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: %1 of %n track(s) not accurate.</source>
        <translation>
            <numerusform>AccurateRip: %1 von %n Stück nicht fehlerfrei.</numerusform>
            <numerusform>AccurateRip: %1 von %n Stücken nicht fehlerfrei.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disc is in neither AccurateRip nor the CUETools database: the rip could not be verified.</source>
        <translation>Die CD ist weder in AccurateRip noch in der CUETools-Datenbank: Das Auslesen konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The CUETools database could not be asked: %1</source>
        <translation>Die CUETools-Datenbank konnte nicht gefragt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>CTDB: all %n track(s) are accurate.</source>
        <translation>
            <numerusform>CTDB: Das Stück ist fehlerfrei.</numerusform>
            <numerusform>CTDB: Alle %n Stücke sind fehlerfrei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>CTDB: %1 of %n track(s) not accurate.</source>
        <translation>
            <numerusform>CTDB: %1 von %n Stück nicht fehlerfrei.</numerusform>
            <numerusform>CTDB: %1 von %n Stücken nicht fehlerfrei.</numerusform>
        </translation>
    </message>
    <message>
        <source>CTDB %1</source>
        <translation>CTDB %1</translation>
    </message>
    <message>
        <source>CTDB %1 at offset %2</source>
        <translation>CTDB %1 bei Versatz %2</translation>
    </message>
    <message>
        <source>Accurate (AccurateRip %1, %2)</source>
        <translation>Fehlerfrei (AccurateRip %1, %2)</translation>
    </message>
    <message>
        <source>Accurate (%1)</source>
        <translation>Fehlerfrei (%1)</translation>
    </message>
    <message>
        <source>Accurate (AccurateRip %1)</source>
        <translation>Fehlerfrei (AccurateRip %1)</translation>
    </message>
    <message>
        <source>Accurate (confidence %1)</source>
        <translation>Fehlerfrei (Konfidenz %1)</translation>
    </message>
    <message>
        <source>Not accurate</source>
        <translation>Nicht fehlerfrei</translation>
    </message>
    <message>
        <source>Not in AccurateRip</source>
        <translation>Nicht in AccurateRip</translation>
    </message>
    <message>
        <source>Disc in neither database</source>
        <translation>CD in keiner Datenbank</translation>
    </message>
    <message>
        <source>Disc not in AccurateRip</source>
        <translation>CD nicht in AccurateRip</translation>
    </message>
    <message>
        <source>AccurateRip could not be read</source>
        <translation>AccurateRip nicht lesbar</translation>
    </message>
    <message>
        <source>Not checked: the track could not be read</source>
        <translation>Nicht geprüft: Das Stück konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>“%1” is not a %2 file that can be read</source>
        <translation>„%1“ ist keine lesbare %2-Datei</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>„%1“ konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the cover could not be saved as “%1”</source>
        <translation>Das Titelbild konnte nicht als „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>the cue sheet could not be written as “%1”</source>
        <translation>Die Cue-Datei konnte nicht als „%1“ geschrieben werden</translation>
    </message>
    <message>
        <source>the log could not be written as “%1”</source>
        <translation>Das Protokoll konnte nicht als „%1“ geschrieben werden</translation>
    </message>
    <message>
        <source>the playlist could not be written as “%1”</source>
        <translation>Die Wiedergabeliste konnte nicht als „%1“ geschrieben werden</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ServiceReach</name>
    <message>
        <source>the connection failed</source>
        <translation>die Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>its server&apos;s name is not known (is this computer online?)</source>
        <translation>der Name seines Servers ist unbekannt (ist dieser Rechner online?)</translation>
    </message>
    <message>
        <source>nothing answers at its address</source>
        <translation>unter seiner Adresse antwortet nichts</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>er hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the network does not reach it (is this computer online?)</source>
        <translation>das Netz erreicht ihn nicht (ist dieser Rechner online?)</translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation>die Verbindung ist abgebrochen</translation>
    </message>
    <message>
        <source>a secure connection to it could not be made</source>
        <translation>es konnte keine sichere Verbindung zu ihm hergestellt werden</translation>
    </message>
    <message>
        <source>its certificate is not trusted</source>
        <translation>seinem Zertifikat wird nicht vertraut</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2 (“%3”)</source>
        <translation>%1 war nicht erreichbar: %2 („%3“)</translation>
    </message>
    <message>
        <source>its address in Preferences is not an http or https address</source>
        <translation>seine Adresse in den Einstellungen ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>it sent far more than was asked for</source>
        <translation>er hat weit mehr geschickt als angefragt</translation>
    </message>
    <message>
        <source>the connection broke while it answered</source>
        <translation>die Verbindung ist während seiner Antwort abgebrochen</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2.</source>
        <translation>%1 war nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2 (“%3”).</source>
        <translation>%1 war nicht erreichbar: %2 („%3“).</translation>
    </message>
</context>
<context>
    <name>platform::AboutPanel</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer: Sie dürfen sie unter deren Bedingungen weitergeben und verändern. Sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Built with %1, each under its own free licence.</source>
        <translation>Erstellt mit %1, jeweils unter eigener freier Lizenz.</translation>
    </message>
</context>
<context>
    <name>ripper::AlbumPanel</name>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Unknown Album</source>
        <translation>Unbekanntes Album</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Unknown Artist</source>
        <translation>Unbekannter Künstler</translation>
    </message>
    <message>
        <source>Album artist:</source>
        <translation>Album-Künstler:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Disc:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>The disc&apos;s number in a set of several discs</source>
        <translation>Die Nummer der CD in einem Satz aus mehreren CDs</translation>
    </message>
    <message>
        <source>How many discs the set has</source>
        <translation>Wie viele CDs der Satz hat</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Disc %1 of %2: %3</source>
        <translation>CD %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>ripper::AppController</name>
    <message>
        <source>Not a cover</source>
        <translation>Kein Titelbild</translation>
    </message>
    <message>
        <source>The cover cannot be changed while a job runs.</source>
        <translation>Das Titelbild kann nicht geändert werden, während ein Auftrag läuft.</translation>
    </message>
    <message>
        <source>“%1” is not a JPEG, PNG or GIF image.</source>
        <translation>„%1“ ist kein JPEG-, PNG- oder GIF-Bild.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB.</source>
        <translation>„%1“ ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>Reading the disc… %1%</source>
        <translation>CD wird gelesen … %1 %</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Finden …</translation>
    </message>
    <message>
        <source>tracks %1 of the disc match</source>
        <translation>die Stücke %1 der CD stimmen überein</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>track %1 of the disc matches</source>
        <translation>Stück %1 der CD stimmt überein</translation>
    </message>
    <message>
        <source>late</source>
        <translation>zu spät</translation>
    </message>
    <message>
        <source>early</source>
        <translation>zu früh</translation>
    </message>
    <message>
        <source>The image needs no read offset: without one, %1 AccurateRip.</source>
        <translation>Das Abbild braucht keinen Leseversatz: Ohne ihn stimmt %1 mit AccurateRip.</translation>
    </message>
    <message>
        <source>The drive needs no read offset: without one, %1 AccurateRip.</source>
        <translation>Das Laufwerk braucht keinen Leseversatz: Ohne ihn stimmt %1 mit AccurateRip.</translation>
    </message>
    <message>
        <source>The image was read %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.</source>
        <translation>Das Abbild wurde %1 Samples %2 gelesen: Mit diesem Versatz stimmt %3 mit AccurateRip. Jedes Auslesen verwendet ihn jetzt.</translation>
    </message>
    <message>
        <source>The drive reads %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.</source>
        <translation>Das Laufwerk liest %1 Samples %2: Mit diesem Versatz stimmt %3 mit AccurateRip. Jedes Auslesen verwendet ihn jetzt.</translation>
    </message>
    <message>
        <source>The search was cancelled; the offset is as it was.</source>
        <translation>Die Suche wurde abgebrochen; der Versatz bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Go on without titles</source>
        <translation>Ohne Titel fortfahren</translation>
    </message>
    <message>
        <source>Could not read the CD</source>
        <translation>Die CD konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>No titles found: %1 The tracks keep their names.</source>
        <translation>Keine Titel gefunden: %1 Die Stücke behalten ihre Namen.</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>Encoding %1 (%2 of %3)</source>
        <translation>Kodiere %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Discwell Preferences</source>
        <translation>Discwell-Einstellungen</translation>
    </message>
    <message>
        <source>Settings Damaged</source>
        <translation>Einstellungen beschädigt</translation>
    </message>
    <message>
        <source>Put a disc many people own in the drive and choose it as the source, then press Find.</source>
        <translation>Legen Sie eine CD ins Laufwerk, die viele Leute besitzen, wählen Sie sie als Quelle und klicken Sie dann auf „Finden“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Asking AccurateRip about the disc…</source>
        <translation>AccurateRip wird zur CD befragt …</translation>
    </message>
    <message>
        <source>No track is checked</source>
        <translation>Kein Stück ist ausgewählt</translation>
    </message>
    <message>
        <source>Check the tracks to rip in the list.</source>
        <translation>Wählen Sie die auszulesenden Stücke in der Liste aus.</translation>
    </message>
    <message>
        <source>Skipped track %1, the one encoding longest; select a track to skip another.</source>
        <translation>Stück %1 übersprungen, das am längsten kodierte; wählen Sie ein Stück, um ein anderes zu überspringen.</translation>
    </message>
    <message>
        <source>Reading the disc…</source>
        <translation>CD wird gelesen …</translation>
    </message>
    <message>
        <source>Looking up the disc…</source>
        <translation>CD wird nachgeschlagen …</translation>
    </message>
    <message>
        <source>Choose the release that is this disc.</source>
        <translation>Wählen Sie die Veröffentlichung, die diese CD ist.</translation>
    </message>
    <message>
        <source>Check the titles, then press OK.</source>
        <translation>Prüfen Sie die Titel und klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <translation>Speichern in %1</translation>
    </message>
    <message>
        <source>Writing the disc image… %1%</source>
        <translation>CD-Abbild wird geschrieben … %1 %</translation>
    </message>
    <message>
        <source>Writing the gains and the cover…</source>
        <translation>Pegel und Titelbild werden geschrieben …</translation>
    </message>
    <message>
        <source> — about %1 left</source>
        <translation> – noch etwa %1</translation>
    </message>
    <message>
        <source>MusicBrainz does not know this disc; &lt;a href=&quot;%1&quot;&gt;you can add it there&lt;/a&gt;.</source>
        <translation>MusicBrainz kennt diese CD nicht; &lt;a href=&quot;%1&quot;&gt;Sie können sie dort hinzufügen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Some tracks were not encoded</source>
        <translation>Einige Stücke wurden nicht kodiert</translation>
    </message>
    <message>
        <source>The job could not run</source>
        <translation>Der Auftrag konnte nicht laufen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Choose Source...</source>
        <translation>Quelle wählen …</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Discwell Help</source>
        <translation>Discwell-Hilfe</translation>
    </message>
    <message>
        <source>About Discwell</source>
        <translation>Über Discwell</translation>
    </message>
    <message>
        <source>Turns audio CDs into MP3, FLAC and Opus files, with titles from MusicBrainz and freedb.</source>
        <translation>Macht aus Audio-CDs MP3-, FLAC- und Opus-Dateien, mit Titeln von MusicBrainz und freedb.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No file manager could open %1.</source>
        <translation>Kein Dateimanager konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>Choose the Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>The folder cannot be written</source>
        <translation>In den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Discwell cannot write into “%1”. Choose a folder you can write to.</source>
        <translation>Discwell kann nicht in „%1“ schreiben. Wählen Sie einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>Choose the Audio CD</source>
        <translation>Audio-CD wählen</translation>
    </message>
    <message>
        <source>Rip from:</source>
        <translation>Auslesen von:</translation>
    </message>
    <message>
        <source>Looking for CD drives…</source>
        <translation>CD-Laufwerke werden gesucht …</translation>
    </message>
    <message>
        <source>Audio CD in %1</source>
        <translation>Audio-CD in %1</translation>
    </message>
    <message>
        <source>No CD drive with an audio CD was found.</source>
        <translation>Es wurde kein CD-Laufwerk mit einer Audio-CD gefunden.</translation>
    </message>
    <message>
        <source>Disc image...</source>
        <translation>CD-Abbild …</translation>
    </message>
    <message>
        <source>CD folder...</source>
        <translation>CD-Ordner …</translation>
    </message>
    <message>
        <source>Track files...</source>
        <translation>Audiodateien …</translation>
    </message>
    <message>
        <source>Choose a Disc Image</source>
        <translation>CD-Abbild wählen</translation>
    </message>
    <message>
        <source>Disc images (*.cue *.toc *.nrg);;All files (*)</source>
        <translation>CD-Abbilder (*.cue *.toc *.nrg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose an Audio CD Folder</source>
        <translation>Audio-CD-Ordner wählen</translation>
    </message>
    <message>
        <source>Choose Tracks</source>
        <translation>Stücke wählen</translation>
    </message>
    <message>
        <source>Audio files (*.aiff *.aif *.wav);;All files (*)</source>
        <translation>Audiodateien (*.aiff *.aif *.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A job is running</source>
        <translation>Ein Auftrag läuft</translation>
    </message>
    <message>
        <source>Stop the job before choosing another CD.</source>
        <translation>Halten Sie den Auftrag an, bevor Sie eine andere CD wählen.</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation>Formate:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Titles and Tags</source>
        <translation>Titel und Tags</translation>
    </message>
    <message>
        <source>Your address is sent only to the freedb server and MusicBrainz, as who asks. Without it they are told nothing about you, but gnudb may refuse clients it cannot reach.</source>
        <translation>Ihre Adresse wird nur an den freedb-Server und an MusicBrainz geschickt, als Angabe, wer fragt. Ohne sie erfahren diese nichts über Sie, aber gnudb kann Programme ablehnen, die es nicht erreichen kann.</translation>
    </message>
    <message>
        <source>Reading and Checking</source>
        <translation>Lesen und Prüfen</translation>
    </message>
    <message numerus="yes">
        <source>Saving to %1 and %n other folder(s)</source>
        <translation>
            <numerusform>Speichern in %1 und %n weiteren Ordner</numerusform>
            <numerusform>Speichern in %1 und %n weiteren Ordnern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ripper::CoverWell</name>
    <message>
        <source>No cover

Drop an image
here</source>
        <translation>Kein Titelbild

Legen Sie ein Bild
hier ab</translation>
    </message>
    <message>
        <source>Album cover</source>
        <translation>Titelbild des Albums</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Bild wählen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Cover</source>
        <translation>Titelbild des Albums wählen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The album&apos;s cover: the Cover Art Archive&apos;s, once the disc is known. Drop an image here, or click to choose one, to use it instead.</source>
        <translation>Das Titelbild des Albums: das des Cover Art Archive, sobald die CD bekannt ist. Legen Sie hier ein Bild ab oder klicken Sie, um eines zu wählen, das stattdessen verwendet wird.</translation>
    </message>
    <message>
        <source>The album&apos;s cover, %1 × %2 pixels. Right-click to remove it or choose another.</source>
        <translation>Das Titelbild des Albums, %1 × %2 Pixel. Rechtsklick, um es zu entfernen oder ein anderes zu wählen.</translation>
    </message>
</context>
<context>
    <name>ripper::FreedbAlbumMatchesController</name>
    <message>
        <source>Which Release Is This Disc?</source>
        <translation>Welche Veröffentlichung ist diese CD?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Stücke</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Cat. No.</source>
        <translation>Katalognr.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>None of These</source>
        <translation>Keine davon</translation>
    </message>
    <message>
        <source>Several releases match this disc. Choose the one you have:</source>
        <translation>Mehrere Veröffentlichungen passen zu dieser CD. Wählen Sie die, die Sie haben:</translation>
    </message>
    <message>
        <source>freedb&apos;s entry in its category “%1”</source>
        <translation>Eintrag von freedb in seiner Kategorie „%1“</translation>
    </message>
</context>
<context>
    <name>ripper::PreferencesForm</name>
    <message>
        <source>Standard — VBR, about 190 kbit/s</source>
        <translation>Standard – VBR, etwa 190 kbit/s</translation>
    </message>
    <message>
        <source>Extreme — VBR, about 245 kbit/s</source>
        <translation>Extrem – VBR, etwa 245 kbit/s</translation>
    </message>
    <message>
        <source>Insane — 320 kbit/s CBR</source>
        <translation>Maximal – 320 kbit/s CBR</translation>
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
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>ripper::TrackInfo</name>
    <message>
        <source>Track Information</source>
        <translation>Stückinformationen</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Künstler:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Use the Disc&apos;s CD-Text</source>
        <translation>CD-Text der CD verwenden</translation>
    </message>
    <message>
        <source>The artist, album and titles the disc itself carries, in place of these</source>
        <translation>Künstler, Album und Titel, die die CD selbst trägt, statt dieser</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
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
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Encoding %1%</source>
        <translation>Kodiere %1 %</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Lese %1 %</translation>
    </message>
    <message>
        <source>To be read</source>
        <translation>Noch zu lesen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>The encoder failed on this track.</source>
        <translation>Der Kodierer ist bei diesem Stück fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The encoder failed on this track: “%1”</source>
        <translation>Der Kodierer ist bei diesem Stück fehlgeschlagen: „%1“</translation>
    </message>
    <message>
        <source>Other people&apos;s drives read this track differently. Check the disc for scratches, and the drive&apos;s read offset in Preferences.</source>
        <translation>Die Laufwerke anderer Leute lesen dieses Stück anders. Prüfen Sie die CD auf Kratzer und den Leseversatz des Laufwerks in den Einstellungen.</translation>
    </message>
</context>
</TS>
