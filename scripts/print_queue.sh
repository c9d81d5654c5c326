#!/usr/bin/env bash
# Runs a command with a real print queue as the default printer, on a machine without one:
#
#   bash scripts/print_queue.sh COMMAND [ARGS...]
#
# A private print scheduler (own configuration, own socket, own folders; the machine's printing
# set-up is not touched) gets a raw queue whose backend keeps each job unchanged as
# $PRINT_QUEUE_JOBS/job-<id>.pdf, made the default. The command runs with CUPS_SERVER pointing at
# the scheduler, PRINT_QUEUE naming the queue and PRINT_QUEUE_SCHEDULER naming a helper that
# starts the scheduler, stops it (it goes away), pauses it (it stops answering) or resumes it:
# "$PRINT_QUEUE_SCHEDULER" start|stop|pause|resume. The scheduler is stopped afterwards, whatever
# happens. Needs root (as CI has) and cups-daemon and cups-client.
set -euo pipefail
export LC_ALL=C

if [ "$(id -u)" != 0 ]; then
  echo "print_queue.sh: the print scheduler needs root" >&2
  exit 1
fi
for tool in /usr/sbin/cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "print_queue.sh: $tool is missing (cups-daemon, cups-client)" >&2; exit 1; }
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/print-queue.XXXXXX")
chmod 755 "$dir"
scheduler="$dir/scheduler"

stop() {
  if [ -x "$scheduler" ]; then "$scheduler" stop; fi
  rm -rf "$dir"
}
trap stop EXIT

mkdir -p "$dir"/{conf,bin/backend,spool/tmp,state,cache,log,jobs}
chmod 1777 "$dir/spool/tmp"
# The scheduler's own programs, and a backend of ours beside them.
for f in /usr/lib/cups/*; do
  [ "$(basename "$f")" = backend ] || ln -s "$f" "$dir/bin/"
done
cat >"$dir/bin/backend/capture" <<'EOF'
#!/bin/sh
# Without arguments the scheduler asks which devices this backend offers.
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Keeps each job as a file"'
  exit 0
fi
out="${DEVICE_URI#capture:}/job-$1.pdf"
if [ $# -ge 6 ]; then cp "$6" "$out.part"; else cat >"$out.part"; fi
mv "$out.part" "$out"
EOF
chmod 700 "$dir/bin/backend/capture" # run as root, so it may write the jobs folder

cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
ServerBin $dir/bin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
StateDir $dir/state
CacheDir $dir/cache
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice No
EOF
cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
EOF

cat >"$scheduler" <<'EOF'
#!/usr/bin/env bash
# The private print scheduler by its pid file: start (and wait until it answers), stop, pause
# (it stops answering), resume.
set -euo pipefail
dir=$(cd "$(dirname "$0")" && pwd)
pidfile="$dir/cupsd.pid"
export CUPS_SERVER="$dir/cups.sock"
pid=$(cat "$pidfile" 2>/dev/null || true)
# Running, and not a zombie waiting for a parent that has gone.
alive() { [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] && [ "$(cut -d' ' -f3 "/proc/$pid/stat")" != Z ]; }
case "${1:-}" in
start)
  /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  pid=$!
  echo "$pid" >"$pidfile"
  # At most ten seconds.
  for _ in $(seq 1 100); do
    alive || exit 1
    if [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; then exit 0; fi
    sleep 0.1
  done
  exit 1 ;;
stop)
  alive || exit 0
  kill -CONT "$pid" 2>/dev/null || true
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do alive || exit 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true ;;
pause) alive && kill -STOP "$pid" ;;
resume) alive && kill -CONT "$pid" ;;
*) echo "usage: $0 start|stop|pause|resume" >&2; exit 2 ;;
esac
EOF
chmod 755 "$scheduler"

export CUPS_SERVER="$dir/cups.sock" PRINT_QUEUE_SCHEDULER="$scheduler"
if ! "$scheduler" start; then
  echo "print_queue.sh: the print scheduler did not start" >&2
  cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null >&2 || true
  exit 1
fi

export PRINT_QUEUE=capture PRINT_QUEUE_JOBS="$dir/jobs"
lpadmin -p "$PRINT_QUEUE" -E -v "capture:$PRINT_QUEUE_JOBS" -m raw 2>&1 | grep -v 'Raw queues are deprecated' >&2 || true
lpadmin -d "$PRINT_QUEUE"
if [ "$(lpstat -d)" != "system default destination: $PRINT_QUEUE" ]; then
  echo "print_queue.sh: the queue could not be made the default" >&2
  cat "$dir/log/error_log" >&2 || true
  exit 1
fi

status=0
timeout 300 "$@" || status=$?
if [ "$status" != 0 ]; then
  echo "print_queue.sh: '$*' failed ($status); scheduler log:" >&2
  cat "$dir/log/error_log" >&2 || true
fi
exit "$status"
