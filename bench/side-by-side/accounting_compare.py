#!/usr/bin/env python3
"""An accounting of the program next to hledger and ledger on the same book.

At each size the driver (bench/side-by-side/AccountingSideBySide.cpp) generates, with a fixed seed, the book
as an accounting file holding only what a user types and as a journal; at the smallest size the
program's Balance of every account is first checked against `hledger bal` and against the
generator's own figures. Then each round times as whole processes the program loading the file
and recalculating it offscreen, `hledger -f J bal` and `ledger -f J balance`, takes the ratios
within the round, and the table shows the medians of the rounds. Peak memory is every process's
own maximum resident size, as wait4 reports it.

The multicurrency kind checks three figures of every account: its Balance against hledger's cost
(`-B`), its balance in its own currency against hledger's plain balance and its Calculated
Balance (F9's revaluation at the last rates) against `hledger bal -X CHF`; the exchange accounts,
which only the program has, against the generator alone. The tools are timed valuing at the last
prices (`hledger bal -X CHF`, `ledger balance -X CHF` on the journal's last day), and each round
also times the double entry book of the same recordings, for the ratio of the two books.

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


MULTICURRENCY = "multicurrency"
# The day the tools value the multicurrency journal on: its last, whose rates the book's Exchanges hold.
VALUATION_DAY = "2026-12-31"


def cents(text):
    return round(float(text.replace(",", "") or 0) * 100)


def read_balances(path):
    """code -> cents, or for the multicurrency kind code -> (Balance, in currency, Calculated)."""
    balances = {}
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            amounts = tuple(cents(field) for field in fields[1:])
            balances[fields[0]] = amounts if len(amounts) > 1 else amounts[0]
    return balances


def hledger_balances(journal, options=()):
    out = subprocess.run(["hledger", "-f", journal, "bal", *options, "-E", "--flat", "--no-total", "-O", "csv"],
                         capture_output=True, text=True, check=True).stdout
    balances = {}
    for line in out.splitlines()[1:]:
        account, amount = [field.strip('"') for field in line.split('","')]
        balances[account] = cents(amount.split(" ")[0])
    return balances


def check_multicurrency(ours, expected, journal):
    """Every figure of the program equals the generator's and hledger's; a revaluation may differ
    from hledger's by a cent where the exact value lies on a half cent (the two round ties their own
    way). Exits otherwise."""
    cost = hledger_balances(journal, ["-B"])
    native = hledger_balances(journal)
    value = hledger_balances(journal, ["-X", "CHF"])
    wrong, ties = [], []
    for code, figures in expected.items():
        mine = ours.get(code)
        theirs = (cost.get(code, 0), native.get(code, 0), value.get(code, 0))
        if mine != figures:
            wrong.append((code, mine, figures, theirs))
        elif code in cost and theirs[:2] != figures[:2]:
            wrong.append((code, mine, figures, theirs))
        elif code in cost and theirs[2] != figures[2]:
            (ties if abs(theirs[2] - figures[2]) == 1 else wrong).append((code, mine, figures, theirs))
    if wrong or len(ours) != len(expected):
        for code, mine, figures, theirs in wrong[:10]:
            print("%s: program %s, generator %s, hledger %s" % (code, mine, figures, theirs))
        sys.exit("the balances differ (%d accounts)" % len(wrong))
    print("checked: the %d accounts' Balance, balance in currency and Calculated Balance of the program equal "
          "the generator's, and hledger's -B, plain and -X CHF balances (the two exchange accounts: the generator "
          "alone; %d revaluations a cent apart from hledger's on a half cent)" % (len(expected), len(ties)))


def check(driver, kind, work, book, journal):
    """Every Balance of the program equals hledger's and the generator's; exits otherwise."""
    ours_path = os.path.join(work, "program.balances")
    measured([driver, "recalculate", kind, book, ours_path])
    ours = read_balances(ours_path)
    expected = read_balances(journal + ".balances")
    if kind == MULTICURRENCY:
        check_multicurrency(ours, expected, journal)
        return
    theirs = hledger_balances(journal)
    wrong = [code for code in expected
             if ours.get(code) != expected[code] or theirs.get(code, 0) != expected[code]]
    if wrong or len(ours) != len(expected):
        for code in wrong[:10]:
            print("%s: program %s, hledger %s, generator %s" % (code, ours.get(code), theirs.get(code),
                                                                  expected[code]))
        sys.exit("the balances differ (%d accounts)" % len(wrong))
    print("checked: the %d balances of the program equal hledger's and the generator's" % len(expected))


def tool_commands(kind, journal):
    if kind == MULTICURRENCY:
        return (["hledger", "-f", journal, "bal", "-X", "CHF"],
                ["ledger", "-f", journal, "balance", "-X", "CHF", "--now", VALUATION_DAY])
    return ["hledger", "-f", journal, "bal"], ["ledger", "-f", journal, "balance"]


def round_of(driver, kind, book, journal, tools, double_entry_book):
    seconds, peak, out = measured([driver, "recalculate", kind, book], capture=True)
    result = {"program": seconds, "program-mb": peak}
    inside = figures(out)
    for step in ("start", "load", "recalculate", "totals", "close"):
        result[step] = inside.get(step, 0.0)
    if double_entry_book:
        result["double-entry"], _, _ = measured([driver, "recalculate", "double-entry", double_entry_book])
        result["double-entry-ratio"] = seconds / result["double-entry"]
    if tools:
        hledger, ledger = tool_commands(kind, journal)
        result["hledger"], result["hledger-mb"], _ = measured(hledger)
        result["ledger"], result["ledger-mb"], _ = measured(ledger)
        result["hledger-ratio"] = result["hledger"] / seconds
        result["ledger-ratio"] = result["ledger"] / seconds
        result["ledger-memory-ratio"] = result["ledger-mb"] / peak
    return result


def median(rounds, key):
    values = [r[key] for r in rounds if key in r]
    return statistics.median(values) if values else None


def show(value, form="%.3f"):
    return "-" if value is None else form % value


def multicurrency_goals(size, rounds):
    """The multicurrency book's: 20x both tools at 100k, under 1.5 s at 1M, within 1.6x of the
    double entry book."""
    seconds = median(rounds, "program")
    lines = []
    if size == 100000 and median(rounds, "ledger-ratio") is not None:
        for tool in ("hledger", "ledger"):
            ratio = median(rounds, tool + "-ratio")
            lines.append("20x faster than %s -X CHF: %s (%.1fx)" % (tool, "met" if ratio >= 20 else "NOT met", ratio))
    if size == BIG:
        lines.append("under 1.5 s: %s (%.3f s)" % ("met" if seconds < 1.5 else "NOT met", seconds))
    ratio = median(rounds, "double-entry-ratio")
    if ratio is not None:
        lines.append("within 1.6x of the double entry book: %s (%.2fx)" % ("met" if ratio <= 1.6 else "NOT met", ratio))
    return lines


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
    multicurrency = args.kind == MULTICURRENCY
    rows = []
    for size in sizes:
        book, journal = book_files(args.driver, args.kind, args.work, size)
        double_entry_book = book_files(args.driver, "double-entry", args.work, size)[0] if multicurrency else None
        tools = size < BIG or args.tools_at_1m
        rounds = [round_of(args.driver, args.kind, book, journal, tools, double_entry_book)
                  for _ in range(args.runs)]
        rows.append((size, rounds, os.path.getsize(book) / 1048576.0, os.path.getsize(journal) / 1048576.0))
    tool_names = ("hledger bal -X CHF", "ledger balance -X CHF") if multicurrency else ("hledger bal", "ledger balance")
    times_totals = multicurrency or args.kind == "single-entry"
    steps = ("start", "load", "recalculate", "totals", "close") if times_totals else ("start", "load", "recalculate",
                                                                                     "close")
    print("\n%s, %d rounds, medians; whole processes in seconds, peak memory in MB; ratios taken within each "
          "round" % (args.kind, args.runs))
    print("| recordings | file / journal MB | program (%s) | %s | %s | hledger / program | ledger / program "
          "| program MB | hledger MB | ledger MB |%s" % (
              " + ".join({"recalculate": "recalc", "totals": "F9"}.get(step, step) for step in steps), *tool_names,
              " double entry | program / double entry |" if multicurrency else ""))
    print("|---|---|---|---|---|---|---|---|---|---|%s" % ("---|---|" if multicurrency else ""))
    for size, rounds, book_mb, journal_mb in rows:
        line = "| %d | %.1f / %.1f | %s (%s) | %s | %s | %s | %s | %s | %s | %s |" % (
            size, book_mb, journal_mb, show(median(rounds, "program")),
            " + ".join(show(median(rounds, step)) for step in steps),
            show(median(rounds, "hledger")), show(median(rounds, "ledger")),
            show(median(rounds, "hledger-ratio"), "%.1fx"), show(median(rounds, "ledger-ratio"), "%.1fx"),
            show(median(rounds, "program-mb"), "%.0f"), show(median(rounds, "hledger-mb"), "%.0f"),
            show(median(rounds, "ledger-mb"), "%.0f"))
        if multicurrency:
            line += " %s | %s |" % (show(median(rounds, "double-entry")),
                                    show(median(rounds, "double-entry-ratio"), "%.2fx"))
        print(line)
    print()
    for size, rounds, _, _ in rows:
        for line in (multicurrency_goals if multicurrency else goals)(size, rounds):
            print("%d: %s" % (size, line))


if __name__ == "__main__":
    main()
