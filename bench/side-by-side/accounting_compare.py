#!/usr/bin/env python3
"""An accounting of the program next to hledger and ledger on the same book.

At each size the driver (bench/AccountingSideBySide.cpp) generates, with a fixed seed, the book
as an accounting file holding only what a user types and as a journal; at the smallest size the
program's Balance of every account is first checked against `hledger bal` and against the
generator's own figures. Then each round times as whole processes the program loading the file
and recalculating it offscreen, `hledger -f J bal` and `ledger -f J balance`, takes the ratios
within the round, and the table shows the medians of the rounds. Peak memory is every process's
own maximum resident size, as wait4 reports it.

    accounting_compare.py <driver> <work directory> [--kind double-entry]
                          [--sizes 10000,100000,1000000] [--runs 3] [--tools-at-1m]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

BIG = 1000000


def measured(command, capture=False):
    """The seconds the process took, its peak resident memory in MB and, when asked, its output."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, text=True)
    out = process.stdout.read() if capture else ""
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit("%s failed with %d" % (" ".join(command), code))
    return seconds, usage.ru_maxrss / 1024.0, out


def figures(out):
    steps = {}
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) >= 2:
            steps[parts[0]] = float(parts[1])
    return steps


def book_files(driver, kind, work, size):
    book = os.path.join(work, "%s-%d.ac2" % (kind, size))
    journal = os.path.join(work, "%s-%d.journal" % (kind, size))
    if not (os.path.exists(book) and os.path.exists(journal + ".balances")):
        measured([driver, "generate", kind, str(size), book, journal])
    return book, journal


def read_balances(path):
    balances = {}
    with open(path) as f:
        for line in f:
            code, amount = line.rstrip("\n").split("\t")
            balances[code] = round(float(amount) * 100)
    return balances


def hledger_balances(journal):
    out = subprocess.run(["hledger", "-f", journal, "bal", "-E", "--flat", "--no-total", "-O", "csv"],
                         capture_output=True, text=True, check=True).stdout
    balances = {}
    for line in out.splitlines()[1:]:
        account, amount = [field.strip('"') for field in line.split('","')]
        balances[account] = round(float(amount.replace(",", "") or 0) * 100)
    return balances


def check(driver, kind, work, book, journal):
    """Every Balance of the program equals hledger's and the generator's; exits otherwise."""
    ours_path = os.path.join(work, "program.balances")
    measured([driver, "recalculate", kind, book, ours_path])
    ours = read_balances(ours_path)
    expected = read_balances(journal + ".balances")
    theirs = hledger_balances(journal)
    wrong = [code for code in expected
             if ours.get(code) != expected[code] or theirs.get(code, 0) != expected[code]]
    if wrong or len(ours) != len(expected):
        for code in wrong[:10]:
            print("%s: program %s, hledger %s, generator %s" % (code, ours.get(code), theirs.get(code),
                                                                  expected[code]))
        sys.exit("the balances differ (%d accounts)" % len(wrong))
    print("checked: the %d balances of the program equal hledger's and the generator's" % len(expected))


def round_of(driver, kind, book, journal, tools):
    seconds, peak, out = measured([driver, "recalculate", kind, book], capture=True)
    result = {"program": seconds, "program-mb": peak}
    inside = figures(out)
    for step in ("start", "load", "recalculate", "close"):
        result[step] = inside.get(step, 0.0)
    if tools:
        result["hledger"], result["hledger-mb"], _ = measured(["hledger", "-f", journal, "bal"])
        result["ledger"], result["ledger-mb"], _ = measured(["ledger", "-f", journal, "balance"])
        result["hledger-ratio"] = result["hledger"] / seconds
        result["ledger-ratio"] = result["ledger"] / seconds
        result["ledger-memory-ratio"] = result["ledger-mb"] / peak
    return result


def median(rounds, key):
    values = [r[key] for r in rounds if key in r]
    return statistics.median(values) if values else None


def show(value, form="%.3f"):
    return "-" if value is None else form % value


def goals(size, rounds):
    seconds = median(rounds, "program")
    lines = []
    if size == 100000 and median(rounds, "ledger-ratio") is not None:
        lines.append("10x faster than ledger: %s (%.1fx)" % ("met" if median(rounds, "ledger-ratio") >= 10 else
                                                             "NOT met", median(rounds, "ledger-ratio")))
        lines.append("50x faster than hledger: %s (%.1fx)" % ("met" if median(rounds, "hledger-ratio") >= 50 else
                                                              "NOT met", median(rounds, "hledger-ratio")))
    if size == BIG:
        lines.append("under 1 s: %s (%.3f s)" % ("met" if seconds < 1.0 else "NOT met", seconds))
    if size >= 100000 and median(rounds, "ledger-memory-ratio") is not None:
        lines.append("peak memory under a tenth of ledger's: %s (%.1fx less)" % (
            "met" if median(rounds, "ledger-memory-ratio") >= 10 else "NOT met", median(rounds, "ledger-memory-ratio")))
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("work")
    parser.add_argument("--kind", default="double-entry")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--tools-at-1m", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    sizes = [int(s) for s in args.sizes.split(",")]
    check(args.driver, args.kind, args.work, *book_files(args.driver, args.kind, args.work, min(sizes)))
    rows = []
    for size in sizes:
        book, journal = book_files(args.driver, args.kind, args.work, size)
        tools = size < BIG or args.tools_at_1m
        rounds = [round_of(args.driver, args.kind, book, journal, tools) for _ in range(args.runs)]
        rows.append((size, rounds, os.path.getsize(book) / 1048576.0, os.path.getsize(journal) / 1048576.0))
    print("\n%s, %d rounds, medians; whole processes in seconds, peak memory in MB; ratios taken within each "
          "round" % (args.kind, args.runs))
    print("| recordings | file / journal MB | program (start + load + recalc + close) | hledger bal | ledger balance "
          "| hledger / program | ledger / program | program MB | hledger MB | ledger MB |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for size, rounds, book_mb, journal_mb in rows:
        print("| %d | %.1f / %.1f | %s (%s + %s + %s + %s) | %s | %s | %s | %s | %s | %s | %s |" % (
            size, book_mb, journal_mb, show(median(rounds, "program")), show(median(rounds, "start")),
            show(median(rounds, "load")), show(median(rounds, "recalculate")), show(median(rounds, "close")),
            show(median(rounds, "hledger")), show(median(rounds, "ledger")),
            show(median(rounds, "hledger-ratio"), "%.1fx"), show(median(rounds, "ledger-ratio"), "%.1fx"),
            show(median(rounds, "program-mb"), "%.0f"), show(median(rounds, "hledger-mb"), "%.0f"),
            show(median(rounds, "ledger-mb"), "%.0f")))
    print()
    for size, rounds, _, _ in rows:
        for line in goals(size, rounds):
            print("%d: %s" % (size, line))


if __name__ == "__main__":
    main()
