#!/bin/bash
# Runs a command on a desktop of its own with the Orca screen reader, as a
# blind player has one: a virtual X display with a window manager, a D-Bus
# session with the accessibility bus, speech-dispatcher speaking through its
# espeak-ng module to a null sound device, and Orca. The command finds what
# was spoken in the speech-dispatcher log that MINARIS_SPEECH_LOG names.
#
# Everything runs in a process namespace of its own, with a home and XDG
# folders of its own: Orca refuses to start while another Orca of the same
# user runs anywhere on the machine, and would end the others if told to
# replace them; in there it sees only its own. All of it ends with the
# command, whose exit code is this script's.
set -euo pipefail

stage="${1:-}"
if [ "$stage" != --namespace ] && [ "$stage" != --session ]; then
    unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY SPEECHD_ADDRESS
    namespace=(unshare --pid --fork --mount-proc --kill-child)
    if [ "$(id -u)" -ne 0 ]; then
        namespace=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
    fi
    exec "${namespace[@]}" "$0" --namespace "$@"
fi
shift

# Every wait below ends by itself: the condition, tried every tenth of a
# second, for at most this many seconds.
wait_for() {
    local seconds="$1" what="$2"
    shift 2
    for _ in $(seq $((seconds * 10))); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    echo "with_orca.sh: $what did not come within $seconds s" >&2
    return 1
}

if [ "$stage" = --namespace ]; then
    # The first process of the namespace: when it ends, so does every other.
    [ $$ -eq 1 ] || { echo "with_orca.sh: not in a namespace of its own" >&2; exit 1; }
    root="$(mktemp -d "${TMPDIR:-/tmp}/minaris-orca.XXXXXX")"
    finish() {
        kill -KILL -1 2>/dev/null || true
        rm -rf "$root"
    }
    trap finish EXIT
    mkdir -p "$root/home" "$root/runtime" "$root/config/speech-dispatcher" "$root/logs"
    chmod 700 "$root/runtime"
    export HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" XDG_CONFIG_HOME="$root/config"
    export XDG_DATA_HOME="$root/home/.local/share" XDG_CACHE_HOME="$root/home/.cache" XDG_STATE_HOME="$root/home/.local/state"
    export MINARIS_ORCA_ROOT="$root"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/display" 2>"$root/logs/xvfb.log" &
    wait_for 20 "the X server" test -s "$root/display"
    export DISPLAY=":$(cat "$root/display")"
    status=0
    dbus-run-session -- "$0" --session "$@" || status=$?
    exit "$status"
fi

root="$MINARIS_ORCA_ROOT"
logs="$root/logs"
matchbox-window-manager -use_titlebar no >"$logs/window-manager.log" 2>&1 &

# Speech: espeak-ng, its sound into ALSA's null device, and a log that holds
# each text as it goes to the synthesiser.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
config="$XDG_CONFIG_HOME/speech-dispatcher"
cp -r /etc/speech-dispatcher/modules "$config/"
cat >"$config/speechd.conf" <<CONF
LogLevel 5
LogDir "$logs"
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
speech-dispatcher --run-daemon --timeout 0 --config-dir "$config" --log-dir "$logs" >"$logs/speech-dispatcher.out" 2>&1
wait_for 20 "speech-dispatcher's socket" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
export MINARIS_SPEECH_LOG="$logs/speech-dispatcher.log"

# Assistive technology on, as a desktop with a screen reader has it: the
# accessibility bus says so to every program that starts.
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
wait_for 20 "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

orca >"$logs/orca.log" 2>&1 &
# Its first words, "Screen reader on", with marks between the words.
spoke() { grep -q 'Screen .*reader .*on' "$MINARIS_SPEECH_LOG" 2>/dev/null; }
if ! wait_for 60 "Orca's first words" spoke; then
    tail -n 20 "$logs/orca.log" >&2 || true
    exit 1
fi

status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ -n "${MINARIS_ORCA_KEEP_LOGS:-}" ]; then
    cp -r "$logs" "$MINARIS_ORCA_KEEP_LOGS"
fi
exit "$status"
