#!/usr/bin/env python3
"""Exports the example drawing with the command-line tool and reads it with ezdxf.

An independent reader must recover the file without errors, decode the Cyrillic texts from the
declared code page, and see every LINE, TEXT and POLYLINE entity that the file holds.

Usage: check_with_ezdxf.py DUNMALET_CLI PROJECT.dml
Exit 77 (skipped) when ezdxf is not installed.
"""
import collections
import os
import subprocess
import sys
import tempfile

SKIP = 77


def entity_counts_in_file(data: bytes) -> collections.Counter:
    """Counts the entities of the ENTITIES section by walking the group pairs of the raw file."""
    lines = data.decode("cp1251").split("\r\n")
    counts = collections.Counter()
    in_entities = False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1]
        if code == "2" and value == "ENTITIES":
            in_entities = True
        elif in_entities and code == "0":
            if value == "ENDSEC":
                break
            counts[value] += 1
    return counts


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        from ezdxf import recover
    except ImportError:
        print("SKIP: ezdxf is not installed (Debian package python3-ezdxf)")
        return SKIP
    cli, project = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "example.dxf")
        run = subprocess.run([cli, "export", project, "-o", out], capture_output=True)
        if run.returncode != 0:
            print("export failed:", run.stderr.decode(errors="replace"), file=sys.stderr)
            return 1
        with open(out, "rb") as f:
            data = f.read()
        doc, auditor = recover.readfile(out)

    if auditor.has_errors:
        failures.append("reader reports errors: " + "; ".join(e.message for e in auditor.errors))
    if doc.encoding.lower() not in ("cp1251", "windows-1251"):
        failures.append("encoding read as " + doc.encoding)

    msp = doc.modelspace()
    read = collections.Counter(e.dxftype() for e in msp)
    written = entity_counts_in_file(data)
    for kind in ("LINE", "TEXT", "POLYLINE"):
        if read[kind] != written[kind] or written[kind] == 0:
            failures.append(f"{kind}: file holds {written[kind]}, reader sees {read[kind]}")

    texts = {t.dxf.text for t in msp.query("TEXT")}
    for expected in ("СПЕЦИФИКАЦИЯ АРМАТУРЫ", "ВЕДОМОСТЬ РАСХОДА СТАЛИ НА ЭЛЕМЕНТ",
                     "СПЕЦИФИКАЦИЯ ЭЛЕМЕНТОВ", "Сечение 1-1", "КП-1"):
        if expected not in texts:
            failures.append("text not decoded: " + expected)

    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    if not failures:
        print(f"ezdxf read {sum(read.values())} entities: " +
              ", ".join(f"{k} {read[k]}" for k in ("LINE", "TEXT", "POLYLINE")))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
