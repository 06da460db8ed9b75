#!/usr/bin/env bash
# A real Icecast 2 server on a free loopback port with ffmpeg as its source, for end-to-end tests.
#   icecast.sh start DIR          writes DIR/icecast.xml, starts both, prints the port
#   icecast.sh title DIR TITLE    sets the mount's song title through the admin URL
#   icecast.sh drop DIR AGENT     drops the listeners whose User-Agent begins with AGENT (admin URL)
#   icecast.sh stop DIR           stops both
#   icecast.sh relaunch DIR       starts both again on the same port (after stop)
# The source is a 440 Hz tone that falls silent for 1.5 s every 10 s (from 8.5 s to 10 s of each
# period); DIR/source.start holds the wall-clock second at which it starts.
# ICECAST_CODEC=aac makes the source AAC in ADTS frames (audio/aac) instead of MP3.
# ICECAST_OGG_SOURCE=FILE makes the source a chained Ogg stream instead: FILE's links sent at the
# source's speed, three times over, by ogg-source.py.
# ICECAST_SPEED=N sends the source N times faster than real time (default 1), for tests whose
# outcome depends on the audio's positions and not on its pace: the server passes the audio on as
# fast as it comes, and titles land where the source is when they are set.
# ICECAST_NAME and ICECAST_GENRE name the station and its genre ("Aircask Test Station", "Test").
# ICECAST_BURST=BYTES sends each new listener that much of the latest audio first, as Icecast
# does by default (65536); 0 unless set, so that a listener gets the audio from its connection on.
# ICECAST_TLS_PEM=FILE (certificate and key in one PEM file) adds a TLS listening port, written
# to DIR/icecast.tls-port.
set -euo pipefail
cmd="$1"; dir="$2"
log="$dir/peer.log"

# Whether a process runs (a zombie, ended but not yet reaped, does not).
alive() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ "$state" != Z* ]]
}

launch() {
  local port="$1"
  # Icecast now and then dies as it starts on a busy machine (a segmentation fault before it
  # listens): it is started once more then.
  for attempt in 1 2; do
    icecast2 -c "$dir/icecast.xml" >>"$log" 2>&1 &
    local pid=$!
    echo "$pid" > "$dir/icecast.pid"
    for _ in $(seq 1 100); do
      curl -s -o /dev/null "http://127.0.0.1:$port/" && break
      alive "$pid" || break
      sleep 0.1
    done
    alive "$pid" && break
    echo "icecast2 ended as it started (attempt $attempt)" >>"$log"
  done
  date +%s.%N > "$dir/source.start"
  if [ -n "${ICECAST_OGG_SOURCE:-}" ]; then
    python3 "$(dirname "$0")/ogg-source.py" 127.0.0.1 "$port" /live "$ICECAST_OGG_SOURCE" 3 "${ICECAST_SPEED:-1}" \
      >>"$log" 2>&1 &
    echo $! > "$dir/ffmpeg.pid"
    wait_for_mount "$port"
  fi
  tone="if(lt(mod(t\\,10)\\,8.5)\\,0.4*sin(2*PI*440*t)\\,0)"
  if [ "${ICECAST_CODEC:-mp3}" = "aac" ]; then
    codec=(-c:a aac -b:a 96k -content_type audio/aac -f adts)
  else
    codec=(-c:a libmp3lame -b:a 128k -content_type audio/mpeg -f mp3)
  fi
  ffmpeg -nostdin -loglevel error -readrate "${ICECAST_SPEED:-1}" -f lavfi -i "aevalsrc=${tone}|${tone}:s=44100" \
    "${codec[@]}" -ice_name "${ICECAST_NAME:-Aircask Test Station}" -ice_genre "${ICECAST_GENRE:-Test}" \
    "icecast://source:hackme@127.0.0.1:$port/live" >>"$log" 2>&1 &
  echo $! > "$dir/ffmpeg.pid"
  wait_for_mount "$port"
}

# Prints the port and ends the script once the mount answers.
wait_for_mount() {
  for _ in $(seq 1 100); do
    code=$(curl -s -o /dev/null -m 1 -w '%{http_code}' "http://127.0.0.1:$1/live" || true)
    if [ "$code" = "200" ]; then echo "$1"; exit 0; fi
    sleep 0.2
  done
  echo "the mount /live never came up" >>"$log"
  exit 1
}

case "$cmd" in
start)
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  echo "$port" > "$dir/icecast.port"
  mkdir -p "$dir/icecast-log"
  # Icecast refuses to run as root unless it changes owner; that user must reach its log folder.
  owner=""
  if [ "$(id -u)" -eq 0 ]; then
    owner="<changeowner><user>nobody</user><group>nogroup</group></changeowner>"
    chmod 755 "$dir"
    chmod 777 "$dir/icecast-log"
  fi
  tls=""
  certificate=""
  if [ -n "${ICECAST_TLS_PEM:-}" ]; then
    tls_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    echo "$tls_port" > "$dir/icecast.tls-port"
    cp "$ICECAST_TLS_PEM" "$dir/icecast.pem"
    chmod 644 "$dir/icecast.pem"
    tls="<listen-socket><port>$tls_port</port><bind-address>127.0.0.1</bind-address><ssl>1</ssl></listen-socket>"
    certificate="<ssl-certificate>$dir/icecast.pem</ssl-certificate>"
  fi
  cat > "$dir/icecast.xml" <<XML
<icecast>
  <limits><clients>200</clients><sources>2</sources><burst-size>${ICECAST_BURST:-0}</burst-size><source-timeout>10</source-timeout></limits>
  <authentication>
    <source-password>hackme</source-password>
    <admin-user>admin</admin-user><admin-password>adminpw</admin-password>
  </authentication>
  <hostname>127.0.0.1</hostname>
  <listen-socket><port>$port</port><bind-address>127.0.0.1</bind-address></listen-socket>
  $tls
  <paths>
    <basedir>/usr/share/icecast2</basedir><logdir>$dir/icecast-log</logdir>
    <webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot>
    <pidfile>$dir/icecast-log/icecast.pid</pidfile>
    $certificate
  </paths>
  <logging><errorlog>error.log</errorlog><accesslog>access.log</accesslog><loglevel>2</loglevel></logging>
  <security><chroot>0</chroot>$owner</security>
</icecast>
XML
  launch "$port"
  ;;
relaunch)
  sleep 1
  launch "$(cat "$dir/icecast.port")"
  ;;
title)
  port=$(cat "$dir/icecast.port")
  curl -sf -o /dev/null -G -u admin:adminpw --data-urlencode "mount=/live" --data-urlencode "mode=updinfo" \
    --data-urlencode "song=$3" "http://127.0.0.1:$port/admin/metadata"
  # The title is in force once the server's status shows it.
  for _ in $(seq 1 50); do
    curl -s "http://127.0.0.1:$port/status-json.xsl" | grep -qF "\"$3\"" && exit 0
    sleep 0.1
  done
  echo "the title '$3' never showed in the status" >>"$log"
  exit 1
  ;;
drop)
  port=$(cat "$dir/icecast.port")
  ids=$(curl -sf -G -u admin:adminpw --data-urlencode "mount=/live" "http://127.0.0.1:$port/admin/listclients" |
    python3 -c '
import sys, xml.etree.ElementTree as tree
for listener in tree.parse(sys.stdin).iter("listener"):
    if (listener.findtext("UserAgent") or "").startswith(sys.argv[1]):
        print(listener.findtext("ID"))' "$3")
  [ -n "$ids" ] || { echo "no listener's agent begins with '$3'" >>"$log"; exit 1; }
  for id in $ids; do
    curl -sf -o /dev/null -G -u admin:adminpw --data-urlencode "mount=/live" --data-urlencode "id=$id" \
      "http://127.0.0.1:$port/admin/killclient"
  done
  ;;
stop)
  # Killed outright: on SIGTERM both take seconds to end, and the listeners' connections close
  # the same either way, as when a station's server goes away.
  for p in ffmpeg icecast; do
    if [ -f "$dir/$p.pid" ]; then
      pid=$(cat "$dir/$p.pid")
      kill -KILL "$pid" 2>/dev/null || true
      # Gone once it has ended; its parent may reap it later (a zombie holds no socket).
      for _ in $(seq 1 50); do
        state=$(ps -o stat= -p "$pid" 2>/dev/null) || break
        [[ "$state" == Z* ]] && break
        sleep 0.1
      done
    fi
  done
  ;;
esac
