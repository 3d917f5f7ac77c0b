#!/usr/bin/env python3
"""The program's commands and its engine next to the sqlite3 command and python's csv module.

Generates a comma-separated table of ten fields (texts, amounts, dates) with a fixed seed at each
size, runs the grid window's commands (bench/side-by-side/CommandsSideBySide.cpp, one command per process), the
engine's own paths (bench/side-by-side/SideBySide.cpp) and the same work with sqlite3 and python, each a number
of times, and prints the medians in seconds with the ratios to the commands and to the engine.
Every tool's line count is checked, the export's bytes against the generated file's, the sort by
the key column against SQLite's order; peak memory is every process's own maximum resident size, as
wait4 reports it. Below the table, the goals of the commands with their measured figures.

    compare.py <side_by_side program> <commands_side_by_side program> <work directory>
               [--sizes 10000,100000,1000000] [--runs 3]
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import time

COLUMNS = "c1 text, c2 text, c3 real, c4 integer, c5 text, c6 real, c7 integer, c8 integer, c9 text, c10 real"
WORDS = ["office", "supplies", "rent", "travel", "postage", "licence", "repair", "fuel", "bank", "fees",
         "Müller", "Zoë", "Ærø", "consulting", "hardware", "insurance", "telephone", "catering"]
CITIES = ["Bern", "Basel", "Genève", "Zürich", "Lausanne", "Lugano", "Chur", "Sion", "Aarau", "Thun"]


def quoted(text):
    return '"' + text.replace('"', '""') + '"'


def amount(rng):
    cents = rng.randint(-5000000, 5000000) or 1
    sign = "-" if cents < 0 else ""
    cents = abs(cents)
    return "%s%d.%02d" % (sign, cents // 100, cents % 100)


def date(rng):
    return "%04d%02d%02d" % (rng.randint(2015, 2026), rng.randint(1, 12), rng.randint(1, 28))


def generate(path, lines):
    """The table in the engine's comma-separated form: texts quoted, CR LF line ends."""
    rng = random.Random(2026)
    keys = list(range(1, lines + 1))
    rng.shuffle(keys)
    with open(path, "w", encoding="cp1252", newline="") as out:
        for i in range(lines):
            name = " ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 3)))
            note = "invoice %d, %s" % (rng.randint(1, 99999), rng.choice(WORDS))
            fields = [quoted("K%07d" % keys[i]), quoted(name), amount(rng), date(rng), quoted(rng.choice(CITIES)),
                      amount(rng), str(rng.randint(1, 999)), date(rng), quoted(note), amount(rng)]
            out.write(",".join(fields) + "\r\n")


def measured(command, stdin_text=None, capture=False):
    """The seconds the process took, its peak resident memory in MB and, when asked, its output."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.PIPE if stdin_text is not None else subprocess.DEVNULL,
                               stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, text=True)
    if stdin_text is not None:
        process.stdin.write(stdin_text)
        process.stdin.close()
    out = process.stdout.read() if capture else ""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("%s failed with %d" % (command[0], process.returncode))
    return time.perf_counter() - start, usage.ru_maxrss / 1024.0, out


def timed(command, stdin_text=None):
    return measured(command, stdin_text)[0]


def figures(out, what, lines):
    """The figures a program of ours printed, its notes checked: line counts, equal bytes, order."""
    steps = {}
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) < 2:
            continue
        steps[parts[0]] = float(parts[1])
        note = parts[2] if len(parts) > 2 else ""
        if note in ("DIFFERENT", "NOT FOUND") or note.endswith("UNSORTED"):
            sys.exit("%s: %s %s" % (what, parts[0], note))
        if note.endswith(" lines") or " lines " in note:
            if int(note.split()[0]) != lines:
                sys.exit("%s: %s ended with %s instead of %d lines" % (what, parts[0], note, lines))
    return steps


def engine(program, csv_path, work, lines):
    _, peak, out = measured([program, csv_path, work], capture=True)
    steps = figures(out, "the engine", lines)
    steps["process-peak-mb"] = peak
    return steps


# The save writes the worksheet file that the open reads in a process of its own.
COMMAND_STEPS = [("import", "import-command"), ("export", "export-command"), ("sort", "sort-command"),
                 ("sort-ascii", "sort-ascii-command"), ("lines", "build-lines"), ("cells", "store-cells"),
                 ("save", "save-command"), ("open", "open-command")]


def sorted_keys(path):
    with open(path, encoding="cp1252", newline="") as f:
        return f.read().split("\n")


def commands(program, csv_path, work, lines):
    steps = {}
    for step, figure in COMMAND_STEPS:
        _, peak, out = measured([program, step, csv_path, work], capture=True)
        steps.update(figures(out, "the %s command" % step, lines))
        steps[figure + "-peak-mb"] = peak
    return steps


def sqlite(csv_path, work, lines):
    db = os.path.join(work, "sqlite.db")
    if os.path.exists(db):
        os.remove(db)
    create = "create table t(%s);\n.mode csv\n.import %s t\n" % (COLUMNS, csv_path)
    base, peak, out = measured(["sqlite3", ":memory:"], create + "select count(*) from t;\n", capture=True)
    if int(out.split()[-1]) != lines:
        sys.exit("sqlite3 imported %s lines instead of %d" % (out.split()[-1], lines))
    steps = {"import": base, "import-peak-mb": peak}
    exported = os.path.join(work, "sqlite-export.csv")
    steps["export"] = timed(["sqlite3", ":memory:"], create + ".once %s\nselect * from t;\n" % exported) - base
    steps["save"] = timed(["sqlite3", ":memory:"], create + "attach '%s' as f;\ncreate table f.t as select * from t;\n"
                          % db) - base
    plain = timed(["sqlite3", db, "select * from t;"])
    steps["load"] = plain
    steps["load-peak-mb"] = measured(["sqlite3", db, "select * from t;"])[1]
    sort, peak, _ = measured(["sqlite3", db, "select * from t order by c2, c3 desc, c4;"])
    steps["sort"] = sort - plain
    steps["sort-peak-mb"] = peak
    ascii, _, keys = measured(["sqlite3", db, "select c1 from t order by c1;"], capture=True)
    steps["sort-ascii"] = ascii - timed(["sqlite3", db, "select c1 from t;"])
    if keys.split("\n") != sorted_keys(os.path.join(work, "command-sort-c1.txt")):
        sys.exit("the sort command's order of the key column differs from SQLite's")
    size = subprocess.run(["sqlite3", ":memory:"], input=create + ".mode list\nselect page_count * page_size from "
                          "pragma_page_count(), pragma_page_size();\n", capture_output=True, text=True,
                          check=True).stdout.split()[-1]
    steps["table-memory-mb"] = int(size) / 1048576.0
    return steps


PYTHON_STEPS = r'''
import csv, resource, sys, time
start = time.perf_counter()
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f))
read = time.perf_counter() - start
start = time.perf_counter()
with open(sys.argv[2], "w", newline="", encoding="cp1252") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)
print(read, time.perf_counter() - start, len(rows))
'''


def python_csv(csv_path, work, lines):
    _, peak, out = measured([sys.executable, "-c", PYTHON_STEPS, csv_path, os.path.join(work, "python-export.csv")],
                            capture=True)
    out = out.split()
    if int(out[2]) != lines:
        sys.exit("python read %s lines instead of %d" % (out[2], lines))
    return {"import": float(out[0]), "export": float(out[1]), "import-peak-mb": peak}


def medians(runs):
    return {key: statistics.median(run[key] for run in runs) for key in runs[0]}


# Each row: its title, then the figure of the command, the engine, sqlite3, python and the floor.
ROWS = [("import of the comma-separated file", "import-command", "import", "import", "import", None),
        ("export to that file", "export-command", "export", "export", "export", None),
        ("load from the record file", None, "load", "load", None, None),
        ("save to the record file", None, "save", "save", None, None),
        ("open of the worksheet file, to the painted grid", "open-command", None, "load", None, None),
        ("save of the worksheet file", "save-command", None, "save", None, None),
        ("sort by three keys", "sort-command", "sort", "sort", None, "floor-sort"),
        ("sort by the key column (ASCII)", "sort-ascii-command", None, "sort-ascii", None, None),
        ("building the key index (command: its first use after the open)", "key-index-first-use", "key-index",
         None, None, "floor-key-index"),
        ("a key lookup (µs)", None, "lookup", None, None, "floor-lookup"),
        ("whole lines built and appended", "build-lines", None, None, None, None),
        ("the same lines stored cell by cell", "store-cells", None, None, None, None),
        ("memory of the table, imported (MB)", "resident-mb", "table-memory-mb", "table-memory-mb", None, None),
        ("memory of the table, opened (MB)", "open-resident-mb", None, None, None, None),
        ("peak memory of the import (MB)", "import-command-peak-mb", None, "import-peak-mb", "import-peak-mb", None),
        ("peak memory of the open (MB)", "open-command-peak-mb", None, "load-peak-mb", None, None),
        ("peak memory of the sort (MB)", "sort-command-peak-mb", None, "sort-peak-mb", None, None),
        ("peak memory of the engine's run (MB)", None, "process-peak-mb", None, None, None)]

# Each goal: its text, the measured figure and the bound it must stay under (None: no figure).
GOALS = [
    ("import command under 1.0 s", lambda o, m, q, p, mb: o["import-command"], lambda *_: 1.0),
    ("import 3.5x faster than sqlite3 .import", lambda o, m, q, p, mb: o["import-command"],
     lambda o, m, q, p, mb: q.get("import", 0) / 3.5 if q else None),
    ("import 4x faster than python csv", lambda o, m, q, p, mb: o["import-command"],
     lambda o, m, q, p, mb: p.get("import", 0) / 4 if p else None),
    ("export 4x faster than sqlite3", lambda o, m, q, p, mb: o["export-command"],
     lambda o, m, q, p, mb: q.get("export", 0) / 4 if q else None),
    ("export 4x faster than python csv", lambda o, m, q, p, mb: o["export-command"],
     lambda o, m, q, p, mb: p.get("export", 0) / 4 if p else None),
    ("open 3x faster than SQLite's select", lambda o, m, q, p, mb: o["open-command"],
     lambda o, m, q, p, mb: q.get("load", 0) / 3 if q else None),
    ("key index's first use under 0.1 s", lambda o, m, q, p, mb: o["key-index-first-use"], lambda *_: 0.1),
    ("sort within 1.3x of std::sort over prebuilt keys", lambda o, m, q, p, mb: o["sort-command"],
     lambda o, m, q, p, mb: m["floor-sort"] * 1.3),
    ("sort 3x faster than ORDER BY", lambda o, m, q, p, mb: o["sort-command"],
     lambda o, m, q, p, mb: q.get("sort", 0) / 3 if q else None),
    ("sort's extra memory at most 64 MB", lambda o, m, q, p, mb: o["sort-command-peak-mb"] -
     o["import-command-peak-mb"], lambda *_: 64.0),
    ("resident memory under 1.6x the CSV's bytes", lambda o, m, q, p, mb: o["resident-mb"],
     lambda o, m, q, p, mb: 1.6 * mb),
    ("cell-by-cell stores within 2x of whole lines", lambda o, m, q, p, mb: o["store-cells"],
     lambda o, m, q, p, mb: 2 * o["build-lines"]),
]


def cell(value, scale=1.0):
    return "-" if value is None else "%.3f" % (value * scale)


def ratio(other, mine):
    return "-" if other is None or not mine else "%.1fx" % (other / mine)


def print_table(lines, ours, mine, sql, py, csv_mb):
    print("\n%d lines (file %.1f MB), medians in seconds unless noted; the ratios are to the command, "
          "or to the engine where no command does the work" % (lines, csv_mb))
    print("| work | command | engine | sqlite3 | python csv | floor | sqlite3 / ours | python / ours |")
    print("|---|---|---|---|---|---|---|---|")
    for title, command, engine_key, sql_key, py_key, floor_key in ROWS:
        scale = 1e6 if engine_key == "lookup" else 1.0
        values = [ours.get(command), mine.get(engine_key), sql.get(sql_key), py.get(py_key), mine.get(floor_key)]
        reference = values[0] if values[0] is not None else values[1]
        print("| %s | %s | %s | %s |" % (title, " | ".join(cell(v, scale) for v in values),
                                        ratio(values[2], reference), ratio(values[3], reference)))
    print("\n| goal | measured | bound | met |")
    print("|---|---|---|---|")
    for text, measure, bound in GOALS:
        value, limit = measure(ours, mine, sql, py, csv_mb), bound(ours, mine, sql, py, csv_mb)
        met = "-" if limit is None else ("yes" if value < limit else "NO")
        print("| %s | %.3f | %s | %s |" % (text, value, cell(limit), met))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("commands")
    parser.add_argument("work")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--engine-only", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    for lines in [int(s) for s in args.sizes.split(",")]:
        csv_path = os.path.join(args.work, "table-%d.csv" % lines)
        if not os.path.exists(csv_path):
            generate(csv_path, lines)
        ours = medians([commands(args.commands, csv_path, args.work, lines) for _ in range(args.runs)])
        mine = medians([engine(args.program, csv_path, args.work, lines) for _ in range(args.runs)])
        sql, py = {}, {}
        if not args.engine_only:
            sql = medians([sqlite(csv_path, args.work, lines) for _ in range(args.runs)])
            py = medians([python_csv(csv_path, args.work, lines) for _ in range(args.runs)])
        print_table(lines, ours, mine, sql, py, os.path.getsize(csv_path) / 1048576.0)


if __name__ == "__main__":
    main()
