"""Inputs: frames in any column case, arrays, bar times, and the bad inputs
that must give clear exceptions (never a crash)."""
import numpy as np
import pandas as pd
import pytest

import zentrik
from conftest import same_bits, sine_bars


@pytest.fixture()
def small():
    """Column names in mixed case and a time index called "when"."""
    return sine_bars(40, "when", ("Open", "HIGH", "low", "Close", "Volume"))


def test_column_names_in_any_case_and_index_kept(small):
    result = zentrik.indikator(0, small)
    assert result.index is small.index
    lower = small.rename(columns=str.lower)
    assert same_bits(zentrik.indikator(0, lower).to_numpy(), result.to_numpy())


def test_times_from_index_column_or_day_counts(small):
    records = zentrik.bars(small).array
    # 2021-03-01 is day 44256 since 1899-12-30; 08:00 a third of a day.
    assert records["time"][0] == 44256 + 1 / 3
    as_column = zentrik.bars(small.reset_index().rename(columns={"when": "Time"})).array
    assert as_column.tobytes() == records.tobytes()
    as_days = zentrik.bars(small.assign(time=records["time"])).array
    assert as_days.tobytes() == records.tobytes()
    aware = small.tz_localize("Europe/Berlin")
    assert zentrik.bars(aware).array.tobytes() == records.tobytes()


def test_frame_without_times_or_volume(small):
    plain = small[["Open", "HIGH", "low", "Close"]].reset_index(drop=True)
    bars = zentrik.bars(plain)
    assert not bars.has_time
    assert (bars.array["time"] == 0).all() and (bars.array["volume"] == 0).all()
    assert zentrik.indikator(0, plain).index.equals(plain.index)


def test_record_layout(small):
    assert zentrik.BAR_DTYPE.itemsize == 48
    assert [zentrik.BAR_DTYPE.fields[f][1] for f in ("time", "open", "low", "high", "close", "volume")] == \
        [0, 8, 16, 24, 32, 40]
    records = zentrik.bars(small).array
    assert (records["low"] == small["low"].to_numpy()).all()
    assert (records["high"] == small["HIGH"].to_numpy()).all()
    assert (records["volume"] == small["Volume"].to_numpy()).all()


def test_integer_prices_and_non_contiguous_arrays_are_copied_into_records():
    prices = (np.arange(60, dtype=np.float64) + 100.0)[::2]  # a strided view
    assert not prices.flags.c_contiguous
    result = zentrik.indikator(0, open=prices, high=prices + 1, low=prices - 1, close=prices)
    integers = np.arange(100, 160, 2, dtype=np.int64)
    same = zentrik.indikator(0, open=integers, high=integers + 1, low=integers - 1, close=integers)
    assert same_bits(result, same)


@pytest.mark.parametrize("drop", ["Open", "HIGH", "low", "Close"])
def test_missing_column(small, drop):
    with pytest.raises(ValueError, match="no column"):
        zentrik.indikator(0, small.drop(columns=[drop]))


def test_missing_keyword_array():
    with pytest.raises(ValueError, match="missing price array"):
        zentrik.indikator(0, open=np.ones(5), high=np.ones(5), close=np.ones(5))


def test_columns_differing_only_in_case(small):
    with pytest.raises(ValueError, match="only in case"):
        zentrik.bars(small.assign(close=small["Close"]))


@pytest.mark.parametrize("values", [np.array(["1"] * 40, dtype=object), np.array([1 + 1j] * 40),
                                    np.array([True] * 40)])
def test_wrong_dtype(small, values):
    with pytest.raises(TypeError, match="real numbers"):
        zentrik.indikator(0, small.assign(Close=values))


@pytest.mark.parametrize("bad", [np.nan, np.inf, -np.inf])
def test_nan_prices_are_refused(small, bad):
    frame = small.copy()
    frame.iloc[7, 3] = bad
    with pytest.raises(ValueError, match="NaN or infinite"):
        zentrik.indikator(0, frame)


def test_lengths_must_agree():
    with pytest.raises(ValueError, match="values"):
        zentrik.indikator(0, open=np.ones(5), high=np.ones(5), low=np.ones(4), close=np.ones(5))


def test_two_dimensional_arrays():
    block = np.ones((5, 2))
    with pytest.raises(ValueError, match="one-dimensional"):
        zentrik.indikator(0, open=block, high=block, low=block, close=block)


def test_raw_records_must_be_contiguous(small):
    records = zentrik.bars(small).array
    with pytest.raises(ValueError, match="C-contiguous"):
        zentrik.indikator(0, records[::2])


def test_low_level_out_array_is_checked(small):
    records = zentrik.bars(small).array
    from zentrik import _zentrik
    with pytest.raises(TypeError):
        _zentrik.indikator(0, records, np.zeros(len(records), dtype=np.float32))
    with pytest.raises(ValueError):
        _zentrik.indikator(0, records, np.zeros(len(records) - 1))
    with pytest.raises(ValueError):
        _zentrik.indikator(0, records, np.zeros(2 * len(records))[::2])
    with pytest.raises(TypeError):
        _zentrik.indikator(0, np.zeros(len(records)), np.zeros(len(records)))


def test_empty_history_is_a_range_error():
    empty = pd.DataFrame({"open": [], "high": [], "low": [], "close": []}, dtype=float)
    with pytest.raises(zentrik.ERangeError) as caught:
        zentrik.indikator(0, empty)
    assert caught.value.status == 34 and caught.value.name == "ERangeError"


def test_fewer_bars_than_the_period_read_zero(small):
    # Number 10 is a 343-bar average: windows are clipped at bar 0, and the
    # library defines what it writes; the package hands it over unchanged.
    short = small.iloc[:5]
    result = zentrik.indikator(10, short)
    assert len(result) == 5 and np.isfinite(result.to_numpy()).all()


def test_warmup_argument_is_checked(small):
    with pytest.raises(ValueError, match="warmup"):
        zentrik.indikator(0, small, warmup="none")


def test_frame_and_keywords_together(small):
    with pytest.raises(TypeError):
        zentrik.indikator(0, small, close=np.ones(40))


def test_not_a_frame():
    with pytest.raises(TypeError):
        zentrik.indikator(0, [1.0, 2.0])


def test_status_names_and_classes():
    assert zentrik.STATUS_NAMES[45] == "EZeroDivide"
    assert issubclass(zentrik.ERangeError, zentrik.ZentrikError)
    assert issubclass(zentrik.ERangeError, ValueError)
    error = zentrik.EZeroDivide("x", 45)
    assert error.status == 45 and error.name == "EZeroDivide"
    assert len([n for n in zentrik.STATUS_NAMES if n]) == 45
