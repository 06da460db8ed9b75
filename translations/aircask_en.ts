<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AircaskCommandWords</name>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n timer(s), no number %2</source>
        <translation>
            <numerusform>&quot;%1&quot; has %n timer, no number %2</numerusform>
            <numerusform>&quot;%1&quot; has %n timers, no number %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationRecorderWords</name>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n song</numerusform>
            <numerusform>%n songs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationWords</name>
    <message numerus="yes">
        <source>Station redirects more than %n time(s)</source>
        <translation>
            <numerusform>Station redirects more than %n time</numerusform>
            <numerusform>Station redirects more than %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) (about %1 s) left the station&apos;s playlist before they could be fetched</source>
        <translation>
            <numerusform>%n segment (about %1 s) left the station&apos;s playlist before it could be fetched</numerusform>
            <numerusform>%n segments (about %1 s) left the station&apos;s playlist before they could be fetched</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>recorder::FindStation</name>
    <message numerus="yes">
        <source>%n station(s) found, the most voted first.</source>
        <translation>
            <numerusform>%n station found.</numerusform>
            <numerusform>%n stations found, the most voted first.</numerusform>
        </translation>
    </message>
</context>
</TS>
