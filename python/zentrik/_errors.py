"""Failure statuses of the library as Python exceptions: ZentrikError and
one subclass per status, named after it (``ERangeError``, ...)."""

from __future__ import annotations

import numbers as _numbers
from typing import Optional

from . import _zentrik as _lib
from ._ranges import range_text

STATUS_NAMES = dict(_lib.STATUS_NAMES)
"""Status code -> its name, as the public header defines them."""

_CODES = {name: code for code, name in STATUS_NAMES.items()}
_RANGE_ERROR = _CODES["ERangeError"]
_OTHER = _CODES["EOther"]


class ZentrikError(Exception):
    """A failure status of the library.

    ``status`` is the code (2 .. 46), ``name`` its kind (``"ERangeError"``),
    ``result`` what the library left in the result array (or None).
    """

    status = 0
    name = ""

    def __init__(self, message: str, status: Optional[int] = None, result=None):
        super().__init__(message)
        if status is not None:
            self.status = status
            self.name = STATUS_NAMES.get(status, STATUS_NAMES[_OTHER])
        self.result = result


# The built-in exception a status is also an instance of, so that callers can
# catch a range error as a ValueError, an arithmetic fault as ArithmeticError.
_EXTRA_BASES = {
    "ERangeError": (ValueError,),
    "EAccessViolation": (ValueError,),
    "EOutOfMemory": (MemoryError,),
    "EZeroDivide": (ArithmeticError,),
    "EDivByZero": (ArithmeticError,),
    "EInvalidOp": (ArithmeticError,),
    "EOverflow": (ArithmeticError,),
    "EUnderflow": (ArithmeticError,),
    "EMathError": (ArithmeticError,),
    "EIntOverflow": (ArithmeticError,),
}


def _make_errors() -> dict:
    classes = {}
    for code, name in sorted(STATUS_NAMES.items()):
        if code == _CODES["OK"]:
            continue
        classes[code] = type(name, (ZentrikError,) + _EXTRA_BASES.get(name, ()), {
            "status": code, "name": name, "__module__": "zentrik",
            "__doc__": f"Status {code} ({name}) of the library.",
        })
    return classes


ERRORS = _make_errors()
"""Status code -> its ZentrikError subclass (every status but OK)."""


def raise_status(status: int, what: str, result=None) -> None:
    cls = ERRORS.get(status, ERRORS[_OTHER])
    raise cls(f"{what}: status {status} ({cls.name})", status, result)


def range_error(message: str) -> ZentrikError:
    return ERRORS[_RANGE_ERROR](message, _RANGE_ERROR)


def checked_integer(owner: str, parameter: dict, value) -> int:
    """`value` for the parameter described by `parameter` (its name, minimum
    and maximum) of `owner`, as an int; TypeError for anything but an integer
    (a bool included), ERangeError outside the range."""
    if isinstance(value, bool) or not isinstance(value, _numbers.Integral):
        raise TypeError(f"{owner}: {parameter['name']} must be an integer, not {type(value).__name__}")
    value = int(value)
    if not parameter["minimum"] <= value <= parameter["maximum"]:
        raise range_error(f"{owner}: {parameter['name']}={value} outside "
                          f"{range_text(parameter['minimum'], parameter['maximum'])}")
    return value
