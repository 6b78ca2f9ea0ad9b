"""Edges of the package's inputs: a path holding a NUL, pandas nullable
numeric columns, an empty frame, and parameter ranges that depend on the
number of bars (named in the error)."""
import numpy as np
import pandas as pd
import pytest

import zentrik
from conftest import SAMPLE, same_bits, sine_bars


@pytest.fixture()
def frame():
    return sine_bars(60)


@pytest.mark.parametrize("path", [str(SAMPLE) + "\x00/x", str(SAMPLE).encode() + b"\x00/x", "\x00"])
def test_path_with_nul_is_refused(path):
    with pytest.raises(ValueError, match="NUL"):
        zentrik.read_quotes(path)


def test_nul_refused_by_the_extension_too():
    from zentrik import _zentrik
    with pytest.raises(ValueError, match="NUL"):
        _zentrik.read_quotes(str(SAMPLE) + "\x00/x", 4, False)


@pytest.mark.parametrize("dtype", ["Float64", "Float32"])
def test_nullable_float_columns_without_missing_values(frame, dtype):
    nullable = frame.astype({"open": dtype, "high": dtype, "low": dtype, "close": dtype, "volume": "Int64"})
    if dtype == "Float32":
        frame = frame.astype({c: np.float32 for c in ("open", "high", "low", "close")})
    for number in (0, 150):
        assert same_bits(zentrik.indikator(number, nullable).to_numpy(),
                         zentrik.indikator(number, frame).to_numpy())
    assert zentrik.bars(nullable).array.tobytes() == zentrik.bars(frame).array.tobytes()


def test_nullable_integer_prices_and_keyword_arrays(frame):
    whole = frame.assign(open=(frame["open"] * 1e4).round(), high=(frame["high"] * 1e4).round(),
                         low=(frame["low"] * 1e4).round(), close=(frame["close"] * 1e4).round())
    nullable = whole.astype({"open": "Int64", "high": "Int64", "low": "Int64", "close": "Int64"})
    assert zentrik.bars(nullable).array.tobytes() == zentrik.bars(whole).array.tobytes()
    arrays = {c: nullable[c] for c in ("open", "high", "low", "close")}
    assert zentrik.bars(**arrays).array["close"].tolist() == whole["close"].tolist()


def test_nullable_column_with_missing_values_is_named(frame):
    holed = frame.astype({"close": "Float64"})
    holed.loc[holed.index[7], "close"] = pd.NA
    with pytest.raises(ValueError, match=r"'close'.*Float64.*missing values.*\[7\]"):
        zentrik.indikator(0, holed)
    with pytest.raises(ValueError, match=r"close.*missing values"):
        zentrik.bars(open=frame["open"], high=frame["high"], low=frame["low"], close=holed["close"])


def test_empty_frame_is_reported_as_empty(frame):
    empty = frame.iloc[:0]
    for call in (lambda: zentrik.indikator(0, empty), lambda: zentrik.compute(empty, [0, 1]),
                 lambda: zentrik.Srednee(empty, 5), lambda: zentrik.Keltner(empty), lambda: zentrik.TypPrice(empty),
                 lambda: zentrik.call("Srednee", empty, 5)):
        with pytest.raises(zentrik.ERangeError, match="empty"):
            call()


def test_range_that_depends_on_the_count_is_named(frame):
    # Keltner's period may not exceed the number of bars.
    assert len(zentrik.Keltner(frame, 60)) == 60
    with pytest.raises(zentrik.ERangeError, match=r"period=61 outside 1 \.\. 60 on 60 bars"):
        zentrik.Keltner(frame, 61)
    with pytest.raises(ValueError, match=r"outside 1 \.\. 1 on 1 bars"):
        zentrik.Keltner(frame.iloc[:1], 2)
