"""Many instruments on Dask equal the single-process computation bit for bit."""
import runpy

import numpy as np
import pandas as pd
import pytest

dd = pytest.importorskip("dask.dataframe")

import zentrik
import zentrik.dask as zdask
from conftest import SOURCE_DIR, same_bits

synthetic_instruments = runpy.run_path(str(SOURCE_DIR / "examples" / "dask_instruments.py"))["synthetic_instruments"]

NUMBERS = [0, 5, 13, 21, 34, 50, 77, 100, 150, 199]


def instruments(sample_frame, count, seed=7):
    """`count` synthetic instruments: stretches of the sample history of 60 to
    139 bars, scaled so that some sit below the point-size boundary."""
    return synthetic_instruments(sample_frame, count, seed, lengths=(60, 140), prefix="X")


def single_process(frame):
    """Each instrument alone through zentrik.compute, rows in frame order."""
    values = np.zeros((len(frame), len(NUMBERS)))
    for _, positions in frame.groupby("instrument", sort=False).indices.items():
        values[positions] = zentrik.compute(frame.iloc[positions], NUMBERS).to_numpy()
    return values


def same_rows(a, b):
    """The same rows in any order (set_index may reorder rows within a key)."""
    a = np.sort(np.ascontiguousarray(a, dtype=np.float64).view(np.int64), axis=0)
    b = np.sort(np.ascontiguousarray(b, dtype=np.float64).view(np.int64), axis=0)
    return np.array_equal(a, b)


def check(result, frame):
    result = result.loc[frame.index]
    assert list(result.columns) == ["instrument"] + NUMBERS
    assert (result["instrument"].to_numpy() == frame["instrument"].to_numpy()).all()
    assert same_bits(result[NUMBERS].to_numpy(), single_process(frame))


def test_compute_partition_keeps_row_order_and_index(sample_frame):
    frame = instruments(sample_frame, 12).sample(frac=1.0, random_state=3)  # rows interleaved
    result = zdask.compute_partition(frame, NUMBERS)
    assert result.index.equals(frame.index)
    # Groups are put back in time order before computing.
    check(result, frame.sort_values("time", kind="stable"))


@pytest.mark.parametrize("npartitions", [1, 5])
def test_shuffled_and_indexed_frames_on_the_local_scheduler(sample_frame, npartitions):
    frame = instruments(sample_frame, 40)
    ddf = dd.from_pandas(frame, npartitions=npartitions)
    check(zdask.compute_instruments(ddf, NUMBERS).compute(scheduler="sync"), frame)
    indexed = zdask.compute_instruments(ddf.set_index("instrument"), NUMBERS).compute(scheduler="sync")
    assert indexed.index.name == "instrument" and list(indexed.columns) == NUMBERS
    for name, group in indexed.groupby(level=0):
        rows = frame[frame["instrument"] == name]
        assert same_rows(group.to_numpy(), zentrik.compute(rows, NUMBERS).to_numpy())


def test_arguments_are_checked(sample_frame):
    ddf = dd.from_pandas(instruments(sample_frame, 3), npartitions=1)
    with pytest.raises(ValueError, match="no column"):
        zdask.compute_instruments(ddf, NUMBERS, by="symbol")
    with pytest.raises(zentrik.ERangeError):
        zdask.compute_instruments(ddf, [0, 461])
    with pytest.raises(ValueError):
        zdask.compute_instruments(ddf, [])


@pytest.mark.cluster
def test_local_cluster_equals_single_process(sample_frame):
    distributed = pytest.importorskip("distributed")
    frame = instruments(sample_frame, 300)
    ddf = dd.from_pandas(frame, npartitions=8)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        result = client.compute(zdask.compute_instruments(ddf, NUMBERS)).result()
        indexed = client.compute(zdask.compute_instruments(ddf.set_index("instrument"), NUMBERS)).result()
    check(result, frame)
    expected = pd.DataFrame(single_process(frame), index=frame["instrument"].to_numpy(), columns=NUMBERS)
    for name, group in indexed.groupby(level=0):
        assert same_rows(group.to_numpy(), expected.loc[[name]].to_numpy())


def test_warmup_nan_per_instrument(sample_frame):
    frame = instruments(sample_frame, 10)
    result = zdask.compute_instruments(dd.from_pandas(frame, npartitions=3), NUMBERS, warmup="nan")
    result = result.compute(scheduler="sync").loc[frame.index]
    for _, positions in frame.groupby("instrument").indices.items():
        alone = zentrik.compute(frame.iloc[positions], NUMBERS, warmup="nan")
        assert same_bits(result.iloc[positions][NUMBERS].to_numpy(), alone.to_numpy())
        assert np.isnan(alone.to_numpy()).any()
