"""Runs `zentrik export` and reads the workbook back with openpyxl: the
header row (time, then each number's caption), the time column as dates
formatted yyyy-mm-dd hh:mm, one value column per number; then checks that
the numbers are the library's to the last bit: every value of every
catalogue number over a quote history, computed through the shared library
(ctypes) and compared bit for bit with the workbook's cells and with the
text that `zentrik indicator` prints.
    check_workbook.py ZENTRIK LIBZENTRIK OUT.xlsx SAMPLE.csv HISTORY.csv
Exits 77 (skipped) where openpyxl is missing."""
import ctypes
import datetime
import math
import re
import struct
import subprocess
import sys
import zipfile

try:
    import openpyxl
except ImportError:
    print("openpyxl is not installed (Debian package python3-openpyxl)")
    sys.exit(77)

cli, library_file, out, sample, history = sys.argv[1:6]


def bits(value):
    return struct.pack("<d", float(value))


def export(numbers, quotes, digits):
    run = subprocess.run([cli, "export", *map(str, numbers), "--file", out, quotes, "--digits", str(digits)],
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    return run


# The layout of a small workbook.
run = export([0, 9], sample, 2)
assert "6 rows" in run.stdout and "2 indicator columns" in run.stdout, run.stdout
sheet = openpyxl.load_workbook(out).worksheets[0]
rows = [[cell for cell in row] for row in sheet.iter_rows()]
assert sheet.title == "Экспорт данных", sheet.title
assert len(rows) == 6, len(rows)
header = [cell.value for cell in rows[0]]
assert header[0] == "time", header
assert header[1].startswith("0 - ") and header[2].startswith("9 - "), header
first = rows[1]
assert first[0].value == datetime.datetime(2009, 1, 2, 8, 0), first[0].value
assert first[0].number_format == "yyyy-mm-dd hh:mm", first[0].number_format
assert all(isinstance(cell.value, (int, float)) for row in rows[1:] for cell in row[1:])


# The library's own values of every catalogue number over the history.
class Bar(ctypes.Structure):
    _fields_ = [("time", ctypes.c_double), ("open", ctypes.c_double), ("low", ctypes.c_double),
                ("high", ctypes.c_double), ("close", ctypes.c_double), ("volume", ctypes.c_int32),
                ("reserved", ctypes.c_int32)]


library = ctypes.CDLL(library_file)
library.HistoryKotCSVEx.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.POINTER(Bar), ctypes.c_int32]
library.Indikator.argtypes = [ctypes.c_int32, ctypes.POINTER(ctypes.c_double), ctypes.c_int32, ctypes.POINTER(Bar)]
library.IndikatorCount.restype = ctypes.c_int32
capacity = 100000
bars = (Bar * capacity)()
count = library.HistoryKotCSVEx(history.encode(), 4, bars, capacity)
assert 0 < count < capacity, count
numbers = list(range(library.IndikatorCount()))
expected = {}
for number in numbers:
    result = (ctypes.c_double * count)()
    assert library.Indikator(number, result, count, bars) == 0, number
    expected[number] = list(result)


def same(cell, value):
    """A workbook cell or a printed text holds exactly `value`."""
    if math.isnan(value):
        return cell == "NAN"
    if math.isinf(value):
        return cell == ("INF" if value > 0 else "-INF")
    return not isinstance(cell, str) and bits(cell) == bits(value)


# The workbook, read back with openpyxl.
export(numbers, history, 4)
sheet = openpyxl.load_workbook(out, read_only=True).worksheets[0]
cells = list(sheet.iter_rows(values_only=True))
assert len(cells) == count + 1, len(cells)
mismatches = [(number, i, cells[i + 1][1 + k], expected[number][i])
              for k, number in enumerate(numbers) for i in range(count)
              if not same(cells[i + 1][1 + k], expected[number][i])]
assert not mismatches, f"{len(mismatches)} cells differ from the library, first {mismatches[:5]}"

# The time column's stored numbers are the bar times, bit for bit.
with zipfile.ZipFile(out) as archive:
    sheet_xml = archive.read("xl/worksheets/sheet1.xml").decode()
times = re.findall(r'<c r="A\d+" s="2"><v>([^<]*)</v>', sheet_xml)
assert [bits(float(t)) for t in times] == [bits(bars[i].time) for i in range(count)], "bar times differ"

# The text of `zentrik indicator` reads back as the same doubles.
for number in numbers:
    run = subprocess.run([cli, "indicator", str(number), history], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    values = [line.split(",")[2] for line in run.stdout.splitlines()[1:]]
    assert len(values) == count, (number, len(values))
    bad = [(i, text) for i, text in enumerate(values)
           if not (math.isnan(float(text)) and math.isnan(expected[number][i]))
           and bits(float(text)) != bits(expected[number][i])]
    assert not bad, f"indicator {number}: {len(bad)} values differ, first {bad[:3]}"

print(f"workbook and text output: {len(numbers)} numbers x {count} bars equal the library's doubles bit for bit")
