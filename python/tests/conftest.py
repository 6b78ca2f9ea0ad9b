"""Shared fixtures: the sample history and a ctypes view of the same shared
library, through which the tests call the C entries directly."""
import ctypes
import os
from pathlib import Path

import numpy as np
import pandas as pd
import pytest

import zentrik

SOURCE_DIR = Path(os.environ.get("ZENTRIK_SOURCE_DIR", Path(__file__).resolve().parents[2]))
SAMPLE = SOURCE_DIR / "data" / "USDJPY60.csv"
TEST_DATA = SOURCE_DIR / "tests" / "data"


def pytest_configure(config):
    config.addinivalue_line("markers", "cluster: starts a distributed LocalCluster (slow)")


class CLibrary:
    """The C entries of the loaded library, called through ctypes."""

    def __init__(self):
        self.dll = ctypes.CDLL(zentrik.library_path())
        self.dll.Okrug.restype = ctypes.c_double
        self.dll.Okrug.argtypes = [ctypes.c_double, ctypes.c_int32]

    @staticmethod
    def _pointer(array):
        assert array.flags.c_contiguous
        return ctypes.c_void_p(array.ctypes.data)

    def indikator(self, number, records):
        out = np.full(len(records), 12345.0)
        status = self.dll.Indikator(ctypes.c_int32(number), self._pointer(out), ctypes.c_int32(len(records)),
                                    self._pointer(records))
        return status, out

    def entry(self, name, records, *parameters):
        out = np.full(len(records), 12345.0)
        status = getattr(self.dll, name)(self._pointer(out), ctypes.c_int32(len(records)), self._pointer(records),
                                         *[ctypes.c_int32(p) for p in parameters])
        return status, out

    def read(self, path, digits, prn=False, capacity=5000):
        records = np.zeros(capacity, dtype=zentrik.BAR_DTYPE)
        entry = self.dll.HistoryKotPRNEx if prn else self.dll.HistoryKotCSVEx
        stored = entry(str(path).encode(), ctypes.c_int32(digits), self._pointer(records), ctypes.c_int32(capacity))
        assert 0 <= stored < capacity
        return records[:stored]

    def okrug(self, value, digits):
        return self.dll.Okrug(value, digits)

    def evaluate(self, trades):
        stats = (ctypes.c_ubyte * 144)()
        self.dll.KachestvoMTS(self._pointer(trades), ctypes.c_int32(len(trades)), ctypes.byref(stats))
        return bytes(stats)


@pytest.fixture(scope="session")
def clib():
    return CLibrary()


@pytest.fixture(scope="session")
def sample_records(clib):
    """The sample history as the C import stores it (2 decimals)."""
    records = clib.read(SAMPLE, 2)
    assert len(records) == 1101
    return records


@pytest.fixture(scope="session")
def sample_frame():
    return zentrik.read_quotes(SAMPLE, digits=2)


def same_bits(a, b):
    """Equal to the last bit (NaNs of the same pattern included)."""
    a = np.ascontiguousarray(a, dtype=np.float64)
    b = np.ascontiguousarray(b, dtype=np.float64)
    return a.shape == b.shape and np.array_equal(a.view(np.int64), b.view(np.int64))


def sine_bars(count, index_name="time", columns=("open", "high", "low", "close", "volume")):
    """`count` hourly bars from 2021-03-01 08:00 whose close follows a slow
    sine near 1.2, with the columns named `columns` (open, high, low, close,
    volume in that order)."""
    index = pd.date_range("2021-03-01 08:00", periods=count, freq="h", name=index_name)
    close = 1.2 + 0.001 * np.sin(np.arange(count) / 3.0)
    values = (close - 0.0002, close + 0.0005, close - 0.0006, close, np.arange(count) + 100)
    return pd.DataFrame(dict(zip(columns, values)), index=index)
