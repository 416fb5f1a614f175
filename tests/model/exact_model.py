"""An exact model of the engine in rational arithmetic, written apart from the C++ code: every
rounding of the extended format is done on exact fractions, so it shares no arithmetic with the
software extended real it checks."""

from fractions import Fraction

LARGEST = Fraction((1 << 64) - 1) * Fraction(2) ** (16383 - 63)
INFINITY = "inf"


def round_half_even(x: Fraction) -> int:
    whole = x.numerator // x.denominator
    rest = x - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return whole


def binary_exponent(x: Fraction) -> int:
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    if Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def rounded(x):
    """x rounded to the extended format: (value, overflowed)."""
    if x == INFINITY or x == 0:
        return x, False
    sign = -1 if x < 0 else 1
    magnitude = abs(x)
    quantum = Fraction(2) ** max(binary_exponent(magnitude) - 63, -16445)
    value = round_half_even(magnitude / quantum) * quantum
    if value > LARGEST:
        return INFINITY, True
    return sign * value, False


def multiply(a, b):
    return (INFINITY, False) if INFINITY in (a, b) else rounded(a * b)


def divide(a, b):
    return (INFINITY, False) if a == INFINITY else rounded(a / b)


SMALL = [rounded(Fraction(10) ** a)[0] for a in range(32)]
MEDIUM = [None] + [rounded(Fraction(10) ** (32 * b))[0] for b in range(1, 16)]
LARGE = [None] + [rounded(Fraction(10) ** (512 * c))[0] for c in range(1, 10)]


def scale(value, n):
    if n == 0:
        return value, False
    if n <= -5120:
        return Fraction(0), False
    if n >= 5120:
        return INFINITY, False
    m = abs(n)
    step = multiply if n > 0 else divide
    overflowed = False
    for factor in (SMALL[m % 32], MEDIUM[(m // 32) % 16] if (m // 32) % 16 else None,
                   LARGE[m // 512] if m // 512 else None):
        if factor is not None:
            value, o = step(value, factor)
            overflowed |= o
    return value, overflowed


def parse(text: str, decimal_mark: str):
    """(magnitude, negative) of a valid entry, or None."""
    text = text.split("\0", 1)[0]
    position = 0

    def peek():
        return text[position] if position < len(text) else None

    def digit():
        c = peek()
        return c is not None and "0" <= c <= "9"

    while peek() == " ":
        position += 1
    sign = peek()
    if sign in ("+", "-"):
        position += 1
    start = position
    accumulator, overflowed, fraction_digits = Fraction(0), False, 0

    def append(d):
        nonlocal accumulator, overflowed
        accumulator, o = multiply(accumulator, 10)
        overflowed |= o
        if accumulator != INFINITY:
            accumulator, o = rounded(accumulator + d)
            overflowed |= o

    while digit():
        append(int(text[position]))
        position += 1
    if position < len(text) and text[position] == decimal_mark:
        position += 1
        while digit():
            append(int(text[position]))
            position += 1
            fraction_digits += 1
    if position == start:
        return None
    exponent = 0
    if peek() in ("E", "e"):
        position += 1
        exponent_sign = peek()
        if exponent_sign in ("+", "-"):
            position += 1
        while exponent < 500 and digit():
            exponent = exponent * 10 + int(text[position])
            position += 1
        if exponent_sign == "-":
            exponent = -exponent
    while peek() == " ":
        position += 1
    if position != len(text):
        return None
    value, o = scale(accumulator, max(exponent - fraction_digits, -5120))
    if overflowed or o:
        return None
    return value, sign == "-"


def to_hex(magnitude: Fraction, negative: bool) -> str:
    sign = 0x8000 if negative else 0
    if magnitude == 0:
        return f"{sign:04X} 0000000000000000"
    e = binary_exponent(magnitude)
    if e < -16382:
        return f"{sign:04X} {int(magnitude / Fraction(2) ** -16445):016X}"
    return f"{sign | (e + 16383):04X} {int(magnitude / Fraction(2) ** (e - 63)):016X}"


def round_to_decimal(exponent_field, significand, negative, significant_digits, decimals):
    e = exponent_field - 16383
    point = ((e * 19728) >> 16) + 1
    value = Fraction(significand) * Fraction(2) ** (e - 63)
    y, _ = scale(value, 18 - point)
    y = Fraction(round_half_even(y))
    if y >= 10**18:
        y, _ = rounded(y / 10)
        point += 1
    digits = f"{round_half_even(y):018d}"
    keep = significant_digits if decimals is None else min(point + decimals, significant_digits)
    if decimals is not None and point + decimals < 0:
        return "", 0, False
    if keep < 18:
        round_up = digits[keep] >= "5"
        digits = digits[:keep]
        if round_up:
            if digits.strip("9"):
                stem = digits.rstrip("9")
                digits = stem[:-1] + chr(ord(stem[-1]) + 1) + "0" * (len(digits) - len(stem))
            else:
                digits, point = "1", point + 1
    digits = digits.rstrip("0")
    return (digits, point, negative) if digits else ("", 0, False)


def result_to_text(hex_text: str, decimal_mark: str, grouping_mark: str) -> str:
    sign_exponent, significand = int(hex_text[:4], 16), int(hex_text[5:], 16)
    negative, exponent_field = bool(sign_exponent & 0x8000), sign_exponent & 0x7FFF
    if exponent_field == 0x7FFF:
        if significand >> 63 and significand & ((1 << 63) - 1):
            return "NAN"
        return "-INF" if negative else "INF"
    if exponent_field == 0:
        digits, point, negative = "", 0, False
    else:
        digits, point, negative = round_to_decimal(exponent_field, significand, negative, 18, 2)
        if point > 18:
            digits, point, negative = round_to_decimal(exponent_field, significand, negative, 15, None)
            text = ("-" if negative else "") + digits[0]
            if len(digits) > 1:
                text += decimal_mark + digits[1:]
            return f"{text}E{point - 1}"
    place = lambda k: digits[k - 1] if 1 <= k <= len(digits) else "0"
    text = "-" if negative else ""
    if point <= 0:
        text += "0"
    for k in range(1, point + 1):
        text += place(k)
        if (point - k) > 0 and (point - k) % 3 == 0 and grouping_mark != "\0":
            text += grouping_mark
    return text + decimal_mark + place(point + 1) + place(point + 2)


def calculate(a: str, b: str, c: str, decimal_mark: str, grouping_mark: str) -> dict:
    def failure(kind, message):
        return {"ok": False, "error": kind, "message": message}

    def rejected(text):
        return failure("EConvertError", f"'{text}' is not a valid floating point value")

    parsed_b = parse(b, decimal_mark)
    if parsed_b is None:
        return rejected(b)
    parsed_c = parse(c, decimal_mark)
    if parsed_c is None:
        return rejected(c)
    product, overflowed = rounded(parsed_b[0] * parsed_c[0])
    if overflowed:
        return failure("EOverflow", "Floating point overflow")
    parsed_a = parse(a, decimal_mark)
    if parsed_a is None:
        return rejected(a)
    if parsed_a[0] == 0:
        if product != 0:
            return failure("EZeroDivide", "Floating point division by zero")
        return failure("EInvalidOp", "Invalid floating point operation")
    quotient, overflowed = rounded(product / parsed_a[0])
    if overflowed:
        return failure("EOverflow", "Floating point overflow")
    negative = (parsed_b[1] != parsed_c[1]) != parsed_a[1]
    return {"ok": True, "text": result_to_text(to_hex(quotient, negative), decimal_mark, grouping_mark)}
