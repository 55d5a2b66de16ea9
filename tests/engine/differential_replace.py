#!/usr/bin/env python3
"""Runs random files through quorvane-bench and compares every result byte for byte with the
whole-text rules of replace_model.py.

Each round draws one job (a mode with its texts, or a set file) and a batch of files in every
encoding, of 0 bytes to a few MB, with the find texts and the characters that matter (CR LF,
multi-byte characters, surrogate pairs) packed around the 64 KiB and 1 MiB offsets. The batch runs
into a folder that holds older files of some names, then over copies of the inputs; a file left
unchanged over the original must keep its inode and time, and no other file may appear.

  differential_replace.py --bench build/quorvane-bench [--pieces-bench B --pieces 1,2,3,7]
                          [--seed N] [--rounds N] [--files N] [--big] [--keep DIR]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import replace_model as model  # noqa: E402
from replace_cases import Draw, directed, set_file_bytes, to_bytes  # noqa: E402

OLD_TIME = 1_000_000_000  # a file time no run can give


def run_bench(command, env, job, set_path, target, paths):
    args = list(command) + ["--mode", job.mode, "--no-sync"]
    if job.mode == "sets":
        args += ["--sets", set_path]
    else:
        args += ["--find", job.find, "--replace", job.replacement]
    args += ["--into", target] if target else ["--over"]
    proc = subprocess.run(args + ["--"] + paths, env=env, capture_output=True)
    found = re.search(rb"reports=(\d+)", proc.stderr)
    if proc.returncode != 0 or not found:
        raise RuntimeError(f"bench failed ({proc.returncode}): {proc.stderr[-2000:]!r}")
    return int(found.group(1)), proc.stderr


class Checker:
    def __init__(self, work, keep):
        self.work = work
        self.keep = keep
        self.faults = []
        self.cases = 0

    def fault(self, label, name, message, data, job):
        self.faults.append(f"{label} {name}: {message} [job {repr(job)[:300]}, "
                           f"{len(data)} input bytes]")
        if self.keep:
            kept = os.path.join(self.keep, f"fault{len(self.faults):03d}")
            os.makedirs(kept, exist_ok=True)
            with open(os.path.join(kept, name), "wb") as f:
                f.write(data)
            with open(os.path.join(kept, "job.txt"), "w") as f:
                f.write(repr(job) + "\n" + message + "\n")

    def batch(self, label, command, env, job, set_path, files, rng):
        into, over = os.path.join(self.work, "into"), os.path.join(self.work, "over")
        inputs = os.path.join(self.work, "in")
        for folder in (into, over, inputs):
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
        names = sorted(files)
        old = {}
        for name in names:
            for folder in (inputs, over):
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(files[name])
                os.utime(os.path.join(folder, name), (OLD_TIME, OLD_TIME))
            if rng.random() < 0.5:
                old[name] = b"older result of " + name.encode()
                with open(os.path.join(into, name), "wb") as f:
                    f.write(old[name])
        results = {name: model.expected(files[name], job) for name in names}
        want_reports = sum(r.reports for r in results.values())
        self.cases += len(names)

        reports, stderr = run_bench(command, env, job, set_path, into,
                                    [os.path.join(inputs, n) for n in names])
        if reports != want_reports:
            self.fault(label, "*", f"into: {reports} reports, expected {want_reports}: "
                       f"{stderr[-1500:]!r}", b"", job)
        for name in names:
            result, path = results[name], os.path.join(into, name)
            present = os.path.exists(path)
            got = open(path, "rb").read() if present else None
            if result.kind == "refused":
                want = old.get(name)
            else:
                want = result.data
            if got != want:
                self.fault(label, name, f"into: {result.kind}, {describe(got, want)}",
                           files[name], job)
        self.stray(label, into, names, job)

        inodes = {n: os.stat(os.path.join(over, n)).st_ino for n in names}
        reports, stderr = run_bench(command, env, job, set_path, None,
                                    [os.path.join(over, n) for n in names])
        if reports != want_reports:
            self.fault(label, "*", f"over: {reports} reports, expected {want_reports}: "
                       f"{stderr[-1500:]!r}", b"", job)
        for name in names:
            result, path = results[name], os.path.join(over, name)
            got = open(path, "rb").read()
            want = result.data if result.kind == "written" else files[name]
            if got != want:
                self.fault(label, name, f"over: {result.kind}, {describe(got, want)}",
                           files[name], job)
            stat = os.stat(path)
            if result.kind != "written" and (stat.st_ino != inodes[name] or
                                             int(stat.st_mtime) != OLD_TIME):
                self.fault(label, name, f"over: {result.kind} but the file was written again",
                           files[name], job)
        self.stray(label, over, names, job)

    def stray(self, label, folder, names, job):
        extra = sorted(set(os.listdir(folder)) - set(names))
        if extra:
            self.fault(label, "*", f"left beside the targets: {extra}", b"", job)


def describe(got, want):
    if got is None or want is None:
        return f"got {'nothing' if got is None else len(got)} bytes, expected " \
               f"{'nothing' if want is None else len(want)}"
    at = next((i for i, (g, w) in enumerate(zip(got, want)) if g != w), min(len(got), len(want)))
    return (f"got {len(got)} bytes, expected {len(want)}, first difference at byte {at}: "
            f"{got[max(0, at - 8):at + 8]!r} against {want[max(0, at - 8):at + 8]!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", required=True)
    parser.add_argument("--pieces-bench")
    parser.add_argument("--pieces", default="")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rounds", type=int, default=12)
    parser.add_argument("--files", type=int, default=12)
    parser.add_argument("--big", action="store_true", help="files around 1 MiB too")
    parser.add_argument("--keep", help="folder to keep the inputs of faults in")
    parser.add_argument("--directed-only", action="store_true")
    options = parser.parse_args()

    runners = [("default", [options.bench], {})]
    for piece in filter(None, options.pieces.split(",")):
        runners.append((f"piece{piece}", [options.pieces_bench],
                        {"QUORVANE_TEST_PIECE_CHARACTERS": piece}))
    rng = random.Random(options.seed)
    draw = Draw(rng, options.big)
    with tempfile.TemporaryDirectory(prefix="quorvane-differential-") as work:
        checker = Checker(work, options.keep)
        set_path = os.path.join(work, "sets.txt")
        for number, (job, datas) in enumerate(directed(options.big)):
            if job.mode == "sets":
                with open(set_path, "wb") as f:
                    text = "".join(a + "::" + b + "\r\n" for a, b in job.pairs)
                    f.write(to_bytes(text, "utf-8-mark"))
            files = {f"d{number:03d}_{i:02d}.vcf": data for i, data in enumerate(datas)}
            for label, command, extra in runners:
                if label != "default" and max(map(len, datas)) > 200000:
                    continue  # small pieces on the large files take too long
                env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", **extra)
                checker.batch(label, command, env, job, set_path, files, rng)
        for round_number in range(0 if options.directed_only else options.rounds):
            job = draw.job()
            if job.mode == "sets":
                data = set_file_bytes(rng, job.pairs)
                with open(set_path, "wb") as f:
                    f.write(data)
                job.pairs = tuple(model.parse_sets(model.decode(data).text))
            files = {f"f{round_number:03d}_{i:02d}.vcf": draw.file(job)
                     for i in range(options.files)}
            for label, command, extra in runners:
                env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", **extra)
                checker.batch(label, command, env, job, set_path, files, rng)
        print(f"{checker.cases} file cases, {len(checker.faults)} faults")
        for fault in checker.faults[:50]:
            print(fault)
        return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main())
