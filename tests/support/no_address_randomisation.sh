#!/bin/sh
# Runs a program with address-space randomisation off where the system lets us (ThreadSanitizer's
# fixed memory layout does not fit every randomisation a kernel may be set to), and as it is
# where it does not (a container may forbid the switch).
if setarch -R true 2>/dev/null; then
  exec setarch -R "$@"
fi
exec "$@"
