"""Catalogue indicators for many instruments at once on Dask.

:func:`compute_instruments` takes a Dask DataFrame holding the bars of many
instruments (a column or index level names the instrument) and computes a
set of catalogue numbers for every instrument, each over that instrument's
own history, on whatever scheduler is active (a ``distributed`` cluster
when a Client exists). The values equal those of :func:`zentrik.compute`
run on each instrument alone, bit for bit.

Each instrument's rows are put in time order (a DatetimeIndex or a ``time``
column, stable sort) when they are not already; without bar times they are
taken in the order they come.
"""

from __future__ import annotations

from typing import Iterable, Optional

import numpy as np
import pandas as pd

import zentrik
from zentrik._many import compute_many

__all__ = ["compute_instruments", "compute_partition"]


def compute_partition(part: pd.DataFrame, numbers: Iterable[int], by: str = "instrument",
                      warmup: str = "zero") -> pd.DataFrame:
    """The catalogue numbers for every instrument of a pandas frame, each over
    its own rows: a frame on ``part``'s index (rows in ``part``'s order) with
    the column ``by`` (when it is a column) and one float64 column per number.
    One library call per number covers every instrument of the partition
    (:func:`zentrik.compute_many`)."""
    return compute_many(part, [int(n) for n in numbers], by=by, warmup=warmup)


def _meta(ddf, numbers, by) -> pd.DataFrame:
    empty = ddf._meta
    out = pd.DataFrame({n: pd.Series([], dtype=np.float64) for n in numbers}, index=empty.index[:0])
    if by in empty.columns:
        out.insert(0, by, empty[by].iloc[:0])
    return out


def compute_instruments(ddf, numbers: Iterable[int], by: str = "instrument", warmup: str = "zero",
                        partitioned: Optional[bool] = None):
    """Catalogue ``numbers`` for every instrument of the Dask DataFrame ``ddf``.

    ``by`` names the instrument column (or the index). ``partitioned`` says
    whether every instrument's rows already lie in one partition: then each
    partition is computed where it is (``map_partitions``); otherwise the
    rows are first shuffled on ``by``. The default takes a frame indexed by
    ``by`` with known divisions (``set_index(by)``) as partitioned and
    shuffles anything else.

    Returns a lazy Dask DataFrame on ``ddf``'s index with the column ``by``
    (when it is a column) and one float64 column per number.
    """
    numbers = [int(n) for n in numbers]
    if not numbers:
        raise ValueError("no catalogue numbers given")
    for n in numbers:
        if not 0 <= n < zentrik.CATALOGUE_SIZE:
            raise zentrik.ERangeError(f"catalogue number {n} outside 0 .. {zentrik.CATALOGUE_SIZE - 1}", 34)
    if warmup not in ("zero", "nan"):
        raise ValueError(f'warmup must be "zero" or "nan", not {warmup!r}')
    by_is_index = ddf.index.name == by
    if by not in ddf.columns and not by_is_index:
        raise ValueError(f"no column or index named {by!r}")
    if partitioned is None:
        partitioned = by_is_index and ddf.known_divisions
    if not partitioned:
        ddf = ddf.shuffle(on=ddf.index if by_is_index else by)
    return ddf.map_partitions(compute_partition, numbers, by, warmup, meta=_meta(ddf, numbers, by))
