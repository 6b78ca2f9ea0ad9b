"""Bar records: the library's 48-byte Bar as a numpy dtype, built from a
pandas DataFrame or from numpy arrays, with the bar times as the library
counts them (days since 1899-12-30, the fraction the time of day)."""

from __future__ import annotations

import numpy as np
import pandas as pd

from . import _zentrik as _lib

BAR_DTYPE = np.dtype(_lib.BAR_DTYPE)
"""numpy dtype of the library's 48-byte Bar record (low before high)."""

_PRICE_FIELDS = ("open", "high", "low", "close")
ARRAY_KEYWORDS = _PRICE_FIELDS + ("volume", "time")
"""The keyword arrays that stand for a frame."""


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


def days_from_datetimes(values) -> np.ndarray:
    """Day counts since 1899-12-30 (fraction = time of day) of datetimes,
    formed as the quote import forms them. Time-zone aware values count by
    their wall-clock time."""
    index = pd.DatetimeIndex(values)
    if index.tz is not None:
        index = index.tz_localize(None)
    if index.hasnans:
        raise ValueError("bar times hold NaT")
    return _lib.days_from_ns(np.ascontiguousarray(index.asi8, dtype=np.int64))


def datetimes_from_days(days: np.ndarray) -> pd.DatetimeIndex:
    """Inverse of days_from_datetimes for times on whole milliseconds."""
    days = np.asarray(days, dtype=np.float64)
    whole = np.floor(days)
    ms = np.rint((days - whole) * float(_lib.NS_PER_DAY // 1_000_000)).astype(np.int64)
    ns = (whole.astype(np.int64) - _lib.EPOCH_SERIAL) * _lib.NS_PER_DAY + ms * 1_000_000
    return pd.DatetimeIndex(ns.astype("datetime64[ns]"), name="time")


def _nullable_to_numpy(values, label: str):
    """A pandas nullable numeric column (Int64, Float64, UInt8 ...) as a
    plain numpy array of its numpy dtype; ValueError naming the column when
    it holds missing values. Other values are returned unchanged."""
    dtype = getattr(values, "dtype", None)
    if not isinstance(dtype, pd.api.extensions.ExtensionDtype):
        return values
    numpy_dtype = getattr(dtype, "numpy_dtype", None)
    if numpy_dtype is None or np.dtype(numpy_dtype).kind not in "iuf":
        return values
    missing = np.asarray(pd.isna(values), dtype=bool)
    if missing.any():
        rows = np.flatnonzero(missing)[:5].tolist()
        raise ValueError(f"{label} (nullable dtype {dtype}) holds missing values (rows {rows}"
                         f"{' ...' if missing.sum() > 5 else ''}); drop or fill them first")
    return values.to_numpy(dtype=numpy_dtype)


def numeric_column(values, label: str) -> np.ndarray:
    array = np.asarray(_nullable_to_numpy(values, label))
    if array.ndim != 1:
        raise ValueError(f"{label} must be one-dimensional, not of shape {array.shape}")
    if array.dtype.kind not in "iuf":
        raise TypeError(f"{label} must hold real numbers, not dtype {array.dtype}")
    return array


def check_finite(array: np.ndarray, label: str) -> None:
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


def time_values(values, label: str) -> np.ndarray:
    """Bar times from datetimes or from day counts (numbers)."""
    array = np.asarray(values)
    if array.ndim != 1:
        raise ValueError(f"{label} must be one-dimensional")
    if array.dtype.kind == "M" or isinstance(values, pd.DatetimeIndex) or (
            isinstance(values, pd.Series) and isinstance(values.dtype, pd.DatetimeTZDtype)):
        return days_from_datetimes(values)
    if array.dtype.kind == "O":
        array = np.asarray(_nullable_to_numpy(values, label))
    if array.dtype.kind in "iuf":
        array = array.astype(np.float64)
        check_finite(array, label)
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
        array = numeric_column(frame[by_name[field]], f"column {by_name[field]!r}")
        check_finite(array, f"column {by_name[field]!r}")
        columns[field] = array
    volume = None
    if "volume" in by_name:
        volume = numeric_column(frame[by_name["volume"]], f"column {by_name['volume']!r}")
        check_finite(volume, f"column {by_name['volume']!r}")
    days = None
    if "time" in by_name:
        days = time_values(frame[by_name["time"]], f"column {by_name['time']!r}")
    elif isinstance(frame.index, pd.DatetimeIndex):
        days = days_from_datetimes(frame.index)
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
        array = numeric_column(given[field], field)
        check_finite(array, field)
        columns[field] = array
    length = len(columns["close"])
    others = {"volume": volume, "time": time}
    for name, values in list(columns.items()) + [(k, v) for k, v in others.items() if v is not None]:
        if len(values) != length:
            raise ValueError(f"{name} has {len(values)} values, close has {length}")
    vol = None
    if volume is not None:
        vol = numeric_column(volume, "volume")
        check_finite(vol, "volume")
    days = time_values(time, "time") if time is not None else None
    return _fill_bars(length, columns, vol, days, None)


def prepare(data, arrays: dict) -> Bars:
    return bars(data, **arrays)


def require_bars(bar_data: Bars, what: str) -> None:
    """Raises zentrik.ERangeError (a ValueError) saying so when there are no
    bars: every indicator needs at least one."""
    if len(bar_data) == 0:
        from ._errors import range_error
        raise range_error(f"{what}: the data is empty (no bars); an indicator needs at least one bar")
