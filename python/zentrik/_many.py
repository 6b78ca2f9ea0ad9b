"""Many instruments, or many parameter sets, in one library call.

:func:`compute_many` computes catalogue numbers over the bars of many
instruments (a dict of frames, or one long frame with an instrument column
or index level), one library call (IndikatorMany) per number for all of
them. :func:`grid` computes one named entry over one frame for every
combination of the parameter values given (EntryGrid). Every value is, bit
for bit, what the single call on that instrument (parameter set) gives.
"""

from __future__ import annotations

import itertools
import numbers as _numbers
from typing import Iterable, Optional

import numpy as np
import pandas as pd

from . import _zentrik as _lib
from ._bars import Bars, bars
from ._catalogue import _check_number, check_time, check_warmup
from ._errors import checked_integer, raise_status

__all__ = ["compute_many", "grid"]


def _check_threads(threads) -> int:
    if isinstance(threads, bool) or not isinstance(threads, _numbers.Integral) or not 1 <= threads <= 64:
        raise ValueError(f"threads must be an integer in 1 .. 64, not {threads!r}")
    return int(threads)


def time_order(group: pd.DataFrame) -> Optional[np.ndarray]:
    """Positions that put the rows of one instrument in time order (a
    DatetimeIndex or a ``time`` column, stable sort), or None when they are
    in order already or have no bar times."""
    times = None
    for column in group.columns:
        if isinstance(column, str) and column.strip().lower() == "time":
            times = group[column]
            break
    if times is None and isinstance(group.index, pd.DatetimeIndex):
        times = group.index
    if times is None:
        return None
    values = pd.Index(times)
    if values.is_monotonic_increasing:
        return None
    return np.argsort(values.to_numpy(), kind="stable")


def _many(numbers, keys, bar_list, warmup: str, threads: int):
    """Each number over every Bars of bar_list: a list (per instrument) of
    (count, len(numbers)) arrays."""
    lib = _lib
    values = [np.empty((len(b), len(numbers)), dtype=np.float64, order="F") for b in bar_list]
    for k, number in enumerate(numbers):
        firsts = []
        for key, bar_data in zip(keys, bar_list):
            info = lib.indikator_info(number, max(len(bar_data), 1))
            check_time(info, bar_data, f"catalogue number {number} for {key!r}")
            firsts.append(info["stableFrom"])
        outs = [v[:, k] for v in values]
        statuses = lib.indikator_many(number, [b.array for b in bar_list], outs, threads)
        for key, status, out in zip(keys, statuses, outs):
            if status:
                raise_status(status, f"Indikator({number}) for {key!r}", out)
        if warmup == "nan":
            for out, first in zip(outs, firsts):
                out[:first] = np.nan
    return values


def compute_many(data, numbers: Iterable[int], *, by: str = "instrument", warmup: str = "zero",
                 threads: int = 1):
    """Catalogue ``numbers`` over the bars of many instruments.

    ``data`` is a dict of instruments (each a DataFrame, ``zentrik.Bars`` or
    BAR_DTYPE array, as :func:`zentrik.compute` takes): the result is a dict
    with the same keys, each a DataFrame as :func:`zentrik.compute` returns.
    Or ``data`` is one long DataFrame whose column or index level ``by``
    names the instrument: each instrument's rows (put in time order when a
    DatetimeIndex or a ``time`` column says they are not) form its history,
    and the result is a DataFrame on ``data``'s index (rows in ``data``'s
    order) with the column ``by`` (when it is a column) and one float64
    column per number.

    One library call per number computes it for all instruments, on
    ``threads`` threads (1 .. 64); values are those of :func:`zentrik.compute`
    on each instrument alone, bit for bit.
    """
    check_warmup(warmup)
    threads = _check_threads(threads)
    numbers = [_check_number(n) for n in numbers]
    if isinstance(data, dict):
        keys = list(data)
        bar_list = [value if isinstance(value, Bars) else bars(value) for value in data.values()]
        values = _many(numbers, keys, bar_list, warmup, threads) if numbers and keys else \
            [np.empty((len(b), len(numbers))) for b in bar_list]
        out = {}
        for key, bar_data, v in zip(keys, bar_list, values):
            index = bar_data.index if bar_data.index is not None else pd.RangeIndex(len(bar_data))
            out[key] = pd.DataFrame(v, index=index, columns=list(numbers), copy=False)
        return out
    if not isinstance(data, pd.DataFrame):
        raise TypeError(f"data must be a dict of instruments or a DataFrame, not {type(data).__name__}")
    in_columns = by in data.columns
    if not in_columns and by not in (data.index.names or []):
        raise ValueError(f"no column or index level named {by!r}")
    result = np.zeros((len(data), len(numbers)), dtype=np.float64)
    if len(data) and numbers:
        frame = data
        if not in_columns:
            frame = data.reset_index(level=by)
        grouped = frame.groupby(by, sort=False, dropna=False)
        keys, positions_list, bar_list = [], [], []
        for key, positions in grouped.indices.items():
            positions = np.asarray(positions)
            order = time_order(frame.iloc[positions])
            if order is not None:
                positions = positions[order]
            group = frame.iloc[positions].drop(columns=[by])
            keys.append(key)
            positions_list.append(positions)
            bar_list.append(bars(group))
        values = _many(numbers, keys, bar_list, warmup, threads)
        for positions, v in zip(positions_list, values):
            result[positions, :] = v
    out = pd.DataFrame(result, index=data.index, columns=list(numbers))
    if in_columns:
        out.insert(0, by, data[by].to_numpy())
    return out


def grid(data, name: str, *, warmup: str = "zero", threads: int = 1, **parameters) -> pd.DataFrame:
    """Named entry ``name`` over the bars of ``data`` for every combination of
    the parameter values given by name (an integer or an iterable of
    integers each; parameters not given take their default), e.g.
    ``zentrik.grid(frame, "RSI", period=range(2, 200))``.

    Returns a DataFrame on the frame's index with one float64 column per
    parameter set: the column labels are the values (one parameter) or a
    MultiIndex of them (two), named by the parameters. One library call
    (EntryGrid) computes all sets on ``threads`` threads, sharing the bars
    and what the sets have in common; each column is, bit for bit, what
    the named function gives for that set.
    """
    lib = _lib
    check_warmup(warmup)
    threads = _check_threads(threads)
    index = lib.entry_index(str(name))
    if index < 0:
        raise ValueError(f"no named entry {name!r}")
    bar_data = bars(data) if not isinstance(data, Bars) else data
    count = len(bar_data)
    info = lib.entry_info(index, max(count, 1))
    specs = info["parameters"]
    known = [p["name"] for p in specs]
    for given in parameters:
        if given not in known:
            raise TypeError(f"{info['name']} has no parameter {given!r} (it takes {', '.join(known) or 'none'})")
    axes = []
    for p in specs:
        value = parameters.get(p["name"], p["value"])
        values = [value] if isinstance(value, _numbers.Integral) and not isinstance(value, bool) else list(value)
        if not values:
            raise ValueError(f"{info['name']}: no values for {p['name']}")
        axes.append([checked_integer(info["name"], p, v) for v in values])
    sets = list(itertools.product(*axes)) if axes else [()]
    pairs = []
    for s in sets:
        pairs += [s[0] if len(s) > 0 else 0, s[1] if len(s) > 1 else 0]
    meta = lib.entry_info(index, max(count, 1), list(sets[0]))
    check_time(meta, bar_data, info["name"])
    values = np.empty((count, len(sets)), dtype=np.float64, order="F")
    if count:
        statuses = lib.entry_grid(index, pairs, bar_data.array, values, threads)
        for s, status, j in zip(sets, statuses, range(len(sets))):
            if status:
                raise_status(status, f"{info['name']}{tuple(s)}", values[:, j])
    if warmup == "nan":
        for j, s in enumerate(sets):
            first = lib.entry_info(index, max(count, 1), list(s))["stableFrom"]
            values[:first, j] = np.nan
    if len(specs) == 0:
        columns = pd.Index([info["name"]])
    elif len(specs) == 1:
        columns = pd.Index([s[0] for s in sets], name=specs[0]["name"])
    else:
        columns = pd.MultiIndex.from_tuples(sets, names=[p["name"] for p in specs])
    frame_index = bar_data.index if bar_data.index is not None else pd.RangeIndex(count)
    return pd.DataFrame(values, index=frame_index, columns=columns, copy=False)
