"""Quote import, rounding and trade evaluation through the package equal the
C entries."""
import numpy as np
import pandas as pd
import pytest

import zentrik
from conftest import SAMPLE, TEST_DATA, same_bits

TRADE_STATS = np.dtype({
    "names": ["yearFactor", "tradeCount", "buyCount", "buyWins", "buyLosses", "buyAverage", "sellCount",
              "sellWins", "sellLosses", "sellAverage", "averageResult", "profitFactor", "maxDrawdown",
              "maxLossStreak", "grossProfit", "grossLoss", "meanToDeviation", "runsZ", "pessimisticReturn",
              "tStatistic", "tConfidence"],
    "formats": ["<f8", "<i4", "<i4", "<i4", "<i4", "<f8", "<i4", "<i4", "<i4", "<f8", "<f8", "<f8", "<f8",
                "<i4", "<f8", "<f8", "<f8", "<f8", "<f8", "<f8", "<f8"],
    "offsets": [0, 8, 12, 16, 20, 24, 32, 36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136],
    "itemsize": 144,
})


@pytest.mark.parametrize("name,form", [("sample.csv", "csv"), ("sample.prn", "prn"),
                                       ("crlf_no_final_newline.csv", "csv")])
@pytest.mark.parametrize("digits", [0, 2, 4, 9])
def test_read_quotes_equals_the_import(clib, name, form, digits):
    path = TEST_DATA / "quotes" / name
    # (sample.csv has a line with month 13, which the import skips)
    frame = zentrik.read_quotes(path, digits=digits, form=form, strict=False)
    records = clib.read(path, digits, prn=form == "prn")
    assert list(frame.columns) == ["open", "high", "low", "close", "volume"]
    assert isinstance(frame.index, pd.DatetimeIndex) and frame.index.name == "time"
    # Back to records: the same bytes the import stored.
    assert zentrik.bars(frame).array.tobytes() == records.tobytes()


def test_read_sample_history(sample_frame, sample_records):
    assert len(sample_frame) == 1101
    assert sample_frame.index[0] == pd.Timestamp("2018-03-05 00:00")
    assert same_bits(sample_frame["close"].to_numpy(), sample_records["close"])


def test_read_quotes_errors(tmp_path):
    with pytest.raises(FileNotFoundError):
        zentrik.read_quotes(tmp_path / "missing.csv")
    with pytest.raises(ValueError, match="form"):
        zentrik.read_quotes(SAMPLE, form="xls")
    empty = tmp_path / "empty.csv"
    empty.write_text("")
    assert len(zentrik.read_quotes(empty)) == 0


@pytest.mark.parametrize("line,message", [
    ("2009.01.02,09:00,110.34,110.50,110.30,1.2.3,312", r":2: close '1\.2\.3' is not a number"),
    ("2009.01.02,09:00,x,110.50,110.30,110.4,", r":2: open 'x' is not a number \(and 1 more malformed field\)"),
    ("2009.02.30,09:00,1,1,1,1,1", r":2: date '2009\.02\.30' is not a date"),
])
def test_read_quotes_names_a_malformed_field(tmp_path, clib, line, message):
    path = tmp_path / "bad.csv"
    path.write_text("2009.01.02,08:00,110.30,110.40,110.20,110.34,300\n" + line + "\n")
    with pytest.raises(ValueError, match=message):
        zentrik.read_quotes(path, digits=2)
    # strict=False: the library's reading, bit for bit.
    frame = zentrik.read_quotes(path, digits=2, strict=False)
    assert zentrik.bars(frame).array.tobytes() == clib.read(path, 2).tobytes()


def test_read_quotes_beyond_the_first_capacity(tmp_path, clib):
    start = pd.Timestamp("2001-01-01")
    lines = [f"{(start + pd.Timedelta(hours=i)).strftime('%Y.%m.%d,%H:%M')},1.1,1.2,1.0,1.1{i % 10},{i}"
             for i in range(9000)]
    path = tmp_path / "long.csv"
    path.write_text("\n".join(lines) + "\n")
    frame = zentrik.read_quotes(path)
    assert len(frame) == 9000
    assert zentrik.bars(frame).array.tobytes() == clib.read(path, 4, capacity=9001).tobytes()


@pytest.mark.parametrize("value", [1.005, 2.5, -2.5, 0.123456, 1e9, float("nan"), 110.375, 0.0])
@pytest.mark.parametrize("digits", [0, 2, 5, 7])
def test_okrug(clib, value, digits):
    assert same_bits(zentrik.okrug(value, digits), clib.okrug(value, digits))


def test_okrug_on_arrays():
    values = pd.Series([1.234, 5.678], index=["a", "b"])
    rounded = zentrik.okrug(values, 1)
    assert list(rounded.index) == ["a", "b"] and list(rounded) == [zentrik.okrug(1.234, 1), zentrik.okrug(5.678, 1)]


def _six_trades():
    frame = pd.read_csv(TEST_DATA / "trades" / "six_trades.csv", comment="#", header=None,
                        names=["open_time", "close_time", "direction", "open_price", "close_price", "spread",
                               "point"])
    for column in ("open_time", "close_time"):
        frame[column] = pd.to_datetime(frame[column], format="%Y.%m.%d %H:%M")
    return frame


def test_evaluate_equals_kachestvo(clib):
    frame = _six_trades()
    stats = zentrik.evaluate(frame)
    records = zentrik._trade_records(frame)
    assert records["openTime"][0] == 39815 + 1 / 3  # 2009-01-02 08:00
    assert list(records["direction"]) == [1, -1, 1, 1, -1, 1]
    expected = np.frombuffer(clib.evaluate(records), dtype=TRADE_STATS)[0]
    assert stats["tradeCount"] == 6
    assert list(stats) == list(TRADE_STATS.names)
    for field in TRADE_STATS.names:
        assert same_bits(stats[field], expected[field]), field
    # The same trades as a list of dicts, field names in the record's spelling.
    dicts = [{"openTime": r.open_time, "closeTime": r.close_time, "direction": r.direction,
              "openPrice": r.open_price, "closePrice": r.close_price, "spread": r.spread, "point": r.point}
             for r in frame.itertuples()]
    assert zentrik.evaluate(dicts) == stats


def test_evaluate_open_trades_and_small_lists():
    frame = _six_trades()
    assert zentrik.evaluate(frame.assign(closed=[True, True, True, True, True, False]))["tradeCount"] == 5
    few = zentrik.evaluate(frame.iloc[:3])
    assert few["tradeCount"] == 3 and few["profitFactor"] == 0.0
    assert zentrik.evaluate([])["tradeCount"] == 0


def test_evaluate_errors():
    frame = _six_trades()
    with pytest.raises(ValueError, match="point"):
        zentrik.evaluate(frame.drop(columns=["point"]))
    with pytest.raises(ValueError, match="direction"):
        zentrik.evaluate(frame.assign(direction="hold"))
