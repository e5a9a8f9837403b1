#!/bin/sh
# Runs a command on a desktop of its own, as a screen reader's user has one: a
# virtual X display and a D-Bus session, on which the accessibility bus and its
# registry start when first asked for. Both end with the command.
set -eu
# Nothing of the desktop this was started from may leak in.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$@"
