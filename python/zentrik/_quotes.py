"""Quote files and the rounding of prices."""

from __future__ import annotations

import numbers as _numbers
import os

import numpy as np
import pandas as pd

from . import _zentrik as _lib
from ._bars import datetimes_from_days

def read_quotes(path, digits: int = 4, form: str = "csv", strict: bool = True) -> pd.DataFrame:
    """A CSV (``2009.01.02,08:00,o,h,l,c,v``) or PRN (header line, then
    ``20090102,0800,...``) quote file as a DataFrame: DatetimeIndex "time",
    columns open, high, low, close (float64) and volume (int32), prices
    rounded to ``digits`` decimals (0 .. 5; other values leave them as read).
    Raises FileNotFoundError when the file cannot be read, and ValueError
    naming the first malformed field (``file:2: close '1.2.3' is not a
    number``) when a price or volume is not a number or a date or time is
    not one; ``strict=False`` reads such a file as the library does (the
    field as 0, the line with a bad date skipped); ValueError also for a path
    that holds a NUL character."""
    if form not in ("csv", "prn"):
        raise ValueError(f'form must be "csv" or "prn", not {form!r}')
    if isinstance(digits, bool) or not isinstance(digits, _numbers.Integral):
        raise TypeError("digits must be an integer")
    path = os.fsdecode(os.fspath(path)) if isinstance(path, (str, bytes, os.PathLike)) else str(path)
    if "\x00" in path:
        raise ValueError(f"quote file path holds a NUL character (at position {path.index(chr(0))}): {path!r}")
    try:
        with open(path, "rb") as file:
            content = file.read()
    except OSError as error:
        raise FileNotFoundError(f"cannot read the quote file {path!r}") from error
    records, report = _lib.check_quotes(content, int(digits), form == "prn")
    if strict and report["malformed"]:
        field, text = report["field"], report["text"]
        if field in ("date", "time"):
            problem = f"{field} {text!r} is not a {'date' if field == 'date' else 'time of day'}"
        elif text:
            problem = f"{field} {text!r} is not a number"
        else:
            problem = f"{field} is missing"
        more = report["malformed"] - 1
        if more:
            problem += f" (and {more} more malformed field{'s' if more > 1 else ''})"
        raise ValueError(f"{path}:{report['line']}: {problem}; read_quotes(..., strict=False) reads the file "
                         "as the library does")
    frame = pd.DataFrame({field: records[field] for field in ("open", "high", "low", "close", "volume")},
                         index=datetimes_from_days(records["time"]))
    return frame


def okrug(value, digits: int):
    """Rounds to ``digits`` decimals (0 .. 5), halves away from zero, as the
    library does (0, NaN and values beyond +-1e8 give 0.0; other digits keep
    the value). Scalars give a float, arrays and Series the same shape."""
    if isinstance(digits, bool) or not isinstance(digits, _numbers.Integral):
        raise TypeError("digits must be an integer")
    digits = int(digits)
    if np.ndim(value) == 0:
        return _lib.okrug(float(value), digits)
    array = np.asarray(value, dtype=np.float64)
    out = np.fromiter((_lib.okrug(float(v), digits) for v in array.ravel()), dtype=np.float64,
                      count=array.size).reshape(array.shape)
    if isinstance(value, pd.Series):
        return pd.Series(out, index=value.index, name=value.name)
    return out
