#!/usr/bin/python3
"""Catalogue indicators for a few hundred instruments on a local Dask cluster.

Builds synthetic instruments from stretches of data/USDJPY60.csv (scaled, so
some are quoted near 1.2 and some near 110), starts a LocalCluster of worker
processes, computes a set of catalogue numbers for every instrument with
zentrik.dask.compute_instruments, shows a progress bar of the cluster's
tasks, and checks a few instruments against zentrik.compute in this process.

    PYTHONPATH=build/python /usr/bin/python3 examples/dask_instruments.py [--instruments 400] [--workers 2]
"""
import argparse
from pathlib import Path

import numpy as np
import pandas as pd


def synthetic_instruments(history: pd.DataFrame, count: int, seed: int = 1, lengths: tuple = (200, 600),
                          prefix: str = "SYN") -> pd.DataFrame:
    """`count` instruments named prefix0000, prefix0001, ...: stretches of
    `history` of lengths[0] to lengths[1] - 1 bars, every other one scaled
    by 1/90 (so that some are quoted near 1.2 and some near 110), each a
    little apart from the others, prices rounded to 5 decimals. The package's
    tests build their instruments here too."""
    rng = np.random.default_rng(seed)
    frames = []
    for i in range(count):
        length = int(rng.integers(*lengths))
        start = int(rng.integers(0, len(history) - length))
        part = history.iloc[start:start + length].copy()
        scale = (1.0 / 90.0 if i % 2 else 1.0) * (1.0 + i / 1000.0)
        for column in ("open", "high", "low", "close"):
            part[column] = (part[column] * scale).round(5)
        part["instrument"] = f"{prefix}{i:04d}"
        frames.append(part)
    return pd.concat(frames).reset_index()


def main() -> None:
    # The cluster's packages are needed only here, to run the example.
    import dask.dataframe as dd
    from distributed import Client, LocalCluster, progress

    import zentrik.dask

    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--instruments", type=int, default=400)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--numbers", type=int, nargs="+", default=[0, 5, 21, 50, 77, 100, 150, 199])
    args = parser.parse_args()

    history = zentrik.read_quotes(Path(__file__).resolve().parents[1] / "data" / "USDJPY60.csv", digits=2)
    frame = synthetic_instruments(history, args.instruments)
    print(f"{args.instruments} instruments, {len(frame)} bars, numbers {args.numbers}")

    with LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        bars = dd.from_pandas(frame, npartitions=4 * args.workers)
        lazy = zentrik.dask.compute_instruments(bars, args.numbers, by="instrument", warmup="nan")
        persisted = client.persist(lazy)
        progress(persisted)  # a text progress bar of the cluster's tasks
        print()
        result = persisted.compute()

    result = result.loc[frame.index]
    print(result.groupby("instrument").tail(1).head(10).to_string())

    # The cluster's values equal those of one process, bit for bit.
    for name in frame["instrument"].unique()[:5]:
        rows = frame[frame["instrument"] == name]
        alone = zentrik.compute(rows, args.numbers, warmup="nan").to_numpy()
        assert np.array_equal(result.loc[rows.index, args.numbers].to_numpy(), alone, equal_nan=True), name
    print("checked against zentrik.compute in this process: equal")


if __name__ == "__main__":
    main()
