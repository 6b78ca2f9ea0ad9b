"""compute_many and grid equal the single calls bit for bit."""
import numpy as np
import pandas as pd
import pytest

import zentrik
from zentrik import compute_many, grid
from conftest import same_bits

NUMBERS = [9, 13, 51, 53, 79, 159, 222, 265, 282, 419, 0, 100, 195, 420]


def instruments(sample_frame):
    """Stretches of the sample history of 100 to 900 bars, some scaled below
    the point-size boundary, shuffled into one long frame."""
    rng = np.random.default_rng(3)
    frames = {}
    for i in range(9):
        length = int(rng.integers(100, 900))
        start = int(rng.integers(0, len(sample_frame) - length))
        part = sample_frame.iloc[start:start + length].copy()
        if i % 3 == 0:
            for column in ("open", "high", "low", "close"):
                part[column] = part[column] / 90.0
        frames[f"X{i}"] = part
    return frames


def test_dict_of_instruments_equals_compute(sample_frame):
    frames = instruments(sample_frame)
    result = compute_many(frames, NUMBERS, threads=2)
    assert list(result) == list(frames)
    for key, frame in frames.items():
        expected = zentrik.compute(frame, NUMBERS)
        assert list(result[key].columns) == NUMBERS
        assert result[key].index.equals(frame.index)
        assert same_bits(result[key].to_numpy(), expected.to_numpy()), key


@pytest.mark.parametrize("warmup", ["zero", "nan"])
def test_long_frame_keyed_by_instrument(sample_frame, warmup):
    frames = instruments(sample_frame)
    long = pd.concat([f.assign(instrument=k) for k, f in frames.items()]).reset_index()
    long = long.sample(frac=1.0, random_state=5)  # rows out of time order
    result = compute_many(long, NUMBERS, warmup=warmup)
    assert list(result.columns) == ["instrument"] + NUMBERS
    assert result.index.equals(long.index)
    for key, frame in frames.items():
        expected = zentrik.compute(frame, NUMBERS, warmup=warmup).to_numpy()
        rows = result[result["instrument"] == key].sort_values("instrument", kind="stable")
        rows = rows.loc[long[long["instrument"] == key].sort_values("time", kind="stable").index]
        assert same_bits(rows[NUMBERS].to_numpy(), expected), key
    # The instrument as the index.
    by_index = compute_many(long.set_index("instrument"), NUMBERS, warmup=warmup)
    assert same_bits(by_index[NUMBERS].to_numpy(), result[NUMBERS].to_numpy())


def test_errors_name_the_instrument(sample_frame):
    frames = instruments(sample_frame)
    frames["flat"] = frames["X1"].iloc[:0]
    with pytest.raises(zentrik.ERangeError, match="flat"):
        compute_many(frames, [9])
    with pytest.raises(ValueError):
        compute_many(pd.DataFrame({"close": [1.0]}), [9])


def test_grid_equals_the_named_functions(sample_frame):
    result = grid(sample_frame, "RSI", period=range(2, 60), threads=2)
    assert list(result.columns) == list(range(2, 60))
    assert result.columns.name == "period"
    for period in range(2, 60):
        assert same_bits(result[period].to_numpy(), zentrik.RSI(sample_frame, period).to_numpy()), period
    macd = grid(sample_frame, "MACD", fastPeriod=[5, 12], slowPeriod=range(20, 30, 3), warmup="nan")
    assert macd.columns.names == ["fastPeriod", "slowPeriod"]
    for fast, slow in macd.columns:
        expected = zentrik.MACD(sample_frame, fast, slow, warmup="nan").to_numpy()
        assert same_bits(macd[(fast, slow)].to_numpy(), expected)
    sar = grid(sample_frame, "SAR")
    assert same_bits(sar.iloc[:, 0].to_numpy(), zentrik.SAR(sample_frame).to_numpy())
    with pytest.raises(zentrik.ERangeError):
        grid(sample_frame, "Mediana", period=[3, 0])
    with pytest.raises(TypeError):
        grid(sample_frame, "RSI", length=[3])
    with pytest.raises(ValueError):
        grid(sample_frame, "NoSuchEntry", period=[3])
