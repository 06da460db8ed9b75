<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>DiscwellCommandWords</name>
    <message>
        <source>&quot;discwell drives&quot; takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;discwell verify-image&quot; takes one disc image&apos;s cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;discwell verify-log&quot; takes one log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;discwell offset&quot; takes a drive or a disc image, and --save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the source to rip: a drive, a disc image or a CD folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one source to rip, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --output needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --style needs a name style such as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use --preset or --expert, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no preset &quot;%1&quot;: use standard, extreme, insane, abr192 or cbr128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --expert needs lame&apos;s options, such as &quot;-V 2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --jobs takes a number from 1 to 64, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --server needs a freedb server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --source takes musicbrainz, freedb or both, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use --pick or --first, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --pick takes the number of a match (1 for the first), not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --format: Name a format: mp3, flac, opus or image, or several such as &quot;flac,opus&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --format: There is no format &quot;%1&quot;: use mp3, flac, opus or image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --flac-level takes a number from 0 to 8, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --opus-bitrate takes kbit/s from %1 to %2, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --cover takes none, embedded, file or both, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --hidden-track takes track, merge or none, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n track(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encoding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>encoding %1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looking up the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>--pick %1: only %n match(es) were found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Several matches were found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which one? [1-%1, 0 for none]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no %1 (a drive, a disc image or a CD folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names would collide: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The tracks keep their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder failed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several matches were found; choose one with --pick N (or --first):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no rip log with checksums beside “%1”, so the image cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log beside “%1” was changed after Discwell wrote it, so it proves nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIFFERENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1: AccurateRip %2, CTDB %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds the disc as it was read: all %n track(s) have the checksums of its log.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” differs from the disc as it was read: %2 of %n track(s) do not have the checksums of its log.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No drive holds an audio CD. Put in a disc many people own, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading %1 and asking AccurateRip…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The read offset of %1 is %2 samples (track(s) %3 match AccurateRip with it).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the settings could not be saved in “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in Discwell&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No drive holds an audio CD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log “%1” cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is as Discwell wrote it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log was changed after Discwell wrote it: its checksum does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log has no checksum line at its end, so it cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Audio CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a CD drive, a disc image or a folder of tracks, or drop one here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d track number, %t title, %a artist, %l album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d - %t.mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces in file names become underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An artist folder with the album folders inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole disc as one FLAC file with its cue sheet, from which the disc can be burned again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC compression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 is fastest, 8 makes the smallest files; every level is lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus bit rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 to 160 kbit/s is transparent for most music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--alt-preset standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--alt-preset extreme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--alt-preset insane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--alt-preset 192</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-b 128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-V 2 -q 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cue sheet and a log beside the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc&apos;s tracks and indexes, and how each track was read and verified; the log ends with a checksum that shows any later edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo pre-emphasis (50/15 µs) before encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some early CDs were recorded with their treble raised; players are meant to lower it again. With this on, such tracks are encoded with it lowered; otherwise they keep the disc&apos;s audio and are tagged PREEMPHASIS=1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A playlist (.m3u8) beside each album&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album&apos;s files in track order, with their lengths and titles, for players that open a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReplayGain (track and album gains in the tags)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover art:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As cover.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the files and as cover.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify with AccurateRip and CTDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each track&apos;s checksums are held against those of other people&apos;s rips of the disc, in AccurateRip and the CUETools database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your drive&apos;s read offset (a property of its model, such as +6 or +667); disc images need none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds the offset from the disc in the drive, when AccurateRip knows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read each track twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each track is read again and the two readings compared; a track whose readings differ is read until two agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio hidden before track 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some discs hide a song before track 1, found by rewinding from its start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A track of its own (track 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the start of track 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gapless MP3 (one encoder run for all tracks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit track information first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freedb server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CDDB server: host, host:port, or the address of its CDDB script (http://…/~cddb/cddb.cgi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look up titles in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz, then freedb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freedb only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freedb servers and MusicBrainz ask who is asking; gnudb may refuse clients it does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks encoded at once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
    <name>RipWords</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc could not be read: %1 Check that it is an audio CD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) in “%1”</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Done: %n track(s) in “%1”.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished, nothing half-written kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished in %2, nothing half-written kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped while reading the disc; nothing was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped while looking up the disc; nothing was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped before encoding; nothing was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a CD drive, a disc image or a folder of tracks first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names would collide: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no track to rip in “%1”. Check that the disc is in the drive, or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder “%1” could not be started. Reinstall Discwell, or check that lame is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 encoder “%2” could not be started. Install it with “sudo apt install %3”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The encoder failed on %n track(s); the others are kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The disc could not be read to its end; the tracks read are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc image holds the whole disc: choose every track of a disc (or image) to make one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc image could not be written: %1. The other formats&apos; files are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc image could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titles are the disc&apos;s own (CD-Text): no service knows the disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titles are the disc&apos;s own (CD-Text): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz does not know this disc; you can add it at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cover art: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Some tags were not written: %1 (and %n more).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Some tags were not written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Track %1 read differently each of %n time(s): it may hold errors.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The disc is not in AccurateRip: the rip could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rip could not be verified: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: all %n track(s) are accurate.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: %1 of %n track(s) not accurate.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The disc is in neither AccurateRip nor the CUETools database: the rip could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CUETools database could not be asked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>CTDB: all %n track(s) are accurate.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>CTDB: %1 of %n track(s) not accurate.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>CTDB %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTDB %1 at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate (AccurateRip %1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate (AccurateRip %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate (confidence %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not accurate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in AccurateRip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc in neither database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc not in AccurateRip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccurateRip could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked: the track could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a %2 file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cover could not be saved as “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet could not be written as “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log could not be written as “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the playlist could not be written as “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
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
    <name>ripper::AlbumPanel</name>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>–</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc&apos;s number in a set of several discs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many discs the set has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ripper::AppController</name>
    <message>
        <source>Not a cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cover cannot be changed while a job runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a JPEG, PNG or GIF image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the disc… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tracks %1 of the disc match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1 of the disc matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image needs no read offset: without one, %1 AccurateRip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive needs no read offset: without one, %1 AccurateRip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was read %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive reads %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search was cancelled; the offset is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on without titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No titles found: %1 The tracks keep their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discwell Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put a disc many people own in the drive and choose it as the source, then press Find.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking AccurateRip about the disc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track is checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the tracks to rip in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped track %1, the one encoding longest; select a track to skip another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the disc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking up the disc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the release that is this disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the titles, then press OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to %1 and one other folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to %1 and %2 other folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the disc image… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the gains and the cover…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — about %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz does not know this disc; &lt;a href=&quot;%1&quot;&gt;you can add it there&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some tracks were not encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job could not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Source...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discwell Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Discwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns audio CDs into MP3, FLAC and Opus files, with titles from MusicBrainz and freedb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discwell cannot write into “%1”. Choose a folder you can write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Audio CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for CD drives…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio CD in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CD drive with an audio CD was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Disc Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc images (*.cue *.toc *.nrg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an Audio CD Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files (*.aiff *.aif *.wav);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the job before choosing another CD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles and Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your address is sent only to the freedb server and MusicBrainz, as who asks. Without it they are told nothing about you, but gnudb may refuse clients it cannot reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading and Checking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ripper::CoverWell</name>
    <message>
        <source>No cover

Drop an image
here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album&apos;s cover: the Cover Art Archive&apos;s, once the disc is known. Drop an image here, or click to choose one, to use it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album&apos;s cover, %1 × %2 pixels. Right-click to remove it or choose another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ripper::FreedbAlbumMatchesController</name>
    <message>
        <source>Which Release Is This Disc?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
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
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of These</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several releases match this disc. Choose the one you have:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freedb&apos;s entry in its category “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ripper::TrackInfo</name>
    <message>
        <source>Track Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Disc&apos;s CD-Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The artist, album and titles the disc itself carries, in place of these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ripper::TrackList</name>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder failed on this track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder failed on this track: “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other people&apos;s drives read this track differently. Check the disc for scratches, and the drive&apos;s read offset in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
