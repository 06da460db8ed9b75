<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddStation</name>
    <message>
        <source>Add Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the station&apos;s address: its stream, its playlist (.pls, .m3u, .m3u8), or the web address that leads to either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.com/listen.pls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AircaskCommandWords</name>
    <message>
        <source>The option --folder needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --for takes a duration such as 90m, 2h or 1h30m, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;aircask stations&quot; takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name at least one station or address to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 takes seconds from 0 to 30, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --title-offset takes auto, off or seconds from -120 to 120, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the station to search for (aircask search jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --country takes a two-letter country code such as DE or GB, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --codec takes mp3, aac or ogg, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --limit takes a number from 1 to 500, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;aircask schedule list&quot; takes no station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one saved station: aircask schedule add STATION --weekly mon,fri --start 06:00 --end 09:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the timer either --once DATE (2026-12-24) or --weekly DAYS (mon,wed or weekdays)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the timer its --start and --end times (06:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1 %2 to %3&quot; is no timer: dates are written 2026-12-24, days mon,tue,... (or weekdays, weekend, daily), times 06:00, and the end differs from the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the station, and the timer&apos;s number or &quot;all&quot;: aircask schedule remove STATION 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the timer to remove by its number in &quot;aircask schedule list&quot;, or &quot;all&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;aircask schedule&quot; takes list, add or remove, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only &quot;aircask schedule add&quot; takes a timer&apos;s times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name at least one station or address to watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one station or address to listen to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one pattern: aircask wish %1 &quot;Artist - *&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;aircask wish&quot; takes list, add or remove, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;aircask run-schedules&quot; records the stations&apos; timers and takes no station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved station is named &quot;%1&quot; (&quot;aircask stations&quot; lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a station&apos;s address (write a blank as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(recording: %1, pid %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(recording: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No station in the directory matches &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No station has a timer (aircask schedule add sets one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n timer(s), no number %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot record into the folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wish list is empty (aircask wish add &quot;Artist - *&quot; adds to it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the wish list already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the wish list</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>The option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no help on &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No program could open %1. Copy the address into your browser or mail program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be read from %1, and no copy of the old file could be kept. Defaults take the place of what was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be read; a copy of the old file was kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationListenerWords</name>
    <message>
        <source>Listening to %1: k keeps the song playing now, p the one before, q quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song playing now will be kept when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will be kept when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the song before this one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationRecorderWords</name>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: skipped (%2) &quot;%3&quot; %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: wished (%2) &quot;%3&quot; %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its timer ended; paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: watching again, reconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: recording again, reconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a station did not stop within 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationWords</name>
    <message>
        <source>its server could not be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its server refused the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its server could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its server&apos;s certificate is not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer was too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station&apos;s server could not be found (%1). Check the address and the network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station did not answer in time (%1). Check the network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station refused the connection (%1). It may be off the air; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station could not be reached (%1). Check the network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the station broke (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1 was made out for another host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No secure connection to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the station failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the station failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station closed the connection before sending its headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station sent nothing for %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad playlist URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist&apos;s server %1 could not be reached securely: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station answered “%1” instead of sending audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Station redirects more than %n time(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Station redirects to a bad address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station sends a response header that is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This station sends %1, which Aircask cannot record yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist is part of an HLS station; add the station&apos;s own .m3u8 address instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This HLS station sends %1, which Aircask cannot record yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This HLS station sends fragmented MP4 segments, which Aircask cannot record yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This HLS station&apos;s segments are encrypted; Aircask cannot record them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station&apos;s playlist could not be fetched: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station&apos;s playlist answered with HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A segment of the station could not be fetched: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station does not send song titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station sends an invalid metadata interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station sends song titles in an unknown form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full (%1). Free some space or choose another download folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song file could not grow any larger (%1) in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aircask cannot write to the folder %1 (%2). Choose another download folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used (%2). Choose another download folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A song file could not be written in %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory could not be found. Is the computer online?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory did not answer within %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory could not be reached. Check the network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory could not be reached securely: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory could not be asked: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory answered with the HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory answered “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory&apos;s answer named no address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory&apos;s answer is not a list of stations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a station directory id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) (about %1 s) left the station&apos;s playlist before they could be fetched</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Segment %1 answered with HTTP status %2; its %3 s are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shorter than %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title matches “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete: recorded from the middle and cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete: recorded from the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete: cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Aircask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being recorded by %2 (pid %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being recorded by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the songs are cut at their titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not learned yet: the songs are cut at their titles until it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by hand: titles arrive on time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles arrive on time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by hand: titles arrive %1 s before the song starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles arrive about %1 s before the song starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by hand: titles arrive %1 s after the song starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles arrive about %1 s after the song starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: Aircask could not reach the desktop&apos;s sound server (PulseAudio or PipeWire).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound stopped: the desktop&apos;s sound server no longer takes Aircask&apos;s sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once on %1, %2–%3 (next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once on %1, %2–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily, %1–%2 (next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily, %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays, %1–%2 (next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays, %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekends, %1–%2 (next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekends, %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly on %1, %2–%3 (next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly on %1, %2–%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZNInternetVersion</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version was found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::AboutPanel</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built with %1, each under its own free licence.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::Controller</name>
    <message>
        <source>the Aircask window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting (10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records internet radio: one file per song, cut at the quietest moment near each title change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aircask Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch for Wishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Download Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep This Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Previous Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wish List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Toolbar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Aircask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Moved to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a station and press Record, or find one with Find Station (Ctrl+F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a station&apos;s address (Ctrl+N), or find one with Find Station (Ctrl+F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Not Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a station&apos;s address: it holds a blank or a control character. Addresses are sent to the station as they are written; write a blank as %20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove “%1” While It Records?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 Stations That Are Recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording stops. The songs recorded so far stay in the station&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Folder Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station&apos;s folder is made when it first records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aircask cannot record into the folder %1 (%2). Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit While Recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recordings stop. Each song being written stays in its station&apos;s &quot;incomplete&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aircask Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs are cut at the quietest moment near each title change. Stations send titles a few seconds before or after the music changes, so Aircask looks this far around each one. Files are written that much later. Takes effect when a station next starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look before the title change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look after the title change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag each song with its title, artist, station and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip songs shorter than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Common Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip titles matching:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns are separated by &quot;;&quot;; * stands for any text, ? for one character. Skipped songs go into the station&apos;s &quot;skipped&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is out of range: type %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the name empty to take the station&apos;s own. A new name or address applies to the songs recorded from now on, a new choice for the titles from the station&apos;s next connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn from the station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before the song starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after the song starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Already in the List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is already in the list with this address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add it again, or show the station that is there?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wish List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched stations keep the songs whose Ǌrtist - Title” matches a pattern, whole from their start, even when the title came late. * stands for any text, ? for one character; case does not matter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nina Simone - *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a wished song again when the download folder has it already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::ControllerDataSource</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting (attempt %1)… %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: next %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording for %1:%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wished: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::FindStation</name>
    <message>
        <source>Find Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the Radio Browser directory of internet radio stations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example jazz, BBC, Radio Paradise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example news, classical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two letters: DE, GB, US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aircask Can Record It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name or a tag to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the station directory for “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No station in the directory matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) found, the most voted first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is in your stations and recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is in your stations.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::PlayerBar</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected station (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence the player; the volume is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep This Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the song playing now, from its start, into the station&apos;s folder when it ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Previous Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the song before this one into the station&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a station to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous song is being saved into the station&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song playing now will be saved into the station&apos;s folder when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will be saved into the station&apos;s folder when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The station is still being recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved “%1”. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved “%1” in the station&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playing (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a station and press Play to listen to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station is being recorded: every song is saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::ScheduleSheet</name>
    <message>
        <source>has run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule for “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aircask records “%1” at these times while its window is open, or while “aircask run-schedules” runs. A time missed while the computer was off is recorded at once if its end is still ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer yet: describe one below and choose Add Timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end must differ from the start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::SchedulesWindow</name>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No station has a timer. Select a station and choose Schedule... to record it at set times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::ToolbarDelegate</name>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Selected Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Selected Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal File in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a Station in the Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag or add items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>recorder::ZNVersionChecker</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not check for updates: the update feed %2 did not answer with a version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
