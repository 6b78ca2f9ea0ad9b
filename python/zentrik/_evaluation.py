"""The statistics of a trading system's trades (KachestvoMTS)."""

from __future__ import annotations

import numpy as np
import pandas as pd

from . import _zentrik as _lib
from ._bars import numeric_column, time_values

TRADE_DTYPE = np.dtype(_lib.TRADE_DTYPE)
"""numpy dtype of the library's 64-byte Trade record (unused bytes left out)."""


def _trade_key(name) -> str:
    return str(name).replace("_", "").strip().lower()


_TRADE_FIELDS = {_trade_key(f): f for f in TRADE_DTYPE.names}


def trade_records(trades) -> np.ndarray:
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
        records[field] = time_values(columns[field], field)
    for field in ("openPrice", "closePrice", "point"):
        array = numeric_column(columns[field].to_numpy(), field)
        records[field] = array
    direction = columns["direction"]
    if direction.dtype.kind == "O":
        text = direction.astype(str).str.strip().str.lower()
        if not text.isin(["buy", "sell"]).all():
            raise ValueError("direction must be 1 (buy) or another integer (sell), or 'buy' / 'sell'")
        records["direction"] = np.where(text == "buy", 1, -1)
    else:
        records["direction"] = numeric_column(direction.to_numpy(), "direction").astype(np.int32)
    if "spread" in columns:
        records["spread"] = numeric_column(columns["spread"].to_numpy(), "spread").astype(np.int32)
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
    return _lib.evaluate(trade_records(trades))
