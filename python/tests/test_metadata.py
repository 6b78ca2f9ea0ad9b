"""The parts generated from the library's metadata: catalogue(), entries(),
the named-entry functions and warmup="nan"."""
import inspect

import numpy as np
import pandas as pd
import pytest

import zentrik
from zentrik import _zentrik
from conftest import same_bits

INPUT_NAMES = {"open", "high", "low", "close", "time"}


def test_catalogue_frame():
    table = zentrik.catalogue()
    assert table.shape == (461, 10)
    assert list(table.columns) == ["number", "caption", "kernel", "inputs", "parameters", "first_bar",
                                   "stable_from", "stable_is_approximate", "title", "description"]
    assert list(table["number"]) == list(range(461)) and list(table.index) == list(range(461))
    assert all(isinstance(c, str) and c for c in table["caption"])
    for inputs in table["inputs"]:
        assert set(filter(None, inputs.split(","))) <= INPUT_NAMES
    assert ((table["first_bar"] >= 0) & (table["first_bar"] <= 1101)).all()
    assert ((table["stable_from"] >= table["first_bar"]) & (table["stable_from"] <= 1101)).all()
    # The close minus the Jurik-style average of 3: written from bar 15, its
    # own once the average's 300-bar window is full.
    assert table.loc[343, "first_bar"] == 15 and table.loc[343, "stable_from"] == 300
    assert bool(table.loc[343, "stable_is_approximate"])
    assert table.loc[0, "stable_from"] == 2 and not table.loc[0, "stable_is_approximate"]


def test_entries_frame_lists_every_named_function():
    table = zentrik.entries()
    assert len(table) == _zentrik.entry_count() == len(zentrik.NAMED_ENTRIES)
    for name in table.index:
        assert zentrik.NAMED_ENTRIES[name] is getattr(zentrik, name)
        assert _zentrik.entry_index(name) == list(table.index).index(name)
    assert _zentrik.entry_index("NoSuchEntry") == -1


@pytest.mark.parametrize("number", range(461))
def test_warmup_nan_marks_exactly_the_bars_before_stable_from(number, sample_frame):
    zero = zentrik.indikator(number, sample_frame).to_numpy()
    nan = zentrik.indikator(number, sample_frame, warmup="nan").to_numpy()
    info = _zentrik.indikator_info(number, len(sample_frame))
    first, stable = info["firstBar"], info["stableFrom"]
    assert first <= stable <= len(sample_frame)
    assert np.isnan(nan[:stable]).all()
    assert same_bits(nan[stable:], zero[stable:])
    # The C contract: bars before the first defined one read 0.0.
    assert (zero[:first] == 0.0).all()


def _entry_names():
    return [_zentrik.entry_info(i, 1101)["name"] for i in range(_zentrik.entry_count())]


@pytest.mark.parametrize("name", _entry_names())
def test_named_entry_equals_the_c_entry(name, clib, sample_frame, sample_records):
    function = getattr(zentrik, name)
    info = _zentrik.entry_info(_zentrik.entry_index(name), len(sample_records))
    defaults = [p["value"] for p in info["parameters"]]
    status, expected = clib.entry(name, sample_records, *defaults)
    assert status == 0
    got = function(sample_frame)
    assert isinstance(got, pd.Series) and got.index.equals(sample_frame.index) and got.name == name
    assert same_bits(got.to_numpy(), expected)
    # Parameters by keyword and by position, and the lower-case alias.
    if defaults:
        keywords = {p["name"]: p["value"] for p in info["parameters"]}
        assert same_bits(function(sample_frame, **keywords).to_numpy(), expected)
        assert same_bits(getattr(zentrik, name.lower())(sample_frame, *defaults).to_numpy(), expected)
    # warmup="nan"
    nan = function(sample_frame, warmup="nan").to_numpy()
    first, stable = info["firstBar"], info["stableFrom"]
    assert np.isnan(nan[:stable]).all() and same_bits(nan[stable:], expected[stable:])
    assert (expected[:first] == 0.0).all()


@pytest.mark.parametrize("name", _entry_names())
def test_named_entry_signature_ranges_and_doc(name, sample_frame):
    function = getattr(zentrik, name)
    info = _zentrik.entry_info(_zentrik.entry_index(name), 1101)
    signature = inspect.signature(function)
    names = [p["name"] for p in info["parameters"]]
    assert list(signature.parameters)[:1 + len(names)] == ["data"] + names
    for p in info["parameters"]:
        assert signature.parameters[p["name"]].default == p["value"]
        assert p["minimum"] <= p["value"] <= p["maximum"]
        assert f"{p['name']} : int, {zentrik._entries.range_text(p['minimum'], p['maximum'])}; default" in function.__doc__
        assert "-2147483648" not in function.__doc__
        if p["minimum"] > -2**31:
            with pytest.raises(zentrik.ERangeError):
                function(sample_frame, **{p["name"]: p["minimum"] - 1})
        if p["maximum"] < 2**31 - 1:
            with pytest.raises(zentrik.ERangeError):
                function(sample_frame, **{p["name"]: p["maximum"] + 1})
        with pytest.raises(TypeError):
            function(sample_frame, **{p["name"]: 3.5})
    assert info["caption"] in function.__doc__
    assert f"own from bar {info['stableFrom']} on" in " ".join(function.__doc__.split())
    with pytest.raises(TypeError):
        function(sample_frame, no_such_parameter=1)


def test_reading_times_needs_times(sample_frame):
    table = zentrik.catalogue()
    timed = table[table["inputs"].str.contains("time")]
    if timed.empty:
        pytest.skip("no catalogue number reads bar times")
    plain = sample_frame.reset_index(drop=True)
    with pytest.raises(ValueError, match="bar times"):
        zentrik.indikator(int(timed.index[0]), plain)


def test_warmup_nan_covers_a_recursion_start(sample_frame):
    # Wilder's smoothing of 50 bars starts at bar 0: its first values still
    # carry that start, so warmup="nan" hides them although they are written.
    info = _zentrik.entry_info(_zentrik.entry_index("RSI"), len(sample_frame), [50])
    assert info["firstBar"] == 0 and info["stableIsApproximate"]
    assert 0 < info["stableFrom"] < len(sample_frame)
    nan = zentrik.RSI(sample_frame, period=50, warmup="nan").to_numpy()
    assert np.isnan(nan[:info["stableFrom"]]).all() and not np.isnan(nan[info["stableFrom"]:]).any()
