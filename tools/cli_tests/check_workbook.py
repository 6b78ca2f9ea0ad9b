"""Runs `zentrik export` and reads the workbook back with openpyxl: the
header row (time, then each number's caption), the time column as dates
formatted yyyy-mm-dd hh:mm, one value column per number.
    check_workbook.py ZENTRIK OUT.xlsx QUOTES.csv
Exits 77 (skipped) where openpyxl is missing."""
import datetime
import subprocess
import sys

try:
    import openpyxl
except ImportError:
    print("openpyxl is not installed (Debian package python3-openpyxl)")
    sys.exit(77)

cli, out, quotes = sys.argv[1:4]
run = subprocess.run([cli, "export", "0", "9", "--file", out, quotes, "--digits", "2"],
                     capture_output=True, text=True)
assert run.returncode == 0, run.stderr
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
assert all(isinstance(cell.value, float) for row in rows[1:] for cell in row[1:])
print("workbook:", header)
