# Sourced by the test command: runs its work as named stages and, however it ends, prints each
# stage's time and how many of the compilations ccache answered from its cache.
#   stage NAME COMMAND...        runs COMMAND, timed under NAME
#   stage_start NAME COMMAND...  starts COMMAND in the background (its output goes to a log that
#                                is shown when it is waited for); stage_wait NAME waits for it
stage_names=()
stage_times=()
stage_results=()
declare -A stage_pids=() stage_begun=() stage_logs=()
stages_begun=$(date +%s)

ccache_counts() { # hits misses, or nothing without ccache
  command -v ccache >/dev/null || return 0
  ccache --print-stats 2>/dev/null | awk '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses += $2 }
    END { print hits + 0, misses + 0 }'
}
ccache_before=$(ccache_counts)

stage_record() { # name seconds result
  stage_names+=("$1")
  stage_times+=("$2")
  stage_results+=("$3")
}

stage() {
  local name=$1 begun status=0
  shift
  echo "== $name"
  begun=$(date +%s)
  "$@" || status=$?
  stage_record "$name" $(($(date +%s) - begun)) "$([ $status -eq 0 ] && echo ok || echo "failed ($status)")"
  return $status
}

stage_start() {
  local name=$1 log
  shift
  log=$(mktemp)
  echo "== $name (beside what follows)"
  stage_begun[$name]=$(date +%s)
  stage_logs[$name]=$log
  # Its time is until it ends, not until it is waited for.
  (
    status=0
    "$@" >"$log" 2>&1 || status=$?
    date +%s >"$log.end"
    exit $status
  ) &
  stage_pids[$name]=$!
}

stage_wait() {
  local name=$1 status=0 log ended
  wait "${stage_pids[$name]}" || status=$?
  log=${stage_logs[$name]}
  echo "== $name (output)"
  cat "$log"
  ended=$(cat "$log.end" 2>/dev/null || date +%s)
  rm -f "$log" "$log.end"
  stage_record "$name (beside)" $((ended - ${stage_begun[$name]})) "$([ $status -eq 0 ] && echo ok || echo "failed ($status)")"
  unset "stage_pids[$name]"
  return $status
}

stage_summary() {
  local i total=$(($(date +%s) - stages_begun)) name
  # A stage still running in the background when the command ends (another failed first).
  for name in "${!stage_pids[@]}"; do
    kill "${stage_pids[$name]}" 2>/dev/null || true
    stage_record "$name" $(($(date +%s) - ${stage_begun[$name]})) "stopped"
  done
  echo
  echo "== stage times"
  for i in "${!stage_names[@]}"; do
    printf '%-44s %4d:%02d  %s\n' "${stage_names[$i]}" $((stage_times[i] / 60)) $((stage_times[i] % 60)) \
      "${stage_results[$i]}"
  done
  printf '%-44s %4d:%02d\n' "all" $((total / 60)) $((total % 60))
  local after hits misses
  after=$(ccache_counts)
  if [ -n "$after" ] && [ -n "$ccache_before" ]; then
    read -r hits misses <<<"$(echo "$ccache_before $after" | awk '{ print $3 - $1, $4 - $2 }')"
    if [ $((hits + misses)) -gt 0 ]; then
      echo "ccache: $hits of $((hits + misses)) compilations from the cache ($((100 * hits / (hits + misses)))%)"
    fi
  fi
}
