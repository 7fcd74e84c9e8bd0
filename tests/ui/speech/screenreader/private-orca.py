"""Runs Debian's Orca as the screen-reader test needs it, with three changes to its launcher and none to Orca.

- Orca's launcher refuses to start while any other Orca of the same user runs, and its --replace ends every one
  of them. On a machine where other sessions run theirs, this one minds only its own D-Bus session and display.
- It renames its process "orca", which makes it such an "other Orca" to everyone else's --replace; it keeps the
  interpreter's name instead.
- Its debug file is written line by line, so the test reads each sentence as soon as Orca speaks it, instead of
  when some kilobytes more have piled up.

Usage: (Orca's own interpreter) private-orca.py DEBUG_FILE
Speech is off: every sentence still goes to the debug file, and no speech server is started.
"""
import builtins
import runpy
import sys

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
main.__globals__["open"] = lambda path, mode="r", *rest, **named: builtins.open(path, mode, 1, *rest, **named)
sys.argv = ["orca", "--disable", "speech", "--debug-file", sys.argv[1]]
sys.exit(main())
