"""The catalogue and the indicator entries by number or by name: one
number, several numbers in one call, any entry by name, and the tables of
their metadata (captions, kernels, inputs, parameters, first bars)."""

from __future__ import annotations

import numbers as _numbers
from typing import Iterable

import numpy as np
import pandas as pd

from . import _zentrik as _lib
from ._bars import Bars, prepare, require_bars
from ._errors import raise_status, range_error

CATALOGUE_SIZE = int(_lib.CATALOGUE_SIZE)
"""Numbers of the catalogue: 0 .. CATALOGUE_SIZE - 1."""

HISTORY_CAPACITY = int(_lib.HISTORY_CAPACITY)
"""Bars of the longest history the quote import stores; the metadata tables
state first bars for a history of this length unless told otherwise."""

MAX_THREADS = int(_lib.BATCH_MAX_THREADS)
"""Most threads :func:`compute` spreads its numbers over."""


def check_warmup(warmup: str) -> None:
    if warmup not in ("zero", "nan"):
        raise ValueError(f'warmup must be "zero" or "nan", not {warmup!r}')


def _check_number(number) -> int:
    if isinstance(number, bool) or not isinstance(number, _numbers.Integral):
        raise TypeError(f"catalogue number must be an integer, not {type(number).__name__}")
    number = int(number)
    if not 0 <= number < CATALOGUE_SIZE:
        raise range_error(f"catalogue number {number} outside 0 .. {CATALOGUE_SIZE - 1}")
    return number


def check_time(info: dict, bar_data: Bars, what: str) -> None:
    if info["inputs"] & _lib.INPUT_TIME and not bar_data.has_time:
        raise ValueError(f"{what} reads bar times: give a DatetimeIndex or a time column")


def indikator(number: int, data=None, *, warmup: str = "zero", **arrays):
    """Catalogue indicator ``number`` (0 .. CATALOGUE_SIZE - 1) over the bars
    of ``data``.

    Returns a float64 Series on the frame's index (a numpy array for array
    inputs). Warm-up bars read 0.0; with ``warmup="nan"`` every bar before
    the number's ``stable_from`` (the first bar whose value is its own) is NaN.
    """
    check_warmup(warmup)
    number = _check_number(number)
    bar_data = prepare(data, arrays)
    require_bars(bar_data, f"catalogue number {number}")
    info = _lib.indikator_info(number, len(bar_data))
    check_time(info, bar_data, f"catalogue number {number}")
    result = np.empty(len(bar_data), dtype=np.float64)
    status = _lib.indikator(number, bar_data.array, result)
    if status:
        raise_status(status, f"Indikator({number})", result)
    if warmup == "nan":
        result[:info["stableFrom"]] = np.nan
    return bar_data.wrap(result, number)


def compute(data=None, numbers: Iterable[int] = (), *, warmup: str = "zero", threads: int = 1,
            **arrays) -> pd.DataFrame:
    """Catalogue indicators ``numbers`` over one set of bars: a DataFrame with
    one float64 column per number (on the frame's index, else a RangeIndex).

    One library call (IndikatorBatch) computes them all, sharing the bar
    columns and the kernel runs that several numbers have in common, on
    ``threads`` threads (1 .. MAX_THREADS); the values are those of
    :func:`indikator` bit for bit whatever the thread count; with
    ``warmup="nan"`` each column is NaN before its number's stable_from."""
    check_warmup(warmup)
    if isinstance(threads, bool) or not isinstance(threads, _numbers.Integral) or not 1 <= threads <= MAX_THREADS:
        raise ValueError(f"threads must be an integer in 1 .. {MAX_THREADS}, not {threads!r}")
    numbers = [_check_number(n) for n in numbers]
    bar_data = prepare(data, arrays)
    require_bars(bar_data, "compute")
    count = len(bar_data)
    firsts = []
    for number in numbers:
        info = _lib.indikator_info(number, max(count, 1))
        check_time(info, bar_data, f"catalogue number {number}")
        firsts.append(info["stableFrom"])
    # Fortran order: each number's column is one contiguous result array,
    # the layout the batch entry writes.
    values = np.empty((count, len(numbers)), dtype=np.float64, order="F")
    statuses = _lib.indikator_set(numbers, bar_data.array, values, int(threads)) if numbers else []
    for number, status, k in zip(numbers, statuses, range(len(numbers))):
        if status:
            raise_status(status, f"Indikator({number})", values[:, k])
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
            raise range_error(f"{name}: parameter {p} outside the int32 range")
        values.append(int(p))
    bar_data = prepare(data, arrays)
    require_bars(bar_data, name)
    result = np.empty(len(bar_data), dtype=np.float64)
    status = _lib.call_entry(name, bar_data.array, result, values)
    if status:
        raise_status(status, f"{name}{tuple(values)}", result)
    return bar_data.wrap(result, name)


_INPUT_NAMES = (("open", _lib.INPUT_OPEN), ("high", _lib.INPUT_HIGH), ("low", _lib.INPUT_LOW),
                ("close", _lib.INPUT_CLOSE), ("time", _lib.INPUT_TIME))


def inputs_text(bits: int) -> str:
    return ",".join(name for name, bit in _INPUT_NAMES if bits & bit)


def _info_row(info: dict) -> dict:
    return {
        "number": info["number"],
        "name": info["name"],
        "caption": info["caption"],
        "kernel": info["kernel"],
        "inputs": inputs_text(info["inputs"]),
        "parameters": {p["name"]: p["value"] for p in info["parameters"]},
        "first_bar": info["firstBar"],
        "stable_from": info["stableFrom"],
        "stable_is_approximate": info["stableIsApproximate"],
        "title": info["title"],
        "description": info["description"],
    }


def catalogue(count: int = HISTORY_CAPACITY) -> pd.DataFrame:
    """The CATALOGUE_SIZE catalogue numbers: number (also the index),
    caption, kernel, inputs (bar fields read, e.g. "high,low,close"),
    parameters (the values the catalogue passes, by name), first_bar
    (first defined bar for a history of ``count`` bars), stable_from (first
    bar whose value is the indicator's own: no carried price, zero fill,
    partial window or warming input; a value there reads no bar more than
    stable_from bars back), stable_is_approximate (True where a recursion or
    a state takes part: stable_from is where its start has faded to 2^-30),
    and the English title and description."""
    rows = [_info_row(_lib.indikator_info(n, count)) for n in range(_lib.indikator_count())]
    frame = pd.DataFrame(rows, columns=["number", "caption", "kernel", "inputs", "parameters", "first_bar",
                                        "stable_from", "stable_is_approximate", "title", "description"])
    frame.index = pd.Index(frame["number"].to_numpy(), name=None)
    return frame


def entries(count: int = HISTORY_CAPACITY) -> pd.DataFrame:
    """The named indicator entries: name (also the index), caption, kernel,
    inputs, parameters (defaults by name), ranges, first_bar, stable_from and
    stable_is_approximate (as in :func:`catalogue`, for the default
    parameters), and the English title and description."""
    rows = []
    for index in range(_lib.entry_count()):
        info = _lib.entry_info(index, count)
        row = _info_row(info)
        row["ranges"] = {p["name"]: (p["minimum"], p["maximum"]) for p in info["parameters"]}
        rows.append(row)
    frame = pd.DataFrame(rows, columns=["name", "caption", "kernel", "inputs", "parameters", "ranges", "first_bar",
                                        "stable_from", "stable_is_approximate", "title", "description"])
    frame.index = pd.Index(frame["name"].to_numpy())
    return frame
