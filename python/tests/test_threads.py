"""Calls from several threads at once give the serial results: the binding
serialises the library calls (the library keeps the point size process-wide)
while releasing the GIL."""
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import zentrik
from conftest import same_bits


def test_threads_equal_serial_calls(sample_frame):
    yen = zentrik.bars(sample_frame)
    # The same history near 1.2: the other side of the point-size rule.
    euro_frame = sample_frame.assign(**{c: sample_frame[c] / 90.0 for c in ("open", "high", "low", "close")})
    euro = zentrik.bars(euro_frame)
    numbers = list(range(0, 200, 3))
    jobs = [(number, bars) for number in numbers for bars in (yen, euro)] * 3
    serial = [zentrik.indikator(number, bars) for number, bars in jobs]
    with ThreadPoolExecutor(max_workers=8) as pool:
        parallel = list(pool.map(lambda job: zentrik.indikator(job[0], job[1]), jobs))
    assert all(same_bits(a, b) for a, b in zip(serial, parallel))
    with ThreadPoolExecutor(max_workers=4) as pool:
        tables = list(pool.map(lambda bars: zentrik.compute(bars, numbers), [yen, euro] * 4))
    for k, table in enumerate(tables):
        expected = serial[k % 2::2][:len(numbers)]
        assert all(same_bits(table[n].to_numpy(), e.to_numpy() if hasattr(e, "to_numpy") else e)
                   for n, e in zip(numbers, expected))


def test_named_calls_from_threads(sample_frame):
    bars = zentrik.bars(sample_frame)
    calls = [("Srednee", (p,)) for p in range(2, 40)] + [("MACD", (f, 26)) for f in range(3, 20)]
    serial = [zentrik.call(name, bars, *params) for name, params in calls]
    with ThreadPoolExecutor(max_workers=6) as pool:
        parallel = list(pool.map(lambda c: zentrik.call(c[0], bars, *c[1]), calls))
    assert all(same_bits(np.asarray(a), np.asarray(b)) for a, b in zip(serial, parallel))
