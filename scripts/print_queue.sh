#!/usr/bin/env bash
# Runs a command with a real print queue as the default printer, on a machine without one:
#
#   bash scripts/print_queue.sh COMMAND [ARGS...]
#
# A private print scheduler (own configuration, own socket, own folders; the machine's printing
# set-up is not touched) gets a raw queue whose backend keeps each job unchanged as
# $PRINT_QUEUE_JOBS/job-<id>.pdf, made the default. The command runs with CUPS_SERVER pointing at
# the scheduler and PRINT_QUEUE naming the queue; the scheduler is stopped by its pid file
# afterwards, whatever happens. Needs root (as CI has) and cups-daemon and cups-client.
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
pidfile="$dir/cupsd.pid"

stop() {
  if [ -s "$pidfile" ]; then
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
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

export CUPS_SERVER="$dir/cups.sock"
/usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$pidfile"

# Wait for the scheduler, at most ten seconds.
running=no
for _ in $(seq 1 100); do
  if ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then break; fi
  if [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; then running=yes; break; fi
  sleep 0.1
done
if [ "$running" != yes ]; then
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
