"""Technical-analysis indicators of the zentrik library over numpy and pandas.

Inputs are a pandas DataFrame with the columns open, high, low and close
(any case; volume optional; bar times from a DatetimeIndex or a ``time``
column, optional) or numpy arrays given as the keywords ``open``, ``high``,
``low``, ``close`` (``volume`` and ``time`` optional). The bar records the
library reads are built once per call; build them once with :func:`bars`
and pass the result instead of the frame to reuse them across calls.

Results are float64 numpy arrays, or Series on the frame's index for a
DataFrame input, written in place by the library. Warm-up bars read 0.0 as
in C; ``warmup="nan"`` puts NaN before the indicator's first defined bar.
A failure status of the library raises a :class:`ZentrikError` subclass
named after the status (``zentrik.ERangeError``, ...).

The named indicator functions (``zentrik.Srednee``, ``zentrik.RSI``,
``zentrik.MACD``, ... and lower-case aliases), their parameters, ranges and
docstrings, and :func:`catalogue` come from the library's own metadata.
"""

from __future__ import annotations

import inspect
import numbers as _numbers
from typing import Iterable, Optional

import numpy as np
import pandas as pd

from . import _zentrik as _lib

__all__ = [
    "BAR_DTYPE", "TRADE_DTYPE", "Bars", "ZentrikError", "bars", "indikator", "compute",
    "catalogue", "entries", "call", "read_quotes", "okrug", "evaluate", "library_path",
]

BAR_DTYPE = np.dtype(_lib.BAR_DTYPE)
"""numpy dtype of the library's 48-byte Bar record (low before high)."""

TRADE_DTYPE = np.dtype({
    "names": ["openTime", "closeTime", "closed", "openPrice", "closePrice", "direction", "spread", "point"],
    "formats": ["<f8", "<f8", "u1", "<f8", "<f8", "<i4", "<i4", "<f8"],
    "offsets": [0, 8, 16, 24, 32, 44, 48, 56],
    "itemsize": 64,
})
"""numpy dtype of the library's 64-byte Trade record (unused bytes left out)."""
assert TRADE_DTYPE.itemsize == _lib.TRADE_SIZE

CATALOGUE_SIZE = int(_lib.CATALOGUE_SIZE)

_PRICE_FIELDS = ("open", "high", "low", "close")
_NS_PER_DAY = 86_400_000_000_000
_EPOCH_SERIAL = 25569  # 1970-01-01 as a day count since 1899-12-30


def library_path() -> str:
    """File name of the zentrik shared library the package runs."""
    return _lib.library_path()


# ---------------------------------------------------------------------------
# Errors
# ---------------------------------------------------------------------------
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
            self.name = _lib.STATUS_NAMES.get(status, "EOther")
        self.result = result


STATUS_NAMES = dict(_lib.STATUS_NAMES)
_ERRORS: dict = {}


def _make_errors() -> None:
    extra_bases = {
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
    for code, name in sorted(STATUS_NAMES.items()):
        if code == 0:
            continue
        cls = type(name, (ZentrikError,) + extra_bases.get(name, ()), {
            "status": code, "name": name, "__module__": __name__,
            "__doc__": f"Status {code} ({name}) of the library.",
        })
        _ERRORS[code] = cls
        globals()[name] = cls
        __all__.append(name)


_make_errors()


def _raise_status(status: int, what: str, result=None) -> None:
    cls = _ERRORS.get(status, _ERRORS[46])
    raise cls(f"{what}: status {status} ({cls.name})", status, result)


def _range_error(message: str) -> ZentrikError:
    return _ERRORS[34](message, 34)


# ---------------------------------------------------------------------------
# Bar records
# ---------------------------------------------------------------------------
class Bars:
    """Bar records built from a frame or arrays, reusable across calls.

    ``array`` is the C-contiguous numpy array of BAR_DTYPE the library reads,
    ``index`` the frame's index (None for array inputs), ``has_time`` whether
    bar times were given (else they read 0.0).
    """

    __slots__ = ("array", "index", "has_time")

    def __init__(self, array: np.ndarray, index=None, has_time: bool = True):
        if not isinstance(array, np.ndarray) or array.dtype != BAR_DTYPE:
            raise TypeError("Bars needs a numpy array of zentrik.BAR_DTYPE")
        if array.ndim != 1:
            raise ValueError("bar array must be one-dimensional")
        if not array.flags.c_contiguous:
            raise ValueError("bar array must be C-contiguous (np.ascontiguousarray makes one)")
        if index is not None and len(index) != len(array):
            raise ValueError("index length differs from the number of bars")
        self.array = array
        self.index = index
        self.has_time = has_time

    def __len__(self) -> int:
        return len(self.array)

    def __repr__(self) -> str:
        return f"Bars({len(self.array)} bars{', with times' if self.has_time else ''})"

    def wrap(self, values: np.ndarray, name=None):
        """values as a Series on the frame's index, or unchanged for array inputs."""
        if self.index is None:
            return values
        return pd.Series(values, index=self.index, name=name, copy=False)


def _days_from_datetimes(values) -> np.ndarray:
    """Day counts since 1899-12-30 (fraction = time of day) of datetimes,
    formed as the quote import forms them. Time-zone aware values count by
    their wall-clock time."""
    index = pd.DatetimeIndex(values)
    if index.tz is not None:
        index = index.tz_localize(None)
    if index.hasnans:
        raise ValueError("bar times hold NaT")
    return _lib.days_from_ns(np.ascontiguousarray(index.asi8, dtype=np.int64))


def _datetimes_from_days(days: np.ndarray) -> pd.DatetimeIndex:
    """Inverse of _days_from_datetimes for times on whole milliseconds."""
    days = np.asarray(days, dtype=np.float64)
    whole = np.floor(days)
    ms = np.rint((days - whole) * 86_400_000.0).astype(np.int64)
    ns = (whole.astype(np.int64) - _EPOCH_SERIAL) * _NS_PER_DAY + ms * 1_000_000
    return pd.DatetimeIndex(ns.astype("datetime64[ns]"), name="time")


def _numeric_column(values, label: str) -> np.ndarray:
    array = np.asarray(values)
    if array.ndim != 1:
        raise ValueError(f"{label} must be one-dimensional, not of shape {array.shape}")
    if array.dtype.kind not in "iuf":
        raise TypeError(f"{label} must hold real numbers, not dtype {array.dtype}")
    return array


def _check_finite(array: np.ndarray, label: str) -> None:
    if array.dtype.kind == "f":
        bad = ~np.isfinite(array)
        if bad.any():
            rows = np.flatnonzero(bad)[:5].tolist()
            raise ValueError(f"{label} holds NaN or infinite values (rows {rows}"
                             f"{' ...' if bad.sum() > 5 else ''}); drop or fill them first")


def _fill_bars(length: int, columns: dict, volume, days, index) -> Bars:
    records = np.zeros(length, dtype=BAR_DTYPE)
    for field in _PRICE_FIELDS:
        records[field] = columns[field]
    if volume is not None:
        # Cut to the integer part and held inside int32, as the import does.
        records["volume"] = np.clip(np.trunc(volume.astype(np.float64)), -2**31, 2**31 - 1).astype(np.int32)
    if days is not None:
        records["time"] = days
    return Bars(records, index, days is not None)


def _time_values(values, label: str) -> np.ndarray:
    """Bar times from datetimes or from day counts (numbers)."""
    array = np.asarray(values)
    if array.ndim != 1:
        raise ValueError(f"{label} must be one-dimensional")
    if array.dtype.kind == "M" or isinstance(values, pd.DatetimeIndex) or (
            isinstance(values, pd.Series) and isinstance(values.dtype, pd.DatetimeTZDtype)):
        return _days_from_datetimes(values)
    if array.dtype.kind in "iuf":
        array = array.astype(np.float64)
        _check_finite(array, label)
        return array
    raise TypeError(f"{label} must hold datetimes or day counts, not dtype {array.dtype}")


def _bars_from_frame(frame: pd.DataFrame) -> Bars:
    by_name: dict = {}
    for column in frame.columns:
        if isinstance(column, str):
            key = column.strip().lower()
            if key in by_name:
                raise ValueError(f"columns {by_name[key]!r} and {column!r} differ only in case")
            by_name[key] = column
    missing = [field for field in _PRICE_FIELDS if field not in by_name]
    if missing:
        raise ValueError(f"the frame has no column {', '.join(repr(m) for m in missing)} "
                         f"(needs open, high, low, close in any case; has {list(frame.columns)})")
    columns = {}
    for field in _PRICE_FIELDS:
        array = _numeric_column(frame[by_name[field]].to_numpy(), f"column {by_name[field]!r}")
        _check_finite(array, f"column {by_name[field]!r}")
        columns[field] = array
    volume = None
    if "volume" in by_name:
        volume = _numeric_column(frame[by_name["volume"]].to_numpy(), f"column {by_name['volume']!r}")
        _check_finite(volume, f"column {by_name['volume']!r}")
    days = None
    if "time" in by_name:
        days = _time_values(frame[by_name["time"]], f"column {by_name['time']!r}")
    elif isinstance(frame.index, pd.DatetimeIndex):
        days = _days_from_datetimes(frame.index)
    return _fill_bars(len(frame), columns, volume, days, frame.index)


def bars(data=None, *, open=None, high=None, low=None, close=None, volume=None, time=None) -> Bars:
    """Bar records of a DataFrame, a BAR_DTYPE array or keyword arrays.

    Reuse the result across calls on the same data. Raises ValueError for a
    missing column, columns of different lengths, NaN or infinite prices;
    TypeError for non-numeric columns.
    """
    keywords = {"open": open, "high": high, "low": low, "close": close}
    given = {k: v for k, v in keywords.items() if v is not None}
    if data is not None:
        if given or volume is not None or time is not None:
            raise TypeError("give either a frame or the open/high/low/close keyword arrays, not both")
        if isinstance(data, Bars):
            return data
        if isinstance(data, pd.DataFrame):
            return _bars_from_frame(data)
        if isinstance(data, np.ndarray) and data.dtype == BAR_DTYPE:
            return Bars(data, None, True)
        raise TypeError(f"expected a pandas DataFrame, zentrik.Bars or a BAR_DTYPE array, not {type(data).__name__}")
    missing = [k for k in _PRICE_FIELDS if k not in given]
    if missing:
        raise ValueError(f"missing price array(s): {', '.join(missing)} (give a DataFrame or all four of "
                         "open, high, low, close)")
    columns = {}
    for field in _PRICE_FIELDS:
        array = _numeric_column(given[field], field)
        _check_finite(array, field)
        columns[field] = array
    length = len(columns["close"])
    others = {"volume": volume, "time": time}
    for name, values in list(columns.items()) + [(k, v) for k, v in others.items() if v is not None]:
        if len(values) != length:
            raise ValueError(f"{name} has {len(values)} values, close has {length}")
    vol = None
    if volume is not None:
        vol = _numeric_column(volume, "volume")
        _check_finite(vol, "volume")
    days = _time_values(time, "time") if time is not None else None
    return _fill_bars(length, columns, vol, days, None)


def _prepare(data, arrays: dict) -> Bars:
    return bars(data, **arrays)


_ARRAY_KEYWORDS = ("open", "high", "low", "close", "volume", "time")


# ---------------------------------------------------------------------------
# Catalogue
# ---------------------------------------------------------------------------
def _check_warmup(warmup: str) -> None:
    if warmup not in ("zero", "nan"):
        raise ValueError(f'warmup must be "zero" or "nan", not {warmup!r}')


def _check_number(number) -> int:
    if isinstance(number, bool) or not isinstance(number, _numbers.Integral):
        raise TypeError(f"catalogue number must be an integer, not {type(number).__name__}")
    number = int(number)
    if not 0 <= number < CATALOGUE_SIZE:
        raise _range_error(f"catalogue number {number} outside 0 .. {CATALOGUE_SIZE - 1}")
    return number


def _check_time(info: dict, bar_data: Bars, what: str) -> None:
    if info["inputs"] & _lib.INPUT_TIME and not bar_data.has_time:
        raise ValueError(f"{what} reads bar times: give a DatetimeIndex or a time column")


def indikator(number: int, data=None, *, warmup: str = "zero", **arrays):
    """Catalogue indicator ``number`` (0 .. 460) over the bars of ``data``.

    Returns a float64 Series on the frame's index (a numpy array for array
    inputs). Warm-up bars read 0.0, or NaN with ``warmup="nan"``.
    """
    _check_warmup(warmup)
    number = _check_number(number)
    bar_data = _prepare(data, arrays)
    info = _lib.indikator_info(number, max(len(bar_data), 1))
    _check_time(info, bar_data, f"catalogue number {number}")
    result = np.empty(len(bar_data), dtype=np.float64)
    status = _lib.indikator(number, bar_data.array, result)
    if status:
        _raise_status(status, f"Indikator({number})", result)
    if warmup == "nan":
        result[:info["firstBar"]] = np.nan
    return bar_data.wrap(result, number)


def compute(data=None, numbers: Iterable[int] = (), *, warmup: str = "zero", threads: int = 1,
            **arrays) -> pd.DataFrame:
    """Catalogue indicators ``numbers`` over one set of bars: a DataFrame with
    one float64 column per number (on the frame's index, else a RangeIndex).

    One library call (IndikatorBatch) computes them all, sharing the bar
    columns and the kernel runs that several numbers have in common, on
    ``threads`` threads (1 .. 64); the values are those of :func:`indikator`
    bit for bit whatever the thread count."""
    _check_warmup(warmup)
    if isinstance(threads, bool) or not isinstance(threads, _numbers.Integral) or not 1 <= threads <= 64:
        raise ValueError(f"threads must be an integer in 1 .. 64, not {threads!r}")
    numbers = [_check_number(n) for n in numbers]
    bar_data = _prepare(data, arrays)
    count = len(bar_data)
    firsts = []
    for number in numbers:
        info = _lib.indikator_info(number, max(count, 1))
        _check_time(info, bar_data, f"catalogue number {number}")
        firsts.append(info["firstBar"])
    # Fortran order: each number's column is one contiguous result array,
    # the layout the batch entry writes.
    values = np.empty((count, len(numbers)), dtype=np.float64, order="F")
    statuses = _lib.indikator_set(numbers, bar_data.array, values, int(threads)) if numbers else []
    for number, status, k in zip(numbers, statuses, range(len(numbers))):
        if status:
            _raise_status(status, f"Indikator({number})", values[:, k])
    if warmup == "nan":
        for k, first in enumerate(firsts):
            values[:first, k] = np.nan
    index = bar_data.index if bar_data.index is not None else pd.RangeIndex(count)
    return pd.DataFrame(values, index=index, columns=list(numbers), copy=False)


def call(name: str, data=None, *parameters: int, **arrays):
    """Calls the library's indicator entry ``name`` with the int32
    ``parameters`` as given (no range check, warm-up bars 0.0); the named
    functions (zentrik.Srednee, ...) are the checked interface."""
    values = []
    for p in parameters:
        if isinstance(p, bool) or not isinstance(p, _numbers.Integral):
            raise TypeError(f"{name}: parameters must be integers, not {type(p).__name__}")
        if not -2**31 <= int(p) < 2**31:
            raise _range_error(f"{name}: parameter {p} outside the int32 range")
        values.append(int(p))
    bar_data = _prepare(data, arrays)
    result = np.empty(len(bar_data), dtype=np.float64)
    status = _lib.call_entry(name, bar_data.array, result, values)
    if status:
        _raise_status(status, f"{name}{tuple(values)}", result)
    return bar_data.wrap(result, name)


_INPUT_NAMES = (("open", 1), ("high", 2), ("low", 4), ("close", 8), ("time", 16))


def _inputs_text(bits: int) -> str:
    return ",".join(name for name, bit in _INPUT_NAMES if bits & bit)


def _info_row(info: dict) -> dict:
    return {
        "number": info["number"],
        "name": info["name"],
        "caption": info["caption"],
        "kernel": info["kernel"],
        "inputs": _inputs_text(info["inputs"]),
        "parameters": {p["name"]: p["value"] for p in info["parameters"]},
        "first_bar": info["firstBar"],
    }


def catalogue(count: int = 1101) -> pd.DataFrame:
    """The 461 catalogue numbers: number (also the index), caption, kernel,
    inputs (bar fields read, e.g. "high,low,close"), parameters (the values
    the catalogue passes, by name) and first_bar (first defined bar for a
    history of ``count`` bars)."""
    rows = [_info_row(_lib.indikator_info(n, count)) for n in range(_lib.indikator_count())]
    frame = pd.DataFrame(rows, columns=["number", "caption", "kernel", "inputs", "parameters", "first_bar"])
    frame.index = pd.Index(frame["number"].to_numpy(), name=None)
    return frame


def entries(count: int = 1101) -> pd.DataFrame:
    """The named indicator entries: name (also the index), caption, kernel,
    inputs, parameters (defaults by name), ranges and first_bar."""
    rows = []
    for index in range(_lib.entry_count()):
        info = _lib.entry_info(index, count)
        row = _info_row(info)
        row["ranges"] = {p["name"]: (p["minimum"], p["maximum"]) for p in info["parameters"]}
        rows.append(row)
    frame = pd.DataFrame(rows, columns=["name", "caption", "kernel", "inputs", "parameters", "ranges", "first_bar"])
    frame.index = pd.Index(frame["name"].to_numpy())
    return frame


# ---------------------------------------------------------------------------
# Named entries, generated from the metadata
# ---------------------------------------------------------------------------
_RESERVED = {"data", "warmup"} | set(_ARRAY_KEYWORDS)
NAMED_ENTRIES: dict = {}


def _entry_doc(info: dict) -> str:
    parameters = info["parameters"]
    lines = [
        f"{info['name']}(data, {', '.join(p['name'] + '=' + str(p['value']) for p in parameters)}"
        f"{', ' if parameters else ''}*, warmup=\"zero\") -> Series or ndarray",
        "",
        info["caption"],
        "",
        f"Library entry {info['name']}; kernel {info['kernel']}; reads {_inputs_text(info['inputs'])}.",
        "",
        "Parameters",
        "----------",
        "data : DataFrame, zentrik.Bars or BAR_DTYPE array (or open=, high=, low=, close= arrays)",
    ]
    for p in parameters:
        lines.append(f"{p['name']} : int in {p['minimum']} .. {p['maximum']}, default {p['value']}")
    lines += [
        'warmup : "zero" (bars before the first defined one read 0.0) or "nan"',
        "",
        "Raises zentrik.ERangeError for a parameter outside its range, and the",
        "ZentrikError subclass of any failure status the library returns.",
    ]
    return "\n".join(lines)


def _make_entry_function(index: int, info: dict):
    name = info["name"]
    parameters = info["parameters"]
    for p in parameters:
        if p["name"] in _RESERVED or not p["name"].isidentifier():
            raise RuntimeError(f"entry {name}: parameter name {p['name']!r} cannot be a keyword")
    signature = inspect.Signature(
        [inspect.Parameter("data", inspect.Parameter.POSITIONAL_OR_KEYWORD, default=None)]
        + [inspect.Parameter(p["name"], inspect.Parameter.POSITIONAL_OR_KEYWORD, default=p["value"])
           for p in parameters]
        + [inspect.Parameter("warmup", inspect.Parameter.KEYWORD_ONLY, default="zero")]
        + [inspect.Parameter(k, inspect.Parameter.KEYWORD_ONLY, default=None) for k in _ARRAY_KEYWORDS])

    def entry(*args, **kwargs):
        bound = signature.bind(*args, **kwargs)
        bound.apply_defaults()
        given = bound.arguments
        warmup = given["warmup"]
        _check_warmup(warmup)
        values = []
        for p in parameters:
            value = given[p["name"]]
            if isinstance(value, bool) or not isinstance(value, _numbers.Integral):
                raise TypeError(f"{name}: {p['name']} must be an integer, not {type(value).__name__}")
            value = int(value)
            if not p["minimum"] <= value <= p["maximum"]:
                raise _range_error(f"{name}: {p['name']}={value} outside {p['minimum']} .. {p['maximum']}")
            values.append(value)
        bar_data = _prepare(given["data"], {k: given[k] for k in _ARRAY_KEYWORDS})
        meta = _lib.entry_info(index, max(len(bar_data), 1), values)
        _check_time(meta, bar_data, name)
        result = np.empty(len(bar_data), dtype=np.float64)
        status = _lib.call_entry(name, bar_data.array, result, values)
        if status:
            _raise_status(status, f"{name}{tuple(values)}", result)
        if warmup == "nan":
            result[:meta["firstBar"]] = np.nan
        return bar_data.wrap(result, name)

    entry.__name__ = name
    entry.__qualname__ = name
    entry.__module__ = __name__
    entry.__signature__ = signature
    entry.__doc__ = _entry_doc(info)
    return entry


def _make_entry_functions() -> None:
    for index in range(_lib.entry_count()):
        # A history long enough for every default (some periods must fit it).
        info = _lib.entry_info(index, 1101)
        function = _make_entry_function(index, info)
        NAMED_ENTRIES[info["name"]] = function
        globals()[info["name"]] = function
        __all__.append(info["name"])
        alias = info["name"].lower()
        if alias not in globals():
            globals()[alias] = function
            __all__.append(alias)


_make_entry_functions()


# ---------------------------------------------------------------------------
# Quotes, rounding, evaluation
# ---------------------------------------------------------------------------
def read_quotes(path, digits: int = 4, form: str = "csv") -> pd.DataFrame:
    """A CSV (``2009.01.02,08:00,o,h,l,c,v``) or PRN (header line, then
    ``20090102,0800,...``) quote file as a DataFrame: DatetimeIndex "time",
    columns open, high, low, close (float64) and volume (int32), prices
    rounded to ``digits`` decimals (0 .. 5; other values leave them as read).
    Raises FileNotFoundError when the file cannot be read."""
    if form not in ("csv", "prn"):
        raise ValueError(f'form must be "csv" or "prn", not {form!r}')
    if isinstance(digits, bool) or not isinstance(digits, _numbers.Integral):
        raise TypeError("digits must be an integer")
    path = str(path)
    records = _lib.read_quotes(path, int(digits), form == "prn")
    if records is None:
        raise FileNotFoundError(f"cannot read the quote file {path!r}")
    frame = pd.DataFrame({field: records[field] for field in ("open", "high", "low", "close", "volume")},
                         index=_datetimes_from_days(records["time"]))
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


def _trade_key(name) -> str:
    return str(name).replace("_", "").strip().lower()


_TRADE_FIELDS = {_trade_key(f): f for f in TRADE_DTYPE.names}


def _trade_records(trades) -> np.ndarray:
    if isinstance(trades, np.ndarray) and trades.dtype.itemsize == TRADE_DTYPE.itemsize and trades.dtype.names:
        if trades.dtype != TRADE_DTYPE:
            trades = trades.astype(TRADE_DTYPE)
        return np.ascontiguousarray(trades)
    if isinstance(trades, pd.DataFrame):
        frame = trades
    else:
        frame = pd.DataFrame(list(trades))
    columns = {}
    for column in frame.columns:
        key = _trade_key(column)
        if key in _TRADE_FIELDS:
            if _TRADE_FIELDS[key] in columns:
                raise ValueError(f"trade field {_TRADE_FIELDS[key]!r} given twice")
            columns[_TRADE_FIELDS[key]] = frame[column]
    required = ("openTime", "closeTime", "openPrice", "closePrice", "direction", "point")
    missing = [f for f in required if f not in columns]
    if missing and len(frame):
        raise ValueError(f"trades lack the field(s) {', '.join(missing)}")
    records = np.zeros(len(frame), dtype=TRADE_DTYPE)
    if not len(frame):
        return records
    for field in ("openTime", "closeTime"):
        records[field] = _time_values(columns[field], field)
    for field in ("openPrice", "closePrice", "point"):
        array = _numeric_column(columns[field].to_numpy(), field)
        records[field] = array
    direction = columns["direction"]
    if direction.dtype.kind == "O":
        text = direction.astype(str).str.strip().str.lower()
        if not text.isin(["buy", "sell"]).all():
            raise ValueError("direction must be 1 (buy) or another integer (sell), or 'buy' / 'sell'")
        records["direction"] = np.where(text == "buy", 1, -1)
    else:
        records["direction"] = _numeric_column(direction.to_numpy(), "direction").astype(np.int32)
    if "spread" in columns:
        records["spread"] = _numeric_column(columns["spread"].to_numpy(), "spread").astype(np.int32)
    if "closed" in columns:
        records["closed"] = np.asarray(columns["closed"], dtype=bool).astype(np.uint8)
    else:
        records["closed"] = 1
    return records


def evaluate(trades) -> dict:
    """Statistics of a trading system's trades (the library's KachestvoMTS).

    ``trades``: a DataFrame or list of dicts with the Trade fields openTime,
    closeTime (datetimes or day counts), openPrice, closePrice, direction
    (1 or "buy"; anything else sells), spread (points, default 0), point
    (price step), closed (default True; only closed trades count); names in
    any case, with or without underscores. Or a TRADE_DTYPE array.

    Returns a dict of the TradeStats fields (tradeCount, buyCount, ...,
    tConfidence). With 5 counted trades or fewer only tradeCount is set,
    every other field reads 0."""
    return _lib.evaluate(_trade_records(trades))
