"""An accepted parameter range in words. Plain code without imports: the
reference site reads it too."""


def range_text(minimum: int, maximum: int) -> str:
    """An accepted range as words: "any value", "1 or more", "0 .. 32"."""
    low, high = -2**31, 2**31 - 1
    if minimum == low and maximum == high:
        return "any value"
    if maximum == high:
        return f"{minimum} or more"
    if minimum == low:
        return f"{maximum} or less"
    return f"{minimum} .. {maximum}"
