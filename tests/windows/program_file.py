#!/usr/bin/env python3
"""Checks what a Windows program file of the build carries.

    program_file.py exports   OBJDUMP PROGRAM.exe HANDLER_LIST
    program_file.py imports   OBJDUMP PROGRAM.exe
    program_file.py resources PROGRAM.exe RECORD.bin

exports: `objdump -p` shows exactly the FE$ handlers of the list in the
export table, and nothing else.
imports: `objdump -p` shows only DLLs that come with Windows (no C++ or GCC
run-time DLL, no Qt).
resources: the resource section, read here from the file itself, holds
MAINFORM as raw data (type 10) in language 1041 with the record's very bytes
(2679 of them), QZ$VERSIONINFO beside it, an icon and version information;
and the record is nowhere else in the file.

Prints what it found, and what is wrong; the status is 1 when anything is.
"""
import re
import struct
import subprocess
import sys

# The DLLs of Windows itself that a Win32 program of ours may import.
WINDOWS_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "comdlg32.dll", "comctl32.dll", "shell32.dll",
    "ole32.dll", "oleaut32.dll", "advapi32.dll", "msvcrt.dll", "winmm.dll", "version.dll",
    "shlwapi.dll", "imm32.dll", "uxtheme.dll", "dwmapi.dll", "msimg32.dll", "usp10.dll",
    "ntdll.dll", "bcrypt.dll", "ws2_32.dll", "winspool.drv", "gdiplus.dll", "ucrtbase.dll",
}

problems = []


def problem(text):
    problems.append(text)
    print("WRONG: " + text)


def objdump(tool, program):
    return subprocess.run([tool, "-p", program], check=True, capture_output=True, text=True).stdout


def check_exports(tool, program, handler_list):
    with open(handler_list, encoding="utf-8") as f:
        expected = sorted(re.findall(r'"(FE\$[A-Za-z0-9_]+)"', f.read()))
    text = objdump(tool, program)
    table = text.split("[Ordinal/Name Pointer] Table", 1)
    names = []
    if len(table) == 2:
        for line in table[1].splitlines()[1:]:
            match = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s*$", line)
            if not match:
                break
            names.append(match.group(1))
    print(f"{program}: {len(names)} exports: {' '.join(names)}")
    if len(expected) != 14:
        problem(f"{handler_list} names {len(expected)} handlers, not fourteen")
    if sorted(names) != expected:
        problem(f"the exports are not the list's: missing {sorted(set(expected) - set(names))}, "
                f"more {sorted(set(names) - set(expected))}")


def check_imports(tool, program):
    dlls = re.findall(r"^\s*DLL Name: (\S+)\s*$", objdump(tool, program), re.MULTILINE)
    print(f"{program}: imports {' '.join(dlls)}")
    if not dlls:
        problem("no imported DLL at all: is this a Windows program?")
    for dll in dlls:
        if dll.lower() not in WINDOWS_DLLS:
            problem(f"{dll} does not come with Windows")


def read_resources(program):
    """Every resource of the file: (type, name, language, data)."""
    with open(program, "rb") as f:
        image = f.read()
    (pe,) = struct.unpack_from("<I", image, 0x3C)
    if image[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{program} is not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", image, directories + 2 * 8)
    if not rsrc_rva:
        return []
    table = optional + optional_size
    spans = []
    for i in range(sections):
        _, virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<8sIIII", image, table + 40 * i)
        spans.append((rva, max(virtual_size, raw_size), raw_offset))

    def offset_of(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        sys.exit(f"{program}: address {rva:#x} is in no section")

    base = offset_of(rsrc_rva)

    def name_of(entry_name):
        if entry_name & 0x80000000:
            at = base + (entry_name & 0x7FFFFFFF)
            (length,) = struct.unpack_from("<H", image, at)
            return image[at + 2:at + 2 + 2 * length].decode("utf-16-le")
        return entry_name

    def entries(at):
        named, numbered = struct.unpack_from("<12xHH", image, base + at)
        for i in range(named + numbered):
            yield struct.unpack_from("<II", image, base + at + 16 + 8 * i)

    found = []
    for type_name, type_at in entries(0):
        for name, name_at in entries(type_at & 0x7FFFFFFF):
            for language, data_at in entries(name_at & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", image, base + data_at)
                start = offset_of(data_rva)
                found.append((name_of(type_name), name_of(name), language, image[start:start + size]))
    return found


def check_resources(program, record_file):
    with open(record_file, "rb") as f:
        record = f.read()
    resources = read_resources(program)
    for kind, name, language, data in resources:
        print(f"{program}: resource type {kind} name {name} language {language}: {len(data)} bytes")
    raw = {(name, language): data for kind, name, language, data in resources if kind == 10}
    if len(record) != 2679:
        problem(f"{record_file} is {len(record)} bytes, not 2679")
    if raw.get(("MAINFORM", 1041)) != record:
        problem(f"MAINFORM in language 1041 is not the {len(record)} bytes of {record_file}")
    if raw.get(("QZ$VERSIONINFO", 1041)) != b"QZ\0\0\x05\0\x10\0":
        problem("QZ$VERSIONINFO in language 1041 is not the 8 bytes QZ, 0, 5, 16")
    if sorted(raw) != [("MAINFORM", 1041), ("QZ$VERSIONINFO", 1041)]:
        problem(f"the raw data resources are {sorted(raw)}, not MAINFORM and QZ$VERSIONINFO alone")
    # The program reads its record from the resource, so no table compiled
    # into its code holds another copy.
    with open(program, "rb") as f:
        copies = f.read().count(record)
    if copies != 1:
        problem(f"the file holds the record {copies} times, not once (in its resources)")
    kinds = {kind for kind, _, _, _ in resources}
    for kind, what in ((14, "icon"), (3, "icon image"), (16, "version information")):
        if kind not in kinds:
            problem(f"no {what} (resource type {kind})")


def main(args):
    if len(args) == 4 and args[0] == "exports":
        check_exports(*args[1:])
    elif len(args) == 3 and args[0] == "imports":
        check_imports(*args[1:])
    elif len(args) == 3 and args[0] == "resources":
        check_resources(*args[1:])
    else:
        sys.exit(__doc__)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
