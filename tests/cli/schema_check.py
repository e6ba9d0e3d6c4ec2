#!/usr/bin/env python3
"""Every reading quorvel-cli prints and the journal keeps is one shape, checked against the JSON
Schema in the tree: read, show, history and each journal line, with and without a subject and a
question. The same reading is the same object everywhere, less the texts and the number.
Run as: schema_check.py QUORVEL_CLI SCHEMA"""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

cli, schema_file = sys.argv[1], sys.argv[2]
with open(schema_file, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []


def run(*args):
    done = subprocess.run([cli, *args], capture_output=True, text=True, env=env)
    if done.returncode != 0:
        failures.append(f"quorvel-cli {' '.join(args)}: exit {done.returncode}: {done.stderr}")
        return None
    return json.loads(done.stdout)


def valid(what, reading):
    errors = sorted(validator.iter_errors(reading), key=str)
    if errors:
        failures.append(f"{what}: {errors[0].message} at {list(errors[0].absolute_path)}")


def bare(reading):
    """The journal's fields alone: no number, no position texts."""
    out = {k: v for k, v in reading.items() if k != "number"}
    out["cards"] = [{k: c[k] for k in ("position", "card", "reversed")} for c in reading["cards"]]
    return out


with tempfile.TemporaryDirectory() as home:
    env = dict(os.environ, XDG_DATA_HOME=home)
    printed = [
        run("read", "--subject", "Queen of Cups", "--seed", "5", "-q", "Shall I go?", "-f", "json"),
        run("read", "--no-subject", "--seed", "4294967295", "-f", "json"),
        run("read", "--suit", "swords", "--court", "page", "--at", "2026-12-18 21:05:09", "-f",
            "json"),
    ]
    for k, reading in enumerate(printed, 1):
        valid(f"read {k}", reading)
    with open(os.path.join(home, "Quorvel", "readings.jsonl"), encoding="utf-8") as f:
        lines = [json.loads(line) for line in f]
    for k, line in enumerate(lines, 1):
        valid(f"journal line {k}", line)
    history = run("history", "-f", "json")
    for reading in history:
        valid(f"history {reading.get('number')}", reading)
    for k in range(1, len(lines) + 1):
        shown = run("show", str(k), "-f", "json")
        valid(f"show {k}", shown)
        if bare(shown) != lines[k - 1]:
            failures.append(f"show {k} is not the journal's line {k} with its texts")
        if shown["cards"] != printed[k - 1]["cards"] or shown["question"] != printed[k - 1]["question"]:
            failures.append(f"show {k} is not what read printed")
    if [bare(r) for r in history] != lines[::-1]:
        failures.append("history is not the journal's lines, newest first")
    valid("show latest", run("show", "latest", "-f", "json"))
    if lines and lines[0].get("question") != "Shall I go?":
        failures.append("the question is not in the journal")

    # The schema refuses what is not a reading: it checks, it does not wave through.
    broken = dict(lines[0])
    del broken["schema"]
    wrong_card = json.loads(json.dumps(lines[0]))
    wrong_card["cards"][3]["card"] = "The Jester"
    for what, reading in (("no schema", broken), ("an unknown card", wrong_card),
                          ("a seed past the deal", dict(lines[0], seed=4294967296))):
        if validator.is_valid(reading):
            failures.append(f"the schema takes a reading with {what}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("PASS")
