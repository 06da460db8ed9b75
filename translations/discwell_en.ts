<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DiscwellCommandWords</name>
    <message numerus="yes">
        <source>(%n track(s))</source>
        <translation>
            <numerusform>(%n track)</numerusform>
            <numerusform>(%n tracks)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>encoding %1 and %n more</source>
        <translation>
            <numerusform>encoding %1 and %n more</numerusform>
            <numerusform>encoding %1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--pick %1: only %n match(es) were found</source>
        <translation>
            <numerusform>--pick %1: only %n match was found</numerusform>
            <numerusform>--pick %1: only %n matches were found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds the disc as it was read: all %n track(s) have the checksums of its log.</source>
        <translation>
            <numerusform>“%1” holds the disc as it was read: the track has the checksums of its log.</numerusform>
            <numerusform>“%1” holds the disc as it was read: all %n tracks have the checksums of its log.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” differs from the disc as it was read: %2 of %n track(s) do not have the checksums of its log.</source>
        <translation>
            <numerusform>“%1” differs from the disc as it was read: %2 of %n track does not have the checksums of its log.</numerusform>
            <numerusform>“%1” differs from the disc as it was read: %2 of %n tracks do not have the checksums of its log.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The read offset of %1 is %2 samples (track(s) %3 match AccurateRip with it).</source>
        <translation>
            <numerusform>The read offset of %1 is %2 samples (track %3 matches AccurateRip with it).</numerusform>
            <numerusform>The read offset of %1 is %2 samples (tracks %3 match AccurateRip with it).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RipWords</name>
    <message numerus="yes">
        <source>%n track(s) in “%1”</source>
        <translation>
            <numerusform>%n track in “%1”</numerusform>
            <numerusform>%n tracks in “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n track(s) in “%1”.</source>
        <translation>
            <numerusform>Done: %n track in “%1”.</numerusform>
            <numerusform>Done: %n tracks in “%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished, nothing half-written kept.</source>
        <translation>
            <numerusform>Stopped: %1 of %n track finished, nothing half-written kept.</numerusform>
            <numerusform>Stopped: %1 of %n tracks finished, nothing half-written kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n track(s) finished in %2, nothing half-written kept.</source>
        <translation>
            <numerusform>Stopped: %1 of %n track finished in %2, nothing half-written kept.</numerusform>
            <numerusform>Stopped: %1 of %n tracks finished in %2, nothing half-written kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The encoder failed on %n track(s); the others are kept.</source>
        <translation>
            <numerusform>The encoder failed on %n track; the others are kept.</numerusform>
            <numerusform>The encoder failed on %n tracks; the others are kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some tags were not written: %1 (and %n more).</source>
        <translation>
            <numerusform>Some tags were not written: %1 (and %n more).</numerusform>
            <numerusform>Some tags were not written: %1 (and %n more).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Track %1 read differently each of %n time(s): it may hold errors.</source>
        <translation>
            <numerusform>Track %1 read differently each of %n time: it may hold errors.</numerusform>
            <numerusform>Track %1 read differently each of %n times: it may hold errors.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: all %n track(s) are accurate.</source>
        <translation>
            <numerusform>AccurateRip: the track is accurate.</numerusform>
            <numerusform>AccurateRip: all %n tracks are accurate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AccurateRip: %1 of %n track(s) not accurate.</source>
        <translation>
            <numerusform>AccurateRip: %1 of %n track not accurate.</numerusform>
            <numerusform>AccurateRip: %1 of %n tracks not accurate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>CTDB: all %n track(s) are accurate.</source>
        <translation>
            <numerusform>CTDB: the track is accurate.</numerusform>
            <numerusform>CTDB: all %n tracks are accurate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>CTDB: %1 of %n track(s) not accurate.</source>
        <translation>
            <numerusform>CTDB: %1 of %n track not accurate.</numerusform>
            <numerusform>CTDB: %1 of %n tracks not accurate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ripper::AppController</name>
    <message numerus="yes">
        <source>Saving to %1 and %n other folder(s)</source>
        <translation>
            <numerusform>Saving to %1 and one other folder</numerusform>
            <numerusform>Saving to %1 and %n other folders</numerusform>
        </translation>
    </message>
</context>
</TS>
