#!/usr/bin/env python3
"""Circuits of the kinds the classic two-level benchmarks hold, written as PLA
files of at most eight inputs: adders, comparators, decoders, multipliers,
code converters, symmetric functions and functions of 63 outputs (some
seeded random with free rows). Every output is computed from the
input's value by a small Python function, so the files are made here rather
than copied from a collection.

usage: circuits.py DIR    writes DIR/<name>.pla for every circuit
"""

import os
import random
import sys


def bits(value, width):
    """The bits of value, most significant first (the PLA's column order)."""
    return [(value >> (width - 1 - i)) & 1 for i in range(width)]


def pla(inputs, outputs, rows, comment):
    """rows: for each input value 0 .. 2^inputs - 1 the output bits as a list
    of 0, 1 or None (free), or None for a row whose outputs are all free."""
    lines = [f"# {comment}", f".i {inputs}", f".o {outputs}", ".type fd"]
    body = []
    for v, out in enumerate(rows):
        if out is None:
            out = [None] * outputs
        if all(o == 0 for o in out):
            continue
        text = "".join("-" if o is None else str(o) for o in out)
        body.append(format(v, f"0{inputs}b") + " " + text)
    lines.append(f".p {len(body)}")
    return "\n".join(lines + body + [".e", ""])


def table(inputs, outputs, function, comment):
    return pla(inputs, outputs, [function(v) for v in range(1 << inputs)], comment)


def adder(width, carry_in):
    inputs = 2 * width + (1 if carry_in else 0)

    def f(v):
        c = v & 1 if carry_in else 0
        rest = v >> 1 if carry_in else v
        a, b = rest >> width, rest & ((1 << width) - 1)
        return bits(a + b + c, width + 1)

    return table(inputs, width + 1, f, f"{width}-bit adder{' with carry in' if carry_in else ''}")


def comparator(width):
    def f(v):
        a, b = v >> width, v & ((1 << width) - 1)
        return [int(a < b), int(a == b), int(a > b)]

    return table(2 * width, 3, f, f"{width}-bit comparator: a<b, a=b, a>b")


def decoder(width, enable):
    inputs = width + (1 if enable else 0)

    def f(v):
        on = (v >> width) & 1 if enable else 1
        return [int(on and (v & ((1 << width) - 1)) == k) for k in range(1 << width)]

    return table(inputs, 1 << width, f, f"{width}-to-{1 << width} decoder{' with enable' if enable else ''}")


def multiplier(width):
    def f(v):
        a, b = v >> width, v & ((1 << width) - 1)
        return bits(a * b, 2 * width)

    return table(2 * width, 2 * width, f, f"{width}x{width} multiplier")


def gray(width, to_gray):
    def f(v):
        if to_gray:
            return bits(v ^ (v >> 1), width)
        b = 0
        while v:
            b ^= v
            v >>= 1
        return bits(b, width)

    return table(width, width, f, f"{width}-bit {'binary to Gray' if to_gray else 'Gray to binary'} code")


SEGMENTS = ["1111110", "0110000", "1101101", "1111001", "0110011",
            "1011011", "1011111", "1110000", "1111111", "1111011"]


def seven_segment():
    def f(v):
        return [int(c) for c in SEGMENTS[v]] if v < 10 else None

    return table(4, 7, f, "BCD to seven segments a-g, 10-15 free")


def excess3():
    def f(v):
        return bits(v + 3, 4) if v < 10 else None

    return table(4, 4, f, "BCD to excess-3, 10-15 free")


def binary_to_bcd(width):
    digits = len(str((1 << width) - 1))

    def f(v):
        out = []
        for d in str(v).rjust(digits, "0"):
            out += bits(int(d), 4)
        return out

    return table(width, 4 * digits, f, f"{width}-bit binary to BCD")


def bcd_to_binary():
    # Two BCD digits (8 inputs) to a 7-bit binary number; codes above 9 free.
    def f(v):
        hi, lo = v >> 4, v & 15
        return bits(10 * hi + lo, 7) if hi < 10 and lo < 10 else None

    return table(8, 7, f, "two BCD digits to binary, codes above 9 free")


def count_ones(width):
    out = width.bit_length()

    def f(v):
        return bits(bin(v).count("1"), out)

    return table(width, out, f, f"number of ones among {width} inputs, in binary")


def symmetric(width, weights):
    def f(v):
        return [int(bin(v).count("1") in weights)]

    name = ",".join(map(str, sorted(weights)))
    return table(width, 1, f, f"1 where the number of ones among {width} inputs is in {{{name}}}")


def majority(width):
    return symmetric(width, set(range(width // 2 + 1, width + 1)))


def thermometer63():
    # x >= 4t for t = 1 .. 63: an 8-bit value as a 63-step thermometer code.
    return table(8, 63, lambda v: [int(v >= 4 * t) for t in range(1, 64)], "8-bit value to 63-step thermometer code")


def decoder63():
    # Two enable inputs and six address bits; address 0 has no output.
    return table(8, 63, lambda v: [int(v >> 6 == 3 and v & 63 == t) for t in range(1, 64)],
                 "6-bit address to outputs 1-63, two enable inputs")


def product_thresholds():
    return table(8, 63, lambda v: [int((v >> 4) * (v & 15) >= 3 * t) for t in range(1, 64)],
                 "a*b >= 3t for 4-bit a, b and t = 1 .. 63")


def random_outputs(inputs, outputs, ones, free, seed):
    """Each output and row 1 with probability ones/1000, free with free/1000,
    else 0, from a generator of fixed seed."""
    draw = random.Random(seed)

    def value(roll):
        return 1 if roll < ones else None if roll < ones + free else 0

    rows = [[value(draw.randrange(1000)) for _ in range(outputs)] for _ in range(1 << inputs)]
    return pla(inputs, outputs, rows, f"random, {ones / 10:g} % ones and {free / 10:g} % free per output, seed {seed}")


def circuits():
    """Name -> PLA text, in a fixed order."""
    return {
        "add2": adder(2, False),
        "add2c": adder(2, True),
        "add3": adder(3, False),
        "add3c": adder(3, True),
        "add4": adder(4, False),
        "cmp2": comparator(2),
        "cmp3": comparator(3),
        "cmp4": comparator(4),
        "dec3": decoder(3, False),
        "dec3e": decoder(3, True),
        "dec4": decoder(4, False),
        "mul2": multiplier(2),
        "mul3": multiplier(3),
        "mul4": multiplier(4),
        "gray8": gray(8, True),
        "ungray6": gray(6, False),
        "ungray8": gray(8, False),
        "seg7": seven_segment(),
        "excess3": excess3(),
        "bin2bcd7": binary_to_bcd(7),
        "bin2bcd8": binary_to_bcd(8),
        "bcd2bin": bcd_to_binary(),
        "count7": count_ones(7),
        "count8": count_ones(8),
        "sym8-3456": symmetric(8, {3, 4, 5, 6}),
        "sym8-02348": symmetric(8, {0, 2, 3, 4, 8}),
        "sym8-134578": symmetric(8, {1, 3, 4, 5, 7, 8}),
        "sym7-2345": symmetric(7, {2, 3, 4, 5}),
        "maj7": majority(7),
        "maj8": majority(8),
        "parity8": symmetric(8, {1, 3, 5, 7}),
        "thermo8x63": thermometer63(),
        "dec6x63e2": decoder63(),
        "mulge4x63": product_thresholds(),
        "rnd8x63-30-30": random_outputs(8, 63, 30, 30, 1),
        "rnd8x63-150-150": random_outputs(8, 63, 150, 150, 2),
        "rnd8x63-300-300": random_outputs(8, 63, 300, 300, 3),
    }


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(target, exist_ok=True)
    for name, text in circuits().items():
        with open(os.path.join(target, name + ".pla"), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
