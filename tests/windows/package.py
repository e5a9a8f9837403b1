#!/usr/bin/env python3
"""Makes the Windows packages as a player gets them and checks what they hold.

    package.py zip       CPACK BUILD_DIR GAME.exe LICENSE
    package.py installer CPACK BUILD_DIR GAME.exe LICENSE WITH_WINE PREFIX

zip: `cpack -G ZIP` makes one folder holding minaris.exe (the very program
of the build), README.txt and LICENSE.txt (the licence), the texts with
Windows' line ends, and nothing else.
installer: `cpack -G NSIS` makes a 64-bit installer; installed silently under
Wine it puts the same three files (and its uninstaller) into the folder it is
given, with the game in the Start menu, and its uninstaller takes them away
again.
"""
import os
import subprocess
import sys
import tempfile
import zipfile

problems = []


def problem(text):
    problems.append(text)
    print("WRONG: " + text)


def make(cpack, build, generator, into):
    subprocess.run([cpack, "-G", generator, "-B", into, "--config", os.path.join(build, "CPackConfig.cmake")],
                   check=True, capture_output=True, text=True)
    made = [name for name in os.listdir(into) if name.endswith(".zip" if generator == "ZIP" else ".exe")]
    if len(made) != 1:
        sys.exit(f"cpack -G {generator} made {made}")
    return os.path.join(into, made[0])


def check_files(files, game, licence):
    """files: name -> bytes of the package's folder."""
    with open(game, "rb") as f:
        if files.get("minaris.exe") != f.read():
            problem("minaris.exe is not the build's program")
    with open(licence, "rb") as f:
        expected = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    if files.get("LICENSE.txt") != expected:
        problem("LICENSE.txt is not the licence with Windows' line ends")
    readme = files.get("README.txt", b"")
    text = readme.decode("utf-8", errors="replace")
    if "ミナリス" not in text or "minaris.exe" not in text or "LICENSE.txt" not in text:
        problem("README.txt does not tell the player of the game, minaris.exe and the licence")
    if b"\n" in readme.replace(b"\r\n", b""):
        problem("README.txt has lines that do not end in CR LF")


def check_zip(cpack, build, game, licence):
    with tempfile.TemporaryDirectory() as into:
        package = make(cpack, build, "ZIP", into)
        with zipfile.ZipFile(package) as archive:
            names = sorted(archive.namelist())
            print(f"{os.path.basename(package)}: {' '.join(names)}")
            folders = {name.split("/", 1)[0] for name in names}
            if len(folders) != 1:
                problem(f"the zip holds {sorted(folders)}, not one folder")
            files = {name.split("/", 1)[1]: archive.read(name) for name in names if "/" in name}
            if sorted(files) != ["LICENSE.txt", "README.txt", "minaris.exe"]:
                problem(f"the folder holds {sorted(files)}, not minaris.exe, README.txt and LICENSE.txt")
            check_files(files, game, licence)


def check_installer(cpack, build, game, licence, with_wine, prefix):
    folder = "minaris-installed"  # C:\minaris-installed: no blank, so that /D= and _?= take it as it is
    target = os.path.join(prefix, "drive_c", folder)
    start_menu = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                              "ミナリス (Minaris)")
    with tempfile.TemporaryDirectory() as into:
        installer = make(cpack, build, "NSIS", into)
        with open(installer, "rb") as f:
            head = f.read(4096)
        pe = int.from_bytes(head[0x3C:0x40], "little")
        if head[pe + 4:pe + 6] != b"\x64\x86":
            problem("the installer is not a 64-bit program")
        subprocess.run([with_wine, prefix, installer, "/S", "/D=C:\\" + folder], check=True)
    installed = sorted(os.listdir(target)) if os.path.isdir(target) else []
    print(f"installed into C:\\{folder}: {' '.join(installed)}")
    if installed != ["LICENSE.txt", "README.txt", "Uninstall.exe", "minaris.exe"]:
        problem(f"the installer put {installed} into C:\\{folder}")
    files = {}
    for name in installed:
        with open(os.path.join(target, name), "rb") as f:
            files[name] = f.read()
    check_files(files, game, licence)
    if not os.path.isfile(os.path.join(start_menu, "ミナリス.lnk")):
        problem("no Start menu entry ミナリス")
    subprocess.run([with_wine, prefix, f"C:\\{folder}\\Uninstall.exe", "/S", f"_?=C:\\{folder}"], check=True)
    left = sorted(os.listdir(target)) if os.path.isdir(target) else []
    print(f"after the uninstaller: {' '.join(left) or 'nothing'}")
    # Run from where it is (_?=), the uninstaller cannot take itself away.
    if left not in ([], ["Uninstall.exe"]):
        problem(f"the uninstaller left {left}")
    if os.path.exists(start_menu):
        problem("the uninstaller left the Start menu entry")
    if os.path.isdir(target):
        for name in os.listdir(target):
            os.remove(os.path.join(target, name))
        os.rmdir(target)


def main(args):
    if len(args) == 5 and args[0] == "zip":
        check_zip(*args[1:])
    elif len(args) == 7 and args[0] == "installer":
        check_installer(*args[1:])
    else:
        sys.exit(__doc__)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
