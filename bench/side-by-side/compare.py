#!/usr/bin/env python3
"""The engine next to the sqlite3 command and python's csv module on the same generated table.

Generates a comma-separated table of ten fields (texts, amounts, dates) with a fixed seed at each
size, runs the engine's program (bench/SideBySide.cpp) and the same work with sqlite3 and python,
each a number of times, and prints the medians in seconds with the ratios to the engine.

    compare.py <side_by_side program> <work directory> [--sizes 10000,100000,1000000] [--runs 3]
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


def timed(command, stdin_text=None, stdout=subprocess.DEVNULL):
    start = time.perf_counter()
    subprocess.run(command, input=stdin_text, text=True, stdout=stdout, check=True)
    return time.perf_counter() - start


def engine(program, csv_path, work):
    out = subprocess.run([program, csv_path, work], capture_output=True, text=True, check=True).stdout
    steps = {}
    for line in out.splitlines():
        parts = line.split(" ", 2)
        steps[parts[0]] = float(parts[1])
        if len(parts) > 2 and parts[2] == "DIFFERENT":
            sys.exit("the engine's export differs from its input")
    return steps


def sqlite(csv_path, work):
    db = os.path.join(work, "sqlite.db")
    if os.path.exists(db):
        os.remove(db)
    create = "create table t(%s);\n.mode csv\n.import %s t\n" % (COLUMNS, csv_path)
    base = timed(["sqlite3", ":memory:"], create)
    steps = {"import": base}
    exported = os.path.join(work, "sqlite-export.csv")
    steps["export"] = timed(["sqlite3", ":memory:"], create + ".once %s\nselect * from t;\n" % exported) - base
    steps["save"] = timed(["sqlite3", ":memory:"], create + "attach '%s' as f;\ncreate table f.t as select * from t;\n"
                          % db) - base
    plain = timed(["sqlite3", db, "select * from t;"])
    steps["load"] = plain
    steps["sort"] = timed(["sqlite3", db, "select * from t order by c2, c3 desc, c4;"]) - plain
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
print(read, time.perf_counter() - start, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0)
'''


def python_csv(csv_path, work):
    out = subprocess.run([sys.executable, "-c", PYTHON_STEPS, csv_path, os.path.join(work, "python-export.csv")],
                         capture_output=True, text=True, check=True).stdout.split()
    return {"import": float(out[0]), "export": float(out[1]), "table-memory-mb": float(out[2])}


def medians(runs):
    return {key: statistics.median(run[key] for run in runs) for key in runs[0]}


ROWS = [("import", "import of the comma-separated file"), ("export", "export to that file"),
        ("load", "load from the record file"), ("save", "save to the record file"),
        ("sort", "sort by three keys"), ("key-index", "building the key index"),
        ("lookup", "a key lookup (µs)"), ("table-memory-mb", "memory of the loaded table (MB)"),
        ("peak-memory-mb", "peak memory of the engine (MB)")]
FLOORS = {"sort": "floor-sort", "key-index": "floor-key-index", "lookup": "floor-lookup"}


def cell(value, scale=1.0):
    return "-" if value is None else "%.3f" % (value * scale)


def ratio(other, mine):
    return "-" if other is None or not mine else "%.1fx" % (other / mine)


def print_table(lines, mine, sql, py, csv_mb):
    print("\n%d lines (file %.1f MB), medians in seconds unless noted" % (lines, csv_mb))
    print("| work | engine | sqlite3 | python csv | floor | sqlite3 / engine | python / engine |")
    print("|---|---|---|---|---|---|---|")
    for key, title in ROWS:
        scale = 1e6 if key == "lookup" else 1.0
        floor = mine.get(FLOORS.get(key, ""))
        print("| %s | %s | %s | %s | %s | %s | %s |" % (title, cell(mine.get(key), scale), cell(sql.get(key), scale),
              cell(py.get(key), scale), cell(floor, scale), ratio(sql.get(key), mine.get(key)),
              ratio(py.get(key), mine.get(key))))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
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
        mine = medians([engine(args.program, csv_path, args.work) for _ in range(args.runs)])
        sql, py = {}, {}
        if not args.engine_only:
            sql = medians([sqlite(csv_path, args.work) for _ in range(args.runs)])
            py = medians([python_csv(csv_path, args.work) for _ in range(args.runs)])
        print_table(lines, mine, sql, py, os.path.getsize(csv_path) / 1048576.0)


if __name__ == "__main__":
    main()
