"""The application manifest in a program file (resource type 24, id 1):

  dpi_manifest.py aware PROGRAM.exe    the game: declared aware of the
                                       display's dpi (per monitor, version 2
                                       first), and no dependency on the newer
                                       common controls, whose look differs
  dpi_manifest.py none PROGRAM.exe     the script driver: no manifest, so
                                       that the system keeps it at 96 dpi"""
import re
import sys

from program_file import read_resources


def main():
    expect, program = sys.argv[1:3]
    manifests = [(name, data) for kind, name, _, data in read_resources(program) if kind == 24]
    if expect == "none":
        if manifests:
            sys.exit(f"{program} carries a manifest: {manifests[0][1][:200]!r}")
        print(f"{program}: no manifest")
        return
    if [name for name, _ in manifests] != [1]:
        sys.exit(f"{program}: the manifests are {[name for name, _ in manifests]}, not one of id 1")
    text = manifests[0][1].decode("utf-8")
    problems = []
    aware = re.search(r"<dpiAware[^>]*>\s*([^<]*?)\s*</dpiAware>", text)
    if not aware or aware.group(1).lower() != "true/pm":
        problems.append(f"dpiAware is {aware.group(1) if aware else 'missing'}, not true/pm")
    awareness = re.search(r"<dpiAwareness[^>]*>\s*([^<]*?)\s*</dpiAwareness>", text)
    if not awareness or [w.strip() for w in awareness.group(1).split(",")][:1] != ["PerMonitorV2"]:
        problems.append(f"dpiAwareness is {awareness.group(1) if awareness else 'missing'}, not PerMonitorV2 first")
    if "Common-Controls" in text or "<dependency" in text:
        problems.append("it depends on another assembly (the common controls' visual styles)")
    if problems:
        sys.exit(f"{program}'s manifest: " + "; ".join(problems) + "\n" + text)
    print(f"{program}: aware of the display's dpi ({aware.group(1)}; {awareness.group(1)})")


main()
