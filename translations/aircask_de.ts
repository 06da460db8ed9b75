<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddStation</name>
    <message>
        <source>Add Station</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Paste the station&apos;s address: its stream, its playlist (.pls, .m3u, .m3u8), or the web address that leads to either.</source>
        <translation>Fügen Sie die Adresse des Senders ein: seinen Stream, seine Wiedergabeliste (.pls, .m3u, .m3u8) oder die Webadresse, die zu einem davon führt.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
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
        <translation>Die Option --folder braucht einen Ordner</translation>
    </message>
    <message>
        <source>The option --for takes a duration such as 90m, 2h or 1h30m, not &quot;%1&quot;</source>
        <translation>Die Option --for erwartet eine Dauer wie 90m, 2h oder 1h30m, nicht „%1“</translation>
    </message>
    <message>
        <source>&quot;aircask stations&quot; takes no arguments</source>
        <translation>„aircask stations“ erwartet keine Argumente</translation>
    </message>
    <message>
        <source>Name at least one station or address to record</source>
        <translation>Nennen Sie mindestens einen Sender oder eine Adresse zum Aufnehmen</translation>
    </message>
    <message>
        <source>The option %1 takes seconds from 0 to 30, not &quot;%2&quot;</source>
        <translation>Die Option %1 erwartet Sekunden von 0 bis 30, nicht „%2“</translation>
    </message>
    <message>
        <source>The option --title-offset takes auto, off or seconds from -120 to 120, not &quot;%1&quot;</source>
        <translation>Die Option --title-offset erwartet auto, off oder Sekunden von -120 bis 120, nicht „%1“</translation>
    </message>
    <message>
        <source>Name the station to search for (aircask search jazz)</source>
        <translation>Nennen Sie den Sender, nach dem gesucht werden soll (aircask search jazz)</translation>
    </message>
    <message>
        <source>The option --country takes a two-letter country code such as DE or GB, not &quot;%1&quot;</source>
        <translation>Die Option --country erwartet einen Ländercode aus zwei Buchstaben wie DE oder GB, nicht „%1“</translation>
    </message>
    <message>
        <source>The option --codec takes mp3, aac or ogg, not &quot;%1&quot;</source>
        <translation>Die Option --codec erwartet mp3, aac oder ogg, nicht „%1“</translation>
    </message>
    <message>
        <source>The option --limit takes a number from 1 to 500, not &quot;%1&quot;</source>
        <translation>Die Option --limit erwartet eine Zahl von 1 bis 500, nicht „%1“</translation>
    </message>
    <message>
        <source>&quot;aircask schedule list&quot; takes no station</source>
        <translation>„aircask schedule list“ erwartet keinen Sender</translation>
    </message>
    <message>
        <source>Name one saved station: aircask schedule add STATION --weekly mon,fri --start 06:00 --end 09:00</source>
        <translation>Nennen Sie einen gespeicherten Sender: aircask schedule add SENDER --weekly mon,fri --start 06:00 --end 09:00</translation>
    </message>
    <message>
        <source>Give the timer either --once DATE (2026-12-24) or --weekly DAYS (mon,wed or weekdays)</source>
        <translation>Geben Sie dem Zeitplan entweder --once DATUM (2026-12-24) oder --weekly TAGE (mon,wed oder weekdays)</translation>
    </message>
    <message>
        <source>Give the timer its --start and --end times (06:00)</source>
        <translation>Geben Sie dem Zeitplan seine Zeiten mit --start und --end (06:00)</translation>
    </message>
    <message>
        <source>&quot;%1 %2 to %3&quot; is no timer: dates are written 2026-12-24, days mon,tue,... (or weekdays, weekend, daily), times 06:00, and the end differs from the start</source>
        <translation>„%1 %2 bis %3“ ist kein Zeitplan: Daten werden 2026-12-24 geschrieben, Tage mon,tue,... (oder weekdays, weekend, daily), Zeiten 06:00, und das Ende muss vom Beginn abweichen</translation>
    </message>
    <message>
        <source>Name the station, and the timer&apos;s number or &quot;all&quot;: aircask schedule remove STATION 1</source>
        <translation>Nennen Sie den Sender und die Nummer des Zeitplans oder „all“: aircask schedule remove SENDER 1</translation>
    </message>
    <message>
        <source>Name the timer to remove by its number in &quot;aircask schedule list&quot;, or &quot;all&quot;</source>
        <translation>Nennen Sie den zu entfernenden Zeitplan mit seiner Nummer aus „aircask schedule list“ oder „all“</translation>
    </message>
    <message>
        <source>&quot;aircask schedule&quot; takes list, add or remove, not &quot;%1&quot;</source>
        <translation>„aircask schedule“ erwartet list, add oder remove, nicht „%1“</translation>
    </message>
    <message>
        <source>Only &quot;aircask schedule add&quot; takes a timer&apos;s times</source>
        <translation>Nur „aircask schedule add“ nimmt die Zeiten eines Zeitplans</translation>
    </message>
    <message>
        <source>Name at least one station or address to watch</source>
        <translation>Nennen Sie mindestens einen Sender oder eine Adresse zum Beobachten</translation>
    </message>
    <message>
        <source>Name one station or address to listen to</source>
        <translation>Nennen Sie einen Sender oder eine Adresse zum Anhören</translation>
    </message>
    <message>
        <source>Give one pattern: aircask wish %1 &quot;Artist - *&quot;</source>
        <translation>Geben Sie ein Muster an: aircask wish %1 &quot;Künstler - *&quot;</translation>
    </message>
    <message>
        <source>&quot;aircask wish&quot; takes list, add or remove, not &quot;%1&quot;</source>
        <translation>„aircask wish“ erwartet list, add oder remove, nicht „%1“</translation>
    </message>
    <message>
        <source>&quot;aircask run-schedules&quot; records the stations&apos; timers and takes no station</source>
        <translation>„aircask run-schedules“ nimmt die Sender nach ihren Zeitplänen auf und erwartet keinen Sender</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;</source>
        <translation>Unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>No saved station is named &quot;%1&quot; (&quot;aircask stations&quot; lists them)</source>
        <translation>Kein gespeicherter Sender heißt „%1“ („aircask stations“ listet sie auf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a station&apos;s address (write a blank as %2)</source>
        <translation>„%1“ kann keine Senderadresse sein (schreiben Sie ein Leerzeichen als %2)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>(recording: %1, pid %2)</source>
        <translation>(wird aufgenommen: %1, PID %2)</translation>
    </message>
    <message>
        <source>(recording: %1)</source>
        <translation>(wird aufgenommen: %1)</translation>
    </message>
    <message>
        <source>No station in the directory matches &quot;%1&quot;</source>
        <translation>Kein Sender im Verzeichnis passt zu „%1“</translation>
    </message>
    <message>
        <source>has run</source>
        <translation>ist gelaufen</translation>
    </message>
    <message>
        <source>recording until %1</source>
        <translation>Aufnahme bis %1</translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>nächste %1</translation>
    </message>
    <message>
        <source>No station has a timer (aircask schedule add sets one).</source>
        <translation>Kein Sender hat einen Zeitplan („aircask schedule add“ legt einen an).</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n timer(s), no number %2</source>
        <translation>
            <numerusform>„%1“ hat %n Zeitplan, keinen mit der Nummer %2</numerusform>
            <numerusform>„%1“ hat %n Zeitpläne, keinen mit der Nummer %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot record into the folder %1 (%2)</source>
        <translation>In den Ordner %1 kann nicht aufgenommen werden (%2)</translation>
    </message>
    <message>
        <source>The wish list is empty (aircask wish add &quot;Artist - *&quot; adds to it).</source>
        <translation>Die Wunschliste ist leer („aircask wish add &quot;Künstler - *&quot;“ fügt etwas hinzu).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the wish list already.</source>
        <translation>„%1“ steht bereits auf der Wunschliste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the wish list</source>
        <translation>„%1“ steht nicht auf der Wunschliste</translation>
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
        <translation>Aufruf: aircask record [OPTIONEN] SENDER...

Nimmt jeden SENDER auf – den Namen eines gespeicherten Senders, eine http(s)-Adresse
(einen Stream oder eine .pls/.m3u-Wiedergabeliste) oder die ID eines Senders im
Verzeichnis (wie „aircask search“ sie ausgibt) – in eine Datei pro Lied, geschnitten
an der leisesten Stelle nahe jedem Titelwechsel, wie es auch das Fenster tut. Lieder
kommen in einen Ordner, der nach dem Sender benannt ist; ein Lied, das beim Ende der
Aufnahme noch geschrieben wird, bleibt in dessen Ordner „incomplete“.
Fertige Lieder, die kürzer sind als das Minimum der Einstellungen (30 s, wenn nicht
anders eingestellt) oder deren Titel auf ein Überspringen-Muster passt, kommen in
dessen Ordner „skipped“: Werbung und Jingles.

Optionen:
  -o, --folder ORDNER       in ORDNER statt in den Download-Ordner aufnehmen
                            (aircask record --folder ~/Radio &quot;Radio Paradise&quot;)
      --for DAUER           nach DAUER aufhören: 45s, 90m, 2h, 1h30m
                            (aircask record --for 2h https://example.org/stream)
      --window-before SEKUNDEN
      --window-after SEKUNDEN
                            so weit vor und nach einem Titelwechsel nach der
                            Schnittstelle suchen (0 bis 30; sonst die Werte der
                            Einstellungen)
                            (aircask record --window-before 8 --window-after 3 &quot;SomaFM Lush&quot;)
      --title-offset auto|off|SEKUNDEN
                            wann die Titel des Senders gegenüber seinen Liedern
                            ankommen: auto lernt es aus den Pausen zwischen den
                            Liedern (die eigene Wahl des Senders, wenn im Fenster
                            nichts eingestellt ist); SEKUNDEN nimmt sofort so viele,
                            positiv, wenn Titel vor dem Liedanfang ankommen, negativ,
                            wenn danach (-120 bis 120); off schneidet nahe jedem
                            Titel, sobald er kommt
                            (aircask record --title-offset 30 &quot;Radio Paradise&quot;)
  -h, --help                diesen Text anzeigen

Viele Sender schicken den Titel eines Liedes deutlich vor oder nach dem wirklichen
Liedanfang, jedes Mal um dieselbe Zeit: eine halbe Minute ist üblich. Aircask lernt
das für jeden Sender (nach drei oder vier Liedern; die ersten werden nahe ihren
Titeln geschnitten), speichert es beim Sender und sucht von da an den Schnitt dort,
wo die Lieder wirklich wechseln. „aircask stations“ zeigt, was jeder Sender gelernt hat.

Ohne --for läuft die Aufnahme bis SIGINT (Strg+C) oder SIGTERM; beide beenden sie
sauber. Im Terminal hat jeder Sender eine laufende Statuszeile; sonst wird eine Zeile
ausgegeben, wenn ein Sender mit der Aufnahme beginnt (und erneut nach einem
Wiederverbinden), eine pro fertigem Lied und eine (auf der Standardfehlerausgabe)
pro Fehler.

Ein Sender, den ein anderes Aircask (das Fenster oder ein anderes aircask) aufnimmt,
wird nicht doppelt aufgenommen: aircask sagt, welches Programm ihn aufnimmt.

Rückgabewert: 0, wenn die Aufnahme endete, 1, wenn ein Sender nicht aufgenommen
werden konnte, 2 bei falschem Aufruf.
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
        <translation>Aufruf: aircask schedule list
        aircask schedule add SENDER (--once DATUM | --weekly TAGE) --start ZEIT --end ZEIT
        aircask schedule remove SENDER (NUMMER | all)

Verwaltet die Zeitpläne der gespeicherten Sender, dieselben, die „Zeitplan …“ im
Fenster festlegt. Ein Zeitplan nimmt seinen Sender von seiner Start- bis zu seiner
Endzeit auf, in der Ortszeit dieses Rechners; ein Ende vor dem Start liegt am
nächsten Tag. „list“ nummeriert die Zeitpläne jedes Senders und sagt, wann jeder
als Nächstes läuft.

Optionen von add:
      --once DATUM          an einem Tag: 2026-12-24
      --weekly TAGE         an diesen Wochentagen: mon,wed,fri; weekdays;
                            weekend; daily
      --start ZEIT          ab dieser Zeit: 06:00
      --end ZEIT            bis zu dieser Zeit: 09:00
                            (aircask schedule add &quot;Radio Paradise&quot; --weekly sat --start 10:00 --end 12:00)
  -h, --help                diesen Text anzeigen

Das Fenster folgt den Zeitplänen, solange es offen ist; „aircask run-schedules“ folgt
ihnen ohne Fenster.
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
        <translation>Aufruf: aircask run-schedules [OPTIONEN]

Nimmt die gespeicherten Sender auf, wenn ihre Zeitpläne es sagen, ohne Fenster, bis
SIGINT oder SIGTERM: Ein Sender beginnt zur Startzeit seines Zeitplans und pausiert
zu dessen Ende; ein Zeitplan, dessen Start verstrich, während nichts lief, beginnt
sofort, wenn sein Ende noch bevorsteht. Zeitpläne, die inzwischen geändert wurden
(im Fenster oder mit „aircask schedule“), gelten innerhalb einer Minute. Eine Zeile
wird ausgegeben, wenn ein Sender beginnt und wenn sein Zeitplan endet, eine pro
fertigem Lied und eine pro Fehler auf der Standardfehlerausgabe.

Optionen:
  -o, --folder ORDNER       in ORDNER statt in den Download-Ordner aufnehmen
      --for DAUER           nach DAUER aufhören: 45s, 90m, 2h, 1h30m
  -h, --help                diesen Text anzeigen

Das Fenster darf währenddessen offen sein: Ein Sender wird immer nur von einem
Aircask aufgenommen, und das andere zeigt ihn als anderswo aufgenommen.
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
        <translation>Aufruf: aircask watch [OPTIONEN] SENDER...

Beobachtet jeden SENDER (wie „aircask record“ sie nimmt) auf die Lieder der
Wunschliste: Es verbindet sich und behält die zuletzt empfangenen Minuten
(timeShiftMinutes, 30, wenn nicht anders eingestellt, in ~/.cache/Aircask/timeshift),
schreibt aber nur die Lieder, deren Titel auf ein Muster der Wunschliste passt, jedes
ganz vom Schnitt davor bis zum Schnitt danach, in den Ordner des Senders, auch wenn
sein Titel erst nach seinem Anfang kam.
Ein Lied, das schon im Download-Ordner liegt (derselbe Künstler und Titel, im Ordner
irgendeines Senders), wird nicht noch einmal behalten, außer keepWishedSongsAgain
ist gesetzt. Für jedes behaltene Lied wird eine Zeile mit dem passenden Muster
ausgegeben.

Optionen:
  -o, --folder ORDNER       Lieder in ORDNER statt im Download-Ordner behalten
      --for DAUER           nach DAUER aufhören: 45s, 90m, 2h, 1h30m
                            (aircask watch --for 8h &quot;Radio Paradise&quot; &quot;SomaFM Lush&quot;)
  -h, --help                diesen Text anzeigen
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
        <translation>Aufruf: aircask listen [OPTIONEN] SENDER

Spielt SENDER (wie „aircask record“ ihn nimmt) über den Sound-Server der
Arbeitsumgebung ab (PulseAudio oder den PulseAudio-Dienst von PipeWire) und nennt
jedes Lied, sobald es kommt. Aufgenommen wird nur, worum Sie bitten; die letzten
Minuten des Senders werden behalten (timeShiftMinutes, 30, wenn nicht anders
eingestellt), damit ein Lied von seinem Anfang an behalten werden kann:
  k   das gerade laufende Lied behalten: ganz in den Ordner des Senders geschrieben, wenn es endet
  p   das Lied davor behalten
  q   beenden
Die Mediensteuerung und die Medientasten der Arbeitsumgebung spielen, stoppen und
zeigen es ebenfalls.
Rückgabewert: 0, wenn es wie gewünscht endete, 1, wenn es keinen Ton gab oder der
Sender ausfiel, 2 bei falschem Aufruf.

Optionen:
  -o, --folder ORDNER       Lieder in ORDNER statt im Download-Ordner behalten
      --for DAUER           nach DAUER aufhören: 45s, 90m, 2h, 1h30m
  -h, --help                diesen Text anzeigen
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
        <translation>Aufruf: aircask wish list
        aircask wish add MUSTER
        aircask wish remove MUSTER

Listet die Muster der Wunschliste auf, fügt welche hinzu oder entfernt sie – die
Lieder, die beobachtete Sender behalten (Bearbeiten &gt; Wunschliste im Fenster ist
dieselbe Liste). Ein Muster wird mit „Künstler - Titel“ als Ganzem verglichen, ohne
auf Groß- und Kleinschreibung zu achten: „*“ steht für beliebigen Text, „?“ für ein
Zeichen (aircask wish add &quot;Nina Simone - *&quot;; aircask wish add &quot;* - Feeling Good&quot;).

Optionen:
  -h, --help                diesen Text anzeigen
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
        <translation>Aufruf: aircask search [OPTIONEN] NAME...

Durchsucht das Senderverzeichnis Radio Browser nach Sendern, deren Name NAME enthält,
die meistgewählten zuerst, und gibt für jeden eine Zeile aus: seine ID im Verzeichnis,
Name, Land, Format und ob Aircask ihn aufnehmen kann. „aircask record ID“ nimmt einen
Sender über seine ID auf.

Optionen:
      --country LC          nur Sender dieses Landes (zwei Buchstaben: DE, GB)
      --codec mp3|aac|ogg   nur Sender dieses Formats
      --tag SCHLAGWORT      nur Sender mit diesem Schlagwort (jazz, news)
      --limit N             höchstens N Sender (30, wenn nicht angegeben)
                            (aircask search --country GB --codec mp3 jazz)
  -h, --help                diesen Text anzeigen

Die Server des Verzeichnisses sind die öffentlichen, außer die Einstellung
stationDirectory nennt andere. Rückgabewert: 0, wenn Sender gefunden wurden, 1, wenn
keiner gefunden wurde (oder das Verzeichnis nicht gefragt werden konnte), 2 bei
falschem Aufruf.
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
        <translation>Aufruf: aircask                      das Fenster öffnen
        aircask record [OPTIONEN] SENDER...
        aircask stations
        aircask search [OPTIONEN] NAME...
        aircask schedule list | add | remove ...
        aircask run-schedules [OPTIONEN]
        aircask listen [OPTIONEN] SENDER
        aircask watch [OPTIONEN] SENDER...
        aircask wish list | add MUSTER | remove MUSTER
        aircask --version | --help [record]

Aircask nimmt Internetradio auf: eine Datei pro Lied, geschnitten in der Stille vor
jedem Titelwechsel. Ohne Befehl öffnet es sein Fenster.

Befehle:
  record     Sender ohne Fenster aufnehmen (aircask record &quot;Radio Paradise&quot;)
  stations   die gespeicherten Sender mit ihren Adressen auflisten
  search     Sender im Verzeichnis Radio Browser finden (aircask search jazz)
  schedule   die Zeitpläne der Sender auflisten, hinzufügen oder entfernen
  run-schedules
             die Sender nach ihren Zeitplänen aufnehmen, ohne Fenster
  listen     einen Sender abspielen; k behält das laufende Lied, p das davor, q beendet
  watch      von Sendern nur die Lieder der Wunschliste behalten
  wish       die Muster der Wunschliste auflisten, hinzufügen oder entfernen

Optionen:
  -V, --version   die Version ausgeben
  -h, --help      diesen Text anzeigen; „aircask --help record“ zeigt die Optionen von record

Die Befehlszeile liest die Einstellungen des Fensters (~/.config/Aircask/Aircask.ini):
die gespeicherten Sender, den Download-Ordner, das Schnittfenster und die Tags der
Lieder. Optionen ändern sie nur für diesen einen Lauf.
</translation>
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
    <name>QObject</name>
    <message>
        <source>No program could open %1. Copy the address into your browser or mail program.</source>
        <translation>Kein Programm konnte %1 öffnen. Kopieren Sie die Adresse in Ihren Browser oder Ihr E-Mail-Programm.</translation>
    </message>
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
    <name>StationListenerWords</name>
    <message>
        <source>Listening to %1: k keeps the song playing now, p the one before, q quits.</source>
        <translation>%1 läuft: k behält das gerade laufende Lied, p das davor, q beendet.</translation>
    </message>
    <message>
        <source>Now playing “%1”</source>
        <translation>Es läuft „%1“</translation>
    </message>
    <message>
        <source>kept %1 (%2)</source>
        <translation>behalten: %1 (%2)</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>behalten: %1</translation>
    </message>
    <message>
        <source>The song playing now will be kept when it ends.</source>
        <translation>Das gerade laufende Lied wird behalten, wenn es endet.</translation>
    </message>
    <message>
        <source>“%1” will be kept when it ends.</source>
        <translation>„%1“ wird behalten, wenn es endet.</translation>
    </message>
    <message>
        <source>Keeping the song before this one.</source>
        <translation>Das Lied vor diesem wird behalten.</translation>
    </message>
</context>
<context>
    <name>StationRecorderWords</name>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n Lied</numerusform>
            <numerusform>%n Lieder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>%1: skipped (%2) &quot;%3&quot; %4 %5</source>
        <translation>%1: übersprungen (%2) „%3“ %4 %5</translation>
    </message>
    <message>
        <source>%1: wished (%2) &quot;%3&quot; %4 %5</source>
        <translation>%1: gewünscht (%2) „%3“ %4 %5</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; %3 %4</source>
        <translation>%1: „%2“ %3 %4</translation>
    </message>
    <message>
        <source>%1: its timer ended; paused</source>
        <translation>%1: Zeitplan beendet; pausiert</translation>
    </message>
    <message>
        <source>%1: watching again, reconnected</source>
        <translation>%1: beobachtet wieder, neu verbunden</translation>
    </message>
    <message>
        <source>%1: recording again, reconnected</source>
        <translation>%1: nimmt wieder auf, neu verbunden</translation>
    </message>
    <message>
        <source>%1: watching</source>
        <translation>%1: beobachtet</translation>
    </message>
    <message>
        <source>%1: recording</source>
        <translation>%1: nimmt auf</translation>
    </message>
    <message>
        <source>%1 at %2 kbit/s</source>
        <translation>%1 mit %2 kbit/s</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>a station did not stop within 10 seconds</source>
        <translation>Ein Sender hat nicht innerhalb von 10 Sekunden angehalten</translation>
    </message>
</context>
<context>
    <name>StationWords</name>
    <message>
        <source>its server could not be found</source>
        <translation>sein Server wurde nicht gefunden</translation>
    </message>
    <message>
        <source>its server refused the connection</source>
        <translation>sein Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>its server did not answer in time</source>
        <translation>sein Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>its server could not be reached</source>
        <translation>sein Server war nicht erreichbar</translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation>die Verbindung ist abgebrochen</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>its server&apos;s certificate is not trusted</source>
        <translation>dem Zertifikat seines Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation>es konnte keine sichere Verbindung hergestellt werden</translation>
    </message>
    <message>
        <source>its answer was too large</source>
        <translation>seine Antwort war zu groß</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>die Übertragung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The station&apos;s server could not be found (%1). Check the address and the network connection.</source>
        <translation>Der Server des Senders wurde nicht gefunden (%1). Prüfen Sie die Adresse und die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The station did not answer in time (%1). Check the network connection.</source>
        <translation>Der Sender hat nicht rechtzeitig geantwortet (%1). Prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The station refused the connection (%1). It may be off the air; try again later.</source>
        <translation>Der Sender hat die Verbindung abgelehnt (%1). Vielleicht sendet er gerade nicht; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The station could not be reached (%1). Check the network connection.</source>
        <translation>Der Sender war nicht erreichbar (%1). Prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The connection to the station broke (%1).</source>
        <translation>Die Verbindung zum Sender ist abgebrochen (%1).</translation>
    </message>
    <message>
        <source>Station closed the connection</source>
        <translation>Der Sender hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The certificate of %1 was made out for another host name</source>
        <translation>Das Zertifikat von %1 wurde für einen anderen Rechnernamen ausgestellt</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted: %2</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut: %2</translation>
    </message>
    <message>
        <source>No secure connection to %1: %2</source>
        <translation>Keine sichere Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>The connection to the station failed.</source>
        <translation>Die Verbindung zum Sender ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The connection to the station failed (%1).</source>
        <translation>Die Verbindung zum Sender ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>Station closed the connection before sending its headers</source>
        <translation>Der Sender hat die Verbindung geschlossen, bevor er seine Kopfzeilen schickte</translation>
    </message>
    <message>
        <source>The station sent nothing for %1 s.</source>
        <translation>Der Sender hat %1 s lang nichts geschickt.</translation>
    </message>
    <message>
        <source>Bad server URL</source>
        <translation>Ungültige Server-Adresse</translation>
    </message>
    <message>
        <source>Bad playlist URL</source>
        <translation>Ungültige Adresse der Wiedergabeliste</translation>
    </message>
    <message>
        <source>The playlist&apos;s server %1 could not be reached securely: %2.</source>
        <translation>Der Server %1 der Wiedergabeliste war nicht sicher erreichbar: %2.</translation>
    </message>
    <message>
        <source>The station answered “%1” instead of sending audio.</source>
        <translation>Der Sender hat „%1“ geantwortet, statt Audio zu schicken.</translation>
    </message>
    <message numerus="yes">
        <source>Station redirects more than %n time(s)</source>
        <translation>
            <numerusform>Der Sender leitet mehr als %n Mal weiter</numerusform>
            <numerusform>Der Sender leitet mehr als %n Mal weiter</numerusform>
        </translation>
    </message>
    <message>
        <source>Station redirects to a bad address: %1</source>
        <translation>Der Sender leitet auf eine ungültige Adresse weiter: %1</translation>
    </message>
    <message>
        <source>Station sends a response header that is too long</source>
        <translation>Der Sender schickt eine zu lange Antwort-Kopfzeile</translation>
    </message>
    <message>
        <source>This station sends %1, which Aircask cannot record yet</source>
        <translation>Dieser Sender sendet %1, was Aircask noch nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>The playlist is part of an HLS station; add the station&apos;s own .m3u8 address instead.</source>
        <translation>Die Wiedergabeliste gehört zu einem HLS-Sender; fügen Sie stattdessen die eigene .m3u8-Adresse des Senders hinzu.</translation>
    </message>
    <message>
        <source>This HLS station sends %1, which Aircask cannot record yet</source>
        <translation>Dieser HLS-Sender sendet %1, was Aircask noch nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>This HLS station sends fragmented MP4 segments, which Aircask cannot record yet</source>
        <translation>Dieser HLS-Sender sendet fragmentierte MP4-Segmente, die Aircask noch nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>This HLS station&apos;s segments are encrypted; Aircask cannot record them</source>
        <translation>Die Segmente dieses HLS-Senders sind verschlüsselt; Aircask kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <source>The station&apos;s playlist could not be fetched: %1.</source>
        <translation>Die Wiedergabeliste des Senders konnte nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>The station&apos;s playlist answered with HTTP status %1</source>
        <translation>Die Wiedergabeliste des Senders hat mit dem HTTP-Status %1 geantwortet</translation>
    </message>
    <message>
        <source>A segment of the station could not be fetched: %1.</source>
        <translation>Ein Segment des Senders konnte nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>Station does not send song titles</source>
        <translation>Der Sender schickt keine Liedtitel</translation>
    </message>
    <message>
        <source>Station sends an invalid metadata interval</source>
        <translation>Der Sender schickt ein ungültiges Metadaten-Intervall</translation>
    </message>
    <message>
        <source>Station sends song titles in an unknown form</source>
        <translation>Der Sender schickt Liedtitel in einer unbekannten Form</translation>
    </message>
    <message>
        <source>The disk is full (%1). Free some space or choose another download folder.</source>
        <translation>Der Datenträger ist voll (%1). Geben Sie Speicherplatz frei oder wählen Sie einen anderen Download-Ordner.</translation>
    </message>
    <message>
        <source>The song file could not grow any larger (%1) in %2.</source>
        <translation>Die Lieddatei konnte nicht weiter wachsen (%1) in %2.</translation>
    </message>
    <message>
        <source>Aircask cannot write to the folder %1 (%2). Choose another download folder.</source>
        <translation>Aircask kann nicht in den Ordner %1 schreiben (%2). Wählen Sie einen anderen Download-Ordner.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used (%2). Choose another download folder.</source>
        <translation>Der Download-Ordner %1 kann nicht verwendet werden (%2). Wählen Sie einen anderen Download-Ordner.</translation>
    </message>
    <message>
        <source>A song file could not be written in %1 (%2).</source>
        <translation>Eine Lieddatei konnte nicht in %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation>Aufnahme fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The station directory could not be found. Is the computer online?</source>
        <translation>Das Senderverzeichnis wurde nicht gefunden. Ist der Rechner online?</translation>
    </message>
    <message>
        <source>The station directory did not answer within %1 s.</source>
        <translation>Das Senderverzeichnis hat nicht innerhalb von %1 s geantwortet.</translation>
    </message>
    <message>
        <source>The station directory could not be reached. Check the network connection.</source>
        <translation>Das Senderverzeichnis war nicht erreichbar. Prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The station directory could not be reached securely: %1.</source>
        <translation>Das Senderverzeichnis war nicht sicher erreichbar: %1.</translation>
    </message>
    <message>
        <source>The station directory could not be asked: %1.</source>
        <translation>Das Senderverzeichnis konnte nicht gefragt werden: %1.</translation>
    </message>
    <message>
        <source>The station directory answered with the HTTP status %1.</source>
        <translation>Das Senderverzeichnis hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>The station directory&apos;s answer could not be read.</source>
        <translation>Die Antwort des Senderverzeichnisses konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The station directory answered “%1”.</source>
        <translation>Das Senderverzeichnis hat „%1“ geantwortet.</translation>
    </message>
    <message>
        <source>The station directory&apos;s answer named no address.</source>
        <translation>Die Antwort des Senderverzeichnisses nannte keine Adresse.</translation>
    </message>
    <message>
        <source>The station directory&apos;s answer is not a list of stations.</source>
        <translation>Die Antwort des Senderverzeichnisses ist keine Liste von Sendern.</translation>
    </message>
    <message>
        <source>“%1” is not a station directory id.</source>
        <translation>„%1“ ist keine ID des Senderverzeichnisses.</translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) (about %1 s) left the station&apos;s playlist before they could be fetched</source>
        <translation>
            <numerusform>%n Segment (etwa %1 s) hat die Wiedergabeliste des Senders verlassen, bevor es geladen werden konnte</numerusform>
            <numerusform>%n Segmente (etwa %1 s) haben die Wiedergabeliste des Senders verlassen, bevor sie geladen werden konnten</numerusform>
        </translation>
    </message>
    <message>
        <source>Segment %1 answered with HTTP status %2; its %3 s are missing</source>
        <translation>Segment %1 hat mit dem HTTP-Status %2 geantwortet; seine %3 s fehlen</translation>
    </message>
    <message>
        <source>shorter than %1 s</source>
        <translation>kürzer als %1 s</translation>
    </message>
    <message>
        <source>title matches “%1”</source>
        <translation>Titel passt auf „%1“</translation>
    </message>
    <message>
        <source>skipped earlier</source>
        <translation>früher übersprungen</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nimmt auf</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindet</translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1): %2</source>
        <translation>Verbindet neu (Versuch %1): %2</translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1)</source>
        <translation>Verbindet neu (Versuch %1)</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Incomplete: recorded from the middle and cut short</source>
        <translation>Unvollständig: ab der Mitte aufgenommen und vorzeitig beendet</translation>
    </message>
    <message>
        <source>Incomplete: recorded from the middle</source>
        <translation>Unvollständig: ab der Mitte aufgenommen</translation>
    </message>
    <message>
        <source>Incomplete: cut short</source>
        <translation>Unvollständig: vorzeitig beendet</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>another Aircask</source>
        <translation>ein anderes Aircask</translation>
    </message>
    <message>
        <source>%1 is being recorded by %2 (pid %3)</source>
        <translation>%1 wird von %2 aufgenommen (PID %3)</translation>
    </message>
    <message>
        <source>%1 is being recorded by %2</source>
        <translation>%1 wird von %2 aufgenommen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Off: the songs are cut at their titles.</source>
        <translation>Aus: Die Lieder werden an ihren Titeln geschnitten.</translation>
    </message>
    <message>
        <source>Not learned yet: the songs are cut at their titles until it is.</source>
        <translation>Noch nicht gelernt: Bis dahin werden die Lieder an ihren Titeln geschnitten.</translation>
    </message>
    <message>
        <source>Set by hand: titles arrive on time.</source>
        <translation>Von Hand eingestellt: Titel kommen pünktlich.</translation>
    </message>
    <message>
        <source>Titles arrive on time.</source>
        <translation>Titel kommen pünktlich.</translation>
    </message>
    <message>
        <source>Set by hand: titles arrive %1 s before the song starts.</source>
        <translation>Von Hand eingestellt: Titel kommen %1 s vor dem Liedanfang.</translation>
    </message>
    <message>
        <source>Titles arrive about %1 s before the song starts.</source>
        <translation>Titel kommen etwa %1 s vor dem Liedanfang.</translation>
    </message>
    <message>
        <source>Set by hand: titles arrive %1 s after the song starts.</source>
        <translation>Von Hand eingestellt: Titel kommen %1 s nach dem Liedanfang.</translation>
    </message>
    <message>
        <source>Titles arrive about %1 s after the song starts.</source>
        <translation>Titel kommen etwa %1 s nach dem Liedanfang.</translation>
    </message>
    <message>
        <source>No sound: Aircask could not reach the desktop&apos;s sound server (PulseAudio or PipeWire).</source>
        <translation>Kein Ton: Aircask konnte den Sound-Server der Arbeitsumgebung (PulseAudio oder PipeWire) nicht erreichen.</translation>
    </message>
    <message>
        <source>The sound stopped: the desktop&apos;s sound server no longer takes Aircask&apos;s sound.</source>
        <translation>Der Ton ist verstummt: Der Sound-Server der Arbeitsumgebung nimmt den Ton von Aircask nicht mehr an.</translation>
    </message>
    <message>
        <source>Once on %1, %2–%3 (next day)</source>
        <translation>Einmal am %1, %2–%3 (am nächsten Tag)</translation>
    </message>
    <message>
        <source>Once on %1, %2–%3</source>
        <translation>Einmal am %1, %2–%3</translation>
    </message>
    <message>
        <source>Daily, %1–%2 (next day)</source>
        <translation>Täglich, %1–%2 (am nächsten Tag)</translation>
    </message>
    <message>
        <source>Daily, %1–%2</source>
        <translation>Täglich, %1–%2</translation>
    </message>
    <message>
        <source>Weekdays, %1–%2 (next day)</source>
        <translation>Werktags, %1–%2 (am nächsten Tag)</translation>
    </message>
    <message>
        <source>Weekdays, %1–%2</source>
        <translation>Werktags, %1–%2</translation>
    </message>
    <message>
        <source>Weekends, %1–%2 (next day)</source>
        <translation>Am Wochenende, %1–%2 (am nächsten Tag)</translation>
    </message>
    <message>
        <source>Weekends, %1–%2</source>
        <translation>Am Wochenende, %1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Weekly on %1, %2–%3 (next day)</source>
        <translation>Wöchentlich am %1, %2–%3 (am nächsten Tag)</translation>
    </message>
    <message>
        <source>Weekly on %1, %2–%3</source>
        <translation>Wöchentlich am %1, %2–%3</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>the format of a date</comment>
        <translation>ddd d. MMM yyyy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>probably</source>
        <translation>wahrscheinlich</translation>
    </message>
    <message>
        <source>Probably: its format is known only once it connects</source>
        <translation>Wahrscheinlich: Sein Format ist erst bekannt, wenn er sich verbindet</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>nein: %1</translation>
    </message>
    <message>
        <source>No: Aircask records MP3, AAC and Ogg stations, not %1</source>
        <translation>Nein: Aircask nimmt MP3-, AAC- und Ogg-Sender auf, nicht %1</translation>
    </message>
    <message>
        <source>no: not http</source>
        <translation>nein: kein http</translation>
    </message>
    <message>
        <source>No: its address is not an http or https address</source>
        <translation>Nein: Seine Adresse ist keine http- oder https-Adresse</translation>
    </message>
</context>
<context>
    <name>ZNInternetVersion</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version was found!</source>
        <translation>Eine neue Version wurde gefunden!</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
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
    <name>recorder::Controller</name>
    <message>
        <source>the Aircask window</source>
        <translation>das Aircask-Fenster</translation>
    </message>
    <message>
        <source>Reconnecting (10)</source>
        <translation>Verbindet neu (10)</translation>
    </message>
    <message>
        <source>Find in Directory...</source>
        <translation>Im Verzeichnis suchen …</translation>
    </message>
    <message>
        <source>Records internet radio: one file per song, cut at the quietest moment near each title change.</source>
        <translation>Nimmt Internetradio auf: eine Datei pro Lied, geschnitten an der leisesten Stelle nahe jedem Titelwechsel.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Support-Forum</translation>
    </message>
    <message>
        <source>Write to Us</source>
        <translation>Schreiben Sie uns</translation>
    </message>
    <message>
        <source>Aircask Help</source>
        <translation>Aircask-Hilfe</translation>
    </message>
    <message>
        <source>Settings Damaged</source>
        <translation>Einstellungen beschädigt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation>Sender hinzufügen …</translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation>Sender suchen …</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Watch for Wishes</source>
        <translation>Auf Wünsche achten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Choose Download Folder...</source>
        <translation>Download-Ordner wählen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>Play or Stop</source>
        <translation>Abspielen oder Stoppen</translation>
    </message>
    <message>
        <source>Keep This Song</source>
        <translation>Dieses Lied behalten</translation>
    </message>
    <message>
        <source>Keep Previous Song</source>
        <translation>Vorheriges Lied behalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Sender bearbeiten …</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Zeitplan …</translation>
    </message>
    <message>
        <source>Wish List...</source>
        <translation>Wunschliste …</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Customize Toolbar...</source>
        <translation>Werkzeugleiste anpassen …</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>About Aircask</source>
        <translation>Über Aircask</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Not Moved to the Trash</source>
        <translation>Nicht in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:
%1</source>
        <translation>Diese Dateien konnten nicht in den Papierkorb verschoben werden:
%1</translation>
    </message>
    <message>
        <source>Select a station and press Record, or find one with Find Station (Ctrl+F).</source>
        <translation>Wählen Sie einen Sender und klicken Sie auf „Aufnehmen“, oder suchen Sie einen mit „Sender suchen“ (Strg+F).</translation>
    </message>
    <message>
        <source>Add a station&apos;s address (Ctrl+N), or find one with Find Station (Ctrl+F).</source>
        <translation>Fügen Sie die Adresse eines Senders hinzu (Strg+N), oder suchen Sie einen mit „Sender suchen“ (Strg+F).</translation>
    </message>
    <message>
        <source>Address Not Usable</source>
        <translation>Adresse nicht verwendbar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a station&apos;s address: it holds a blank or a control character. Addresses are sent to the station as they are written; write a blank as %20.</source>
        <translation>„%1“ kann keine Senderadresse sein: Sie enthält ein Leerzeichen oder ein Steuerzeichen. Adressen werden so an den Sender geschickt, wie sie geschrieben sind; schreiben Sie ein Leerzeichen als %20.</translation>
    </message>
    <message>
        <source>Remove “%1” While It Records?</source>
        <translation>„%1“ entfernen, während er aufnimmt?</translation>
    </message>
    <message>
        <source>Remove %1 Stations That Are Recording?</source>
        <translation>%1 Sender entfernen, die gerade aufnehmen?</translation>
    </message>
    <message>
        <source>The recording stops. The songs recorded so far stay in the station&apos;s folder.</source>
        <translation>Die Aufnahme endet. Die bisher aufgenommenen Lieder bleiben im Ordner des Senders.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>No Folder Yet</source>
        <translation>Noch kein Ordner</translation>
    </message>
    <message>
        <source>The station&apos;s folder is made when it first records.</source>
        <translation>Der Ordner des Senders wird angelegt, wenn er zum ersten Mal aufnimmt.</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Kein Dateimanager konnte %1 zeigen.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Kein Programm konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>Choose Download Folder</source>
        <translation>Download-Ordner wählen</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Ordner nicht verwendbar</translation>
    </message>
    <message>
        <source>Aircask cannot record into the folder %1 (%2). Choose another folder.</source>
        <translation>Aircask kann nicht in den Ordner %1 aufnehmen (%2). Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Quit While Recording?</source>
        <translation>Während der Aufnahme beenden?</translation>
    </message>
    <message>
        <source>The recordings stop. Each song being written stays in its station&apos;s &quot;incomplete&quot; folder.</source>
        <translation>Die Aufnahmen enden. Jedes Lied, das gerade geschrieben wird, bleibt im Ordner „incomplete“ seines Senders.</translation>
    </message>
    <message>
        <source>Aircask Preferences</source>
        <translation>Aircask-Einstellungen</translation>
    </message>
    <message>
        <source>Songs are cut at the quietest moment near each title change. Stations send titles a few seconds before or after the music changes, so Aircask looks this far around each one. Files are written that much later. Takes effect when a station next starts.</source>
        <translation>Lieder werden an der leisesten Stelle nahe jedem Titelwechsel geschnitten. Sender schicken Titel einige Sekunden vor oder nach dem Wechsel der Musik, deshalb sucht Aircask so weit um jeden herum. Dateien werden entsprechend später geschrieben. Gilt ab dem nächsten Start eines Senders.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Look before the title change:</source>
        <translation>Vor dem Titelwechsel suchen:</translation>
    </message>
    <message>
        <source>Look after the title change:</source>
        <translation>Nach dem Titelwechsel suchen:</translation>
    </message>
    <message>
        <source>Tag each song with its title, artist, station and date</source>
        <translation>Jedes Lied mit Titel, Künstler, Sender und Datum versehen</translation>
    </message>
    <message>
        <source>Keep every song</source>
        <translation>Jedes Lied behalten</translation>
    </message>
    <message>
        <source>Skip songs shorter than:</source>
        <translation>Lieder überspringen, kürzer als:</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>zum Beispiel %1</translation>
    </message>
    <message>
        <source>Add Common Markers</source>
        <translation>Übliche Kennzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Skip titles matching:</source>
        <translation>Titel überspringen, die passen auf:</translation>
    </message>
    <message>
        <source>Patterns are separated by &quot;;&quot;; * stands for any text, ? for one character. Skipped songs go into the station&apos;s &quot;skipped&quot; folder.</source>
        <translation>Muster werden durch „;“ getrennt; * steht für beliebigen Text, ? für ein Zeichen. Übersprungene Lieder kommen in den Ordner „skipped“ des Senders.</translation>
    </message>
    <message>
        <source>“%1” is out of range: type %2.</source>
        <translation>„%1“ liegt außerhalb des Bereichs: Geben Sie %2 ein.</translation>
    </message>
    <message>
        <source>%1 to %2 seconds</source>
        <translation>%1 bis %2 Sekunden</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Titles:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Leave the name empty to take the station&apos;s own. A new name or address applies to the songs recorded from now on, a new choice for the titles from the station&apos;s next connection.</source>
        <translation>Lassen Sie den Namen leer, um den des Senders zu übernehmen. Ein neuer Name oder eine neue Adresse gilt für die ab jetzt aufgenommenen Lieder, eine neue Wahl für die Titel ab der nächsten Verbindung des Senders.</translation>
    </message>
    <message>
        <source>Learn from the station</source>
        <translation>Vom Sender lernen</translation>
    </message>
    <message>
        <source>Set by hand</source>
        <translation>Von Hand einstellen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>before the song starts</source>
        <translation>vor dem Liedanfang</translation>
    </message>
    <message>
        <source>after the song starts</source>
        <translation>nach dem Liedanfang</translation>
    </message>
    <message>
        <source>Station Already in the List</source>
        <translation>Sender bereits in der Liste</translation>
    </message>
    <message>
        <source>“%1” is already in the list with this address.</source>
        <translation>„%1“ ist mit dieser Adresse bereits in der Liste.</translation>
    </message>
    <message>
        <source>Add it again, or show the station that is there?</source>
        <translation>Noch einmal hinzufügen oder den vorhandenen Sender zeigen?</translation>
    </message>
    <message>
        <source>Show Station</source>
        <translation>Sender zeigen</translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation>Erneut hinzufügen</translation>
    </message>
    <message>
        <source>Wish List</source>
        <translation>Wunschliste</translation>
    </message>
    <message>
        <source>Nina Simone - *</source>
        <translation>Nina Simone - *</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Keep a wished song again when the download folder has it already</source>
        <translation>Ein gewünschtes Lied erneut behalten, wenn der Download-Ordner es schon hat</translation>
    </message>
    <message>
        <source>Watched stations keep the songs whose “Artist - Title” matches a pattern, whole from their start, even when the title came late. * stands for any text, ? for one character; case does not matter.</source>
        <translation>Beobachtete Sender behalten die Lieder, deren „Künstler - Titel“ auf ein Muster passt, vollständig ab ihrem Anfang, auch wenn der Titel spät kam. * steht für beliebigen Text, ? für ein Zeichen; Groß- und Kleinschreibung spielen keine Rolle.</translation>
    </message>
</context>
<context>
    <name>recorder::ControllerDataSource</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation>Zeitplan: %1</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Elsewhere</source>
        <translation>Anderswo</translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1)… %2</source>
        <translation>Verbindet neu (Versuch %1) … %2</translation>
    </message>
    <message>
        <source>Timer: until %1</source>
        <translation>Zeitplan: bis %1</translation>
    </message>
    <message>
        <source>Timer: next %1</source>
        <translation>Zeitplan: nächste %1</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nimmt auf</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindet</translation>
    </message>
    <message>
        <source>Reconnecting (%1)</source>
        <translation>Verbindet neu (%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>recording for %1:%2:%3</source>
        <translation>Aufnahmedauer %1:%2:%3</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Wished: %1</source>
        <translation>Gewünscht: %1</translation>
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
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Search the Radio Browser directory of internet radio stations.</source>
        <translation>Durchsuchen Sie das Verzeichnis Radio Browser nach Internetradiosendern.</translation>
    </message>
    <message>
        <source>for example jazz, BBC, Radio Paradise</source>
        <translation>zum Beispiel Jazz, BBC, Radio Paradise</translation>
    </message>
    <message>
        <source>for example news, classical</source>
        <translation>zum Beispiel News, Klassik</translation>
    </message>
    <message>
        <source>two letters: DE, GB, US</source>
        <translation>zwei Buchstaben: DE, GB, US</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Jedes Format</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Schlagwort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel Search</source>
        <translation>Suche abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Aircask Can Record It</source>
        <translation>Aircask kann es aufnehmen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Type a name or a tag to search for.</source>
        <translation>Geben Sie einen Namen oder ein Schlagwort zum Suchen ein.</translation>
    </message>
    <message>
        <source>Searching the station directory for “%1”…</source>
        <translation>Das Senderverzeichnis wird nach „%1“ durchsucht …</translation>
    </message>
    <message>
        <source>Search cancelled.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <source>No station in the directory matches “%1”.</source>
        <translation>Kein Sender im Verzeichnis passt zu „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) found, the most voted first.</source>
        <translation>
            <numerusform>%n Sender gefunden.</numerusform>
            <numerusform>%n Sender gefunden, die meistgewählten zuerst.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is in your stations and recording.</source>
        <translation>„%1“ ist unter Ihren Sendern und nimmt auf.</translation>
    </message>
    <message>
        <source>“%1” is in your stations.</source>
        <translation>„%1“ ist unter Ihren Sendern.</translation>
    </message>
</context>
<context>
    <name>recorder::PlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the selected station (Space)</source>
        <translation>Den gewählten Sender abspielen (Leertaste)</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Silence the player; the volume is kept</source>
        <translation>Den Player stumm schalten; die Lautstärke bleibt erhalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Keep This Song</source>
        <translation>Dieses Lied behalten</translation>
    </message>
    <message>
        <source>Save the song playing now, from its start, into the station&apos;s folder when it ends</source>
        <translation>Das gerade laufende Lied ab seinem Anfang in den Ordner des Senders speichern, wenn es endet</translation>
    </message>
    <message>
        <source>Keep Previous Song</source>
        <translation>Vorheriges Lied behalten</translation>
    </message>
    <message>
        <source>Save the song before this one into the station&apos;s folder</source>
        <translation>Das Lied vor diesem in den Ordner des Senders speichern</translation>
    </message>
    <message>
        <source>Select a station to play.</source>
        <translation>Wählen Sie einen Sender zum Abspielen.</translation>
    </message>
    <message>
        <source>The previous song is being saved into the station&apos;s folder.</source>
        <translation>Das vorherige Lied wird in den Ordner des Senders gespeichert.</translation>
    </message>
    <message>
        <source>The song playing now will be saved into the station&apos;s folder when it ends.</source>
        <translation>Das gerade laufende Lied wird in den Ordner des Senders gespeichert, wenn es endet.</translation>
    </message>
    <message>
        <source>“%1” will be saved into the station&apos;s folder when it ends.</source>
        <translation>„%1“ wird in den Ordner des Senders gespeichert, wenn es endet.</translation>
    </message>
    <message>
        <source>%1 The station is still being recorded.</source>
        <translation>%1 Der Sender wird weiterhin aufgenommen.</translation>
    </message>
    <message>
        <source>Saved “%1”. %2.</source>
        <translation>„%1“ gespeichert. %2.</translation>
    </message>
    <message>
        <source>Saved “%1” in the station&apos;s folder.</source>
        <translation>„%1“ im Ordner des Senders gespeichert.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop playing (Space)</source>
        <translation>Wiedergabe stoppen (Leertaste)</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Select a station and press Play to listen to it.</source>
        <translation>Wählen Sie einen Sender und klicken Sie auf „Abspielen“, um ihn zu hören.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindet …</translation>
    </message>
    <message>
        <source>The station is being recorded: every song is saved</source>
        <translation>Der Sender wird aufgenommen: Jedes Lied wird gespeichert</translation>
    </message>
</context>
<context>
    <name>recorder::ScheduleSheet</name>
    <message>
        <source>has run</source>
        <translation>ist gelaufen</translation>
    </message>
    <message>
        <source>recording until %1</source>
        <translation>Aufnahme bis %1</translation>
    </message>
    <message>
        <source>Schedule for “%1”</source>
        <translation>Zeitplan für „%1“</translation>
    </message>
    <message>
        <source>Aircask records “%1” at these times while its window is open, or while “aircask run-schedules” runs. A time missed while the computer was off is recorded at once if its end is still ahead.</source>
        <translation>Aircask nimmt „%1“ zu diesen Zeiten auf, solange sein Fenster offen ist oder „aircask run-schedules“ läuft. Eine Zeit, die verpasst wurde, während der Rechner aus war, wird sofort aufgenommen, wenn ihr Ende noch bevorsteht.</translation>
    </message>
    <message>
        <source>Remove Timer</source>
        <translation>Zeitplan entfernen</translation>
    </message>
    <message>
        <source>Once on</source>
        <translation>Einmal am</translation>
    </message>
    <message>
        <source>Weekly on</source>
        <translation>Wöchentlich am</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Zeitplan hinzufügen</translation>
    </message>
    <message>
        <source>No timer yet: describe one below and choose Add Timer.</source>
        <translation>Noch kein Zeitplan: Beschreiben Sie unten einen und wählen Sie „Zeitplan hinzufügen“.</translation>
    </message>
    <message>
        <source>Choose at least one day.</source>
        <translation>Wählen Sie mindestens einen Tag.</translation>
    </message>
    <message>
        <source>The end must differ from the start.</source>
        <translation>Das Ende muss vom Beginn abweichen.</translation>
    </message>
    <message>
        <source>ddd d MMM HH:mm</source>
        <comment>the format of a date and time</comment>
        <translation>ddd d. MMM HH:mm</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>the format of a date</comment>
        <translation>ddd d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>recorder::SchedulesWindow</name>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Lauf</translation>
    </message>
    <message>
        <source>No station has a timer. Select a station and choose Schedule... to record it at set times.</source>
        <translation>Kein Sender hat einen Zeitplan. Wählen Sie einen Sender und dann „Zeitplan …“, um ihn zu festen Zeiten aufzunehmen.</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>recorder::ToolbarDelegate</name>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Record Selected Stations</source>
        <translation>Gewählte Sender aufnehmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause Selected Stations</source>
        <translation>Gewählte Sender pausieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove Selected Stations</source>
        <translation>Gewählte Sender entfernen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Reveal File in File Manager</source>
        <translation>Datei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Find Station</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Find a Station in the Directory</source>
        <translation>Einen Sender im Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Flexibler Abstand</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Hinzufügen →</translation>
    </message>
    <message>
        <source>Default Set</source>
        <translation>Standardsatz</translation>
    </message>
    <message>
        <source>Drag or add items:</source>
        <translation>Elemente ziehen oder hinzufügen:</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Werkzeugleiste:</translation>
    </message>
</context>
<context>
    <name>recorder::ZNVersionChecker</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>%1 could not check for updates: the update feed %2 did not answer with a version.</source>
        <translation>%1 konnte nicht nach Aktualisierungen suchen: Der Aktualisierungs-Feed %2 hat keine Version genannt.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Kein Webbrowser konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>A new version (%1) of %2 was found!</source>
        <translation>Eine neue Version (%1) von %2 wurde gefunden!</translation>
    </message>
    <message>
        <source>%1 (%2) is up to date.</source>
        <translation>%1 (%2) ist auf dem neuesten Stand.</translation>
    </message>
</context>
</TS>
