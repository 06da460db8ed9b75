#!/bin/sh
# The man pages render without a warning and name every option their program's --help names;
# the example systemd timer's calendar is one systemd reads.
set -eu
bin=$1 man=$2 docs=$3
status=0
for program in aircask discwell; do
    for page in "$man/$program.1" "$man/de/$program.1"; do
        warnings=$(groff -K utf8 -man -ww -z "$page" 2>&1) || true
        if [ -n "$warnings" ]; then
            echo "$page: $warnings"; status=1
        fi
    done
    topics=record; [ $program = discwell ] && topics=rip
    [ $program = aircask ] && topics="record search schedule run-schedules listen watch wish"
    for option in $(for topic in $topics; do "$bin/$program" --help "$topic"; done | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        for page in "$man/$program.1" "$man/de/$program.1"; do
            if ! grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$page"; then
                echo "$page does not name $option"; status=1
            fi
        done
    done
done
calendar=$(sed -n 's/^OnCalendar=//p' "$docs/systemd/aircask-morning.timer")
if command -v systemd-analyze >/dev/null; then
    systemd-analyze calendar "$calendar" >/dev/null || { echo "OnCalendar=$calendar is not a calendar"; status=1; }
fi
grep -q 'aircask record --for 2h' "$docs/systemd/aircask-morning.service" || { echo "the service records no 2 h"; status=1; }
grep -q '^ExecStart=/usr/bin/aircask run-schedules$' "$docs/systemd/aircask-schedules.service" ||
    { echo "the schedules service does not run aircask run-schedules"; status=1; }
"$bin/aircask" run-schedules --help >/dev/null || { echo "aircask has no run-schedules"; status=1; }
exit $status
