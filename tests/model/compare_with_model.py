#!/usr/bin/env python3
"""Random entries, encodings and calculations, answered by `pendulix-cli --jsonl` and by the exact
rational model; every answer must be the same. Usage: compare_with_model.py CLI [SEED] [COUNT]"""

import json
import random
import subprocess
import sys

import exact_model as model


class Cases:
    def __init__(self, seed: int):
        self.random = random.Random(seed)

    def digits(self, count: int) -> str:
        return "".join(self.random.choice("0123456789") for _ in range(count))

    def entry(self, mark: str) -> str:
        r = self.random
        text = " " * r.choice([0, 0, 0, 1, 2]) + r.choice(["", "", "-", "+"])
        text += self.digits(r.choice([0, 1, 1, 2, 5, 10, 19, 20, 21, 25, 40]))
        if r.random() < 0.6:
            text += mark + self.digits(r.choice([0, 1, 2, 3, 10, 20, 30]))
        if r.random() < 0.6:
            exponent = r.choice([r.randint(0, 40), r.randint(0, 600), r.randint(4900, 4999),
                                 r.randint(490, 520), r.randint(4920, 4960), r.randint(4990, 5200),
                                 r.randint(10000, 99999)])
            text += (r.choice("Ee") + r.choice(["", "+", "-", "-"]) + "0" * r.choice([0, 0, 0, 1, 3])
                     + str(exponent))
        text += " " * r.choice([0, 0, 1])
        if r.random() < 0.03:
            text += r.choice(["x", ",", ".", "\0tail"])
        return text

    def encoding(self) -> str:
        r = self.random
        exponent = r.choice([r.randint(0x4030, 0x403C), r.randint(0x3FF0, 0x4010),
                             r.randint(1, 0x7FFE), r.randint(0x3F00, 0x4100)])
        significand = (1 << 63) | r.getrandbits(63)
        if r.random() < 0.3:  # short significands meet ties
            significand &= ~((1 << r.randint(1, 60)) - 1)
        sign = 0x8000 if r.random() < 0.3 else 0
        return f"{sign | exponent:04X} {significand:016X}"

    def number(self) -> str:
        r = self.random
        kind = r.random()
        if kind < 0.2:
            return r.choice(["0", "-0", "1", "3", "7", "0,1", "0,3", "2,5"])
        if kind < 0.4:
            return r.choice(["", "-"]) + "1e" + str(r.randint(-4999, 4999))
        if kind < 0.45:
            return self.entry(",")
        return (r.choice(["", "-"]) + str(r.randint(1, 10 ** r.randint(1, 20)))
                + r.choice(["", "," + str(r.randint(0, 999))])
                + r.choice(["", f"e{r.randint(-30, 30)}", f"e{r.randint(-4000, 4000)}"]))

    def marks(self):
        return self.random.choice([(".", ","), (",", "."), (",", "\0"), ("\u00b7", "\u00a0")])


def main() -> None:
    cli = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    cases = Cases(seed)
    requests, expected = [], []
    for _ in range(count):
        text = cases.entry(".")
        requests.append({"op": "parse", "text": text, "decimal": "."})
        parsed = model.parse(text, ".")
        expected.append({"ok": True, "hex": model.to_hex(*parsed)} if parsed else
                        {"ok": False, "error": "EConvertError",
                         "message": f"'{text}' is not a valid floating point value"})

        encoding, (decimal, grouping) = cases.encoding(), cases.marks()
        requests.append({"op": "format", "hex": encoding, "decimal": decimal, "grouping": grouping})
        expected.append({"ok": True, "text": model.result_to_text(encoding, decimal, grouping)})

        a, b, c = cases.number(), cases.number(), cases.number()
        requests.append({"op": "calc", "a": a, "b": b, "c": c, "decimal": ",", "grouping": "."})
        expected.append(model.calculate(a, b, c, ",", "."))

    lines = "".join(json.dumps(request) + "\n" for request in requests)
    answers = subprocess.run([cli, "--jsonl"], input=lines.encode(), capture_output=True,
                             check=True).stdout.decode().splitlines()
    assert len(answers) == len(requests), "one answer per request"
    mismatches = 0
    for request, want, got in zip(requests, expected, answers):
        if json.loads(got) != want:
            mismatches += 1
            if mismatches <= 10:
                print(f"{json.dumps(request)}\n  model: {json.dumps(want)}\n  engine: {got}")
    print(f"{len(requests)} cases (seed {seed}): {mismatches} differ from the exact model")
    sys.exit(1 if mismatches else 0)


if __name__ == "__main__":
    main()
