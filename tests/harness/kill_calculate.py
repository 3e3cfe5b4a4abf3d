#!/usr/bin/env python3
"""Kills `dorkat calculate` at random moments and checks that the player and
statistics files are afterwards both old or both new.

Each round restores the old files, starts the batch calculation, kills it
(SIGKILL) after a random delay, lets the start-up step finish or undo a cut-off
change (dorkat_finish_writes, the same code the program runs first), and
compares both files with the old and the new pair. It also checks that no
temporary file or journal is left and that the next run is not locked out.

    python3 tests/harness/kill_calculate.py --build build/release --kills 300
"""
import argparse
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def club(directory, players, results_per_month, year):
    """A club whose write-back takes a good share of the run."""
    def put(name, text):
        with open(os.path.join(directory, name), "wb") as f:
            f.write(text.encode("cp1252"))
    put("rfast.kvl", f'"Harness Club",1600,{year},0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n')
    put("player.kvl", "".join(
        f'{i},"Player {i}","",{10000 + i},1600,1600,0,0,0,0,0,\r\n' for i in range(1, players + 1)))
    put("ratstat.kvl", "".join("1600\r\n" if slot == 0 else "0\r\n"
                                for _ in range(players) for slot in range(13)))
    rnd = random.Random(1996)
    for month in range(1, 13):
        lines = []
        for _ in range(results_per_month):
            a, b = rnd.randint(1, players), rnd.randint(1, players)
            lines.append(f'"{year}{month:02d}{rnd.randint(1, 28):02d}","{a}","{b}"," "\r\n')
        put(f"RS{year}{month:02d}.DAT", "".join(lines))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def pair(directory):
    return digest(os.path.join(directory, "player.kvl")), digest(os.path.join(directory, "ratstat.kvl"))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build/release", help="build folder holding dorkat and tests/")
    ap.add_argument("--kills", type=int, default=300)
    ap.add_argument("--players", type=int, default=1998)
    ap.add_argument("--results", type=int, default=200, help="results per month")
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--from-share", type=float, default=0.0,
                    help="kill no earlier than this share of a run's time (0.8 aims at the write-back)")
    args = ap.parse_args()

    dorkat = os.path.abspath(os.path.join(args.build, "dorkat"))
    finish = os.path.abspath(os.path.join(args.build, "tests", "dorkat_finish_writes"))
    rnd = random.Random(args.seed)
    year = time.localtime().tm_year
    work = tempfile.mkdtemp(prefix="dorkat-kill-")
    data, old = os.path.join(work, "data"), os.path.join(work, "old")
    env = dict(os.environ, DORKAT_LOCK_DIR=os.path.join(work, "userlock"), QT_QPA_PLATFORM="offscreen")
    os.makedirs(data)
    os.makedirs(old)
    club(old, args.players, args.results, year)

    def restore():
        for name in os.listdir(data):
            os.remove(os.path.join(data, name))
        for name in os.listdir(old):
            shutil.copy(os.path.join(old, name), data)

    def calculate():
        return subprocess.Popen([dorkat, "calculate", "--to", "12", "--dir", data], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    # The pair before and after a complete run, and how long a run takes.
    restore()
    old_pair = pair(data)
    started = time.monotonic()
    p = calculate()
    _, err = p.communicate()
    span = time.monotonic() - started
    if p.returncode != 0:
        sys.exit(f"the calculation does not run: {err.decode(errors='replace')}")
    new_pair = pair(data)
    if new_pair == old_pair:
        sys.exit("the run changed nothing; the harness would prove nothing")

    counts = {"old/old": 0, "new/new": 0, "MIXED": 0}
    finished_before_kill = refused = leftovers = writing = 0
    reasons = set()
    for _ in range(args.kills):
        restore()
        p = calculate()
        time.sleep(rnd.uniform(span * args.from_share, span * 1.1))
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
        else:
            finished_before_kill += 1
        p.wait()
        # Cut off while the new files were being written or put in place.
        writing += any(n.endswith(".tmp~") or n.endswith(".journal") for n in os.listdir(data))
        r = subprocess.run([finish, data], capture_output=True)
        if r.returncode != 0:
            sys.exit(f"finishing the cut-off change failed: {r.stderr.decode(errors='replace')}")
        now = pair(data)
        counts["old/old" if now == old_pair else "new/new" if now == new_pair else "MIXED"] += 1
        left = [n for n in os.listdir(data) if n.endswith(".tmp~") or n.endswith(".journal")]
        leftovers += bool(left)
        # The next run must not be locked out by the killed one.
        q = subprocess.run([dorkat, "calculate", "--from", "1", "--to", "1", "--dir", data], env=env,
                           capture_output=True)
        if q.returncode == 3:
            refused += 1
            reasons.add(q.stderr.decode(errors="replace").strip()[:200])

    shutil.rmtree(work)
    print(f"rounds: {args.kills}, run time {span * 1000:.0f} ms, "
          f"{finished_before_kill} finished before the kill, {writing} killed while writing the files")
    for k, v in counts.items():
        print(f"  {k}: {v}")
    print(f"  rounds with temporary files left after start-up: {leftovers}")
    print(f"  next runs locked out by the killed copy: {refused}")
    for reason in sorted(reasons):
        print(f"    {reason}")
    sys.exit(1 if counts["MIXED"] or leftovers or refused else 0)


if __name__ == "__main__":
    main()
