"""Catalogue numbers through the package equal the C entry bit for bit."""
import numpy as np
import pandas as pd
import pytest

import zentrik
from conftest import same_bits


def test_frame_built_from_the_import_reproduces_its_records(sample_frame, sample_records):
    built = zentrik.bars(sample_frame).array
    assert built.tobytes() == sample_records.tobytes()


@pytest.mark.parametrize("number", range(zentrik.CATALOGUE_SIZE))
def test_every_number_equals_the_c_entry(number, clib, sample_frame, sample_records):
    status, expected = clib.indikator(number, sample_records)
    if status:
        with pytest.raises(zentrik.ZentrikError) as caught:
            zentrik.indikator(number, sample_frame)
        assert caught.value.status == status
        assert same_bits(caught.value.result, expected)
        return
    got = zentrik.indikator(number, sample_frame)
    assert isinstance(got, pd.Series)
    assert got.index.equals(sample_frame.index)
    assert got.name == number
    assert same_bits(got.to_numpy(), expected)


def test_compute_equals_single_calls(clib, sample_frame, sample_records):
    numbers = [0, 7, 21, 50, 99, 100, 150, 199, 5]
    table = zentrik.compute(sample_frame, numbers)
    assert list(table.columns) == numbers
    assert table.index.equals(sample_frame.index)
    for number in numbers:
        assert same_bits(table[number].to_numpy(), clib.indikator(number, sample_records)[1])


def test_compute_on_threads_equals_single_calls(clib, sample_frame, sample_records):
    numbers = list(range(zentrik.CATALOGUE_SIZE))
    table = zentrik.compute(sample_frame, numbers, threads=3)
    for number in numbers:
        status, expected = clib.indikator(number, sample_records)
        if status == 0:
            assert same_bits(table[number].to_numpy(), expected), number
    assert zentrik.compute(sample_frame, []).shape == (len(sample_frame), 0)
    with pytest.raises(ValueError, match="threads"):
        zentrik.compute(sample_frame, [0], threads=0)


def test_compute_writes_each_column_once_in_place(sample_frame):
    table = zentrik.compute(sample_frame, [0, 1])
    # The frame wraps the Fortran-ordered result the library wrote.
    assert table[0].to_numpy().flags.c_contiguous


def test_arrays_in_arrays_out(clib, sample_records):
    got = zentrik.indikator(13, open=sample_records["open"], high=sample_records["high"],
                            low=sample_records["low"], close=sample_records["close"],
                            volume=sample_records["volume"], time=sample_records["time"])
    assert isinstance(got, np.ndarray)
    assert same_bits(got, clib.indikator(13, sample_records)[1])


def test_bar_records_are_reused(clib, sample_frame, sample_records):
    bars = zentrik.bars(sample_frame)
    first = zentrik.indikator(3, bars)
    assert first.index.equals(sample_frame.index)
    assert same_bits(zentrik.indikator(3, bars.array), clib.indikator(3, sample_records)[1])
    assert same_bits(zentrik.compute(bars, [3])[3].to_numpy(), first.to_numpy())


def test_call_named_entry_by_name(clib, sample_frame, sample_records):
    for name, parameters in [("Srednee", (13,)), ("MACD", (12, 26)), ("TypPrice", ()), ("CCI", (14, 20))]:
        got = zentrik.call(name, sample_frame, *parameters)
        assert same_bits(got.to_numpy(), clib.entry(name, sample_records, *parameters)[1])
    with pytest.raises(KeyError):
        zentrik.call("NoSuchEntry", sample_frame)
    # Exported, but not an indicator entry: refused, never called.
    with pytest.raises(KeyError):
        zentrik.call("Okrug", sample_frame, 2)
    with pytest.raises(TypeError, match="takes 2"):
        zentrik.call("MACD", sample_frame, 12)


@pytest.mark.parametrize("number", [-1, zentrik.CATALOGUE_SIZE, 10**12])
def test_numbers_outside_the_catalogue(number, sample_frame):
    with pytest.raises(zentrik.ERangeError):
        zentrik.indikator(number, sample_frame)
    with pytest.raises(ValueError):
        zentrik.compute(sample_frame, [0, number])
