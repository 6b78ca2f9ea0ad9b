#!/usr/bin/env python3
"""Builds the reference site of the library from its own metadata.

    build_site.py --library build/lib/libzentrik.so --data data/USDJPY60.csv --out build/docs

Every page is generated: an index of the catalogue numbers and the named
entries, and one page per number and per entry with its English texts, the
system's caption, its parameters, its warm-up figures, how to call it from C,
Python and the command line, and a chart of it over the sample history (price
above; an indicator on another scale in a panel of its own; the bars before
the indicator's values are its own shaded). Nothing here is written per
indicator: the library says what every indicator is (IndikatorInfo2,
EntryInfo2) and computes it (Indikator and the named entries).
"""
import argparse
import ctypes
import html
import multiprocessing
import os
import runpy
import shutil
import sys
import time

import numpy as np

COUNT_CAPACITY = 1101  # bars the sample holds at most (the quote import's capacity)
SVG_WIDTH_INCHES = 9.0
INPUT_NAMES = [(1, "open"), (2, "high"), (4, "low"), (8, "close"), (16, "time")]


class Bar(ctypes.Structure):
    _fields_ = [("time", ctypes.c_double), ("open", ctypes.c_double), ("low", ctypes.c_double),
                ("high", ctypes.c_double), ("close", ctypes.c_double), ("volume", ctypes.c_int32),
                ("reserved", ctypes.c_int32)]


class ParameterInfo(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("minimum", ctypes.c_int32), ("maximum", ctypes.c_int32),
                ("value", ctypes.c_int32)]


class IndicatorInfo(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("caption", ctypes.c_char_p), ("kernel", ctypes.c_char_p),
                ("number", ctypes.c_int32), ("inputs", ctypes.c_uint32), ("parameterCount", ctypes.c_int32),
                ("parameters", ParameterInfo * 2), ("firstBar", ctypes.c_int32)]


class IndicatorInfo2(ctypes.Structure):
    _fields_ = [("info", IndicatorInfo), ("title", ctypes.c_char_p), ("description", ctypes.c_char_p),
                ("stableFrom", ctypes.c_int32), ("stableIsApproximate", ctypes.c_int32)]


def text(value):
    return value.decode("utf-8") if value is not None else ""


# The Python package's wording of an accepted range (a plain module).
range_text = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "python", "zentrik",
                                         "_ranges.py"))["range_text"]


class Library:
    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        lib = self.lib
        lib.IndikatorCount.restype = ctypes.c_int32
        lib.EntryCount.restype = ctypes.c_int32
        lib.IndikatorInfo2.argtypes = [ctypes.c_int32, ctypes.c_int32, ctypes.POINTER(IndicatorInfo2), ctypes.c_int32]
        lib.EntryInfo2.argtypes = [ctypes.c_int32, ctypes.c_int32, ctypes.POINTER(ctypes.c_int32),
                                   ctypes.POINTER(IndicatorInfo2), ctypes.c_int32]
        lib.Indikator.argtypes = [ctypes.c_int32, ctypes.POINTER(ctypes.c_double), ctypes.c_int32, ctypes.POINTER(Bar)]
        lib.HistoryKotCSVEx.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.POINTER(Bar), ctypes.c_int32]
        lib.HistoryKotCSVEx.restype = ctypes.c_int32

    def load(self, csv_path, digits=2):
        bars = (Bar * COUNT_CAPACITY)()
        count = self.lib.HistoryKotCSVEx(os.fsencode(csv_path), digits, bars, COUNT_CAPACITY)
        if count <= 0:
            sys.exit(f"build_site.py: no bars in {csv_path}")
        return bars, count

    def describe(self, info2, count):
        info = info2.info
        row = {
            "name": text(info.name), "caption": text(info.caption), "kernel": text(info.kernel),
            "number": info.number, "inputs": [name for bit, name in INPUT_NAMES if info.inputs & bit],
            "parameters": [{"name": text(p.name), "minimum": p.minimum, "maximum": p.maximum, "value": p.value}
                           for p in list(info.parameters)[:info.parameterCount]],
            "firstBar": info.firstBar, "title": text(info2.title), "description": text(info2.description),
            "count": count,
        }
        # The first bar whose value is the indicator's own, and whether a
        # recursion or a state makes that bar a bound.
        row["stableFrom"] = info2.stableFrom
        row["stableIsApproximate"] = bool(info2.stableIsApproximate)
        return row

    def numbers(self, count):
        rows = []
        for number in range(self.lib.IndikatorCount()):
            info = IndicatorInfo2()
            status = self.lib.IndikatorInfo2(number, count, ctypes.byref(info), ctypes.sizeof(info))
            if status != 0:
                sys.exit(f"build_site.py: IndikatorInfo2({number}) returned {status}")
            rows.append(self.describe(info, count))
        return rows

    def entries(self, count):
        rows = []
        for index in range(self.lib.EntryCount()):
            info = IndicatorInfo2()
            status = self.lib.EntryInfo2(index, count, None, ctypes.byref(info), ctypes.sizeof(info))
            if status != 0:
                sys.exit(f"build_site.py: EntryInfo2({index}) returned {status}")
            row = self.describe(info, count)
            row["index"] = index
            rows.append(row)
        return rows

    def compute_number(self, number, bars, count):
        result = (ctypes.c_double * count)()
        status = self.lib.Indikator(number, result, count, bars)
        return np.frombuffer(result, dtype=np.float64).copy(), status

    def compute_entry(self, row, bars, count):
        function = getattr(self.lib, row["name"])
        values = [p["value"] for p in row["parameters"]]
        function.argtypes = ([ctypes.POINTER(ctypes.c_double), ctypes.c_int32, ctypes.POINTER(Bar)]
                             + [ctypes.c_int32] * len(values))
        function.restype = ctypes.c_int32
        result = (ctypes.c_double * count)()
        status = function(result, count, bars, *values)
        return np.frombuffer(result, dtype=np.float64).copy(), status


# ---- Charts -------------------------------------------------------------------

def draw_chart(job):
    """One SVG chart: the close and the indicator, the bars before `stable`
    shaded. Runs in a worker process."""
    path, title, close, values, stable, first = job
    import matplotlib
    matplotlib.use("svg")
    import matplotlib.pyplot as plt
    plt.rcParams["svg.fonttype"] = "none"  # text stays text: small files
    plt.rcParams["font.size"] = 9
    bars = np.arange(len(close))
    finite = np.isfinite(values)
    shown = values[first:][finite[first:]] if first < len(values) else np.array([])
    # An indicator on the price's scale (an average, a stop, a forecast) is
    # drawn over the price; any other (an oscillator, a code, a difference)
    # in a panel of its own.
    overlay = False
    if shown.size:
        scale = np.nanmedian(np.abs(close[first:][finite[first:]]))
        overlay = scale > 0 and np.nanmedian(np.abs(shown - close[first:][finite[first:]])) < 0.05 * scale
    if overlay:
        figure, price = plt.subplots(figsize=(SVG_WIDTH_INCHES, 3.2))
        panels = [price]
    else:
        figure, (price, panel) = plt.subplots(2, 1, sharex=True, figsize=(SVG_WIDTH_INCHES, 4.6),
                                              gridspec_kw={"height_ratios": [3, 2]})
        panels = [price, panel]
    price.plot(bars, close, color="#8a8a8a", linewidth=0.7, label="close")
    target = price if overlay else panels[1]
    target.plot(bars, np.where(finite, values, np.nan), color="#1f4e9c", linewidth=0.8, label=title)
    for axis in panels:
        if stable > 0:
            axis.axvspan(-0.5, min(stable, len(close)) - 0.5, color="#e8e0c8", alpha=0.8, linewidth=0,
                         label="warm-up" if axis is panels[0] else None)
        axis.grid(True, linewidth=0.3, color="#d0d0d0")
        axis.margins(x=0)
    price.set_ylabel("price")
    if not overlay:
        panels[1].set_ylabel("value")
    panels[-1].set_xlabel("bar")
    price.legend(loc="upper left", fontsize=7, frameon=False, ncol=3)
    # Fixed margins: a layout pass per chart would cost more than the drawing.
    figure.subplots_adjust(left=0.085, right=0.99, top=0.97, bottom=0.1 if overlay else 0.075, hspace=0.06)
    figure.savefig(path, format="svg")
    plt.close(figure)
    return path


# ---- Pages --------------------------------------------------------------------

CSS = """
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; margin: 0; color: #1b1b1b; background: #fbfbf8; }
header { background: #1f4e9c; color: white; padding: 10px 24px; }
header a { color: white; text-decoration: none; font-weight: bold; }
main { padding: 12px 24px 40px; max-width: 1100px; }
h1 { font-size: 1.45em; margin: 0.6em 0 0.3em; }
.caption { color: #555; font-size: 0.95em; }
table { border-collapse: collapse; margin: 0.6em 0; }
th, td { border-bottom: 1px solid #ddd; padding: 3px 8px; text-align: left; vertical-align: top; font-size: 0.92em; }
th { background: #eef1f6; }
pre { background: #f0f0ea; padding: 8px 10px; overflow-x: auto; font-size: 0.9em; }
img.chart { width: 100%; max-width: 1000px; border: 1px solid #ddd; background: white; }
#filter { font-size: 1em; padding: 5px 8px; width: 420px; margin: 8px 0; }
nav.pager { margin: 1em 0; }
nav.pager a { margin-right: 1.5em; }
.muted { color: #777; }
"""

FILTER_JS = """
function filterRows() {
  var words = document.getElementById('filter').value.toLowerCase().split(/\\s+/).filter(Boolean);
  var rows = document.querySelectorAll('tr[data-search]');
  var shown = 0;
  rows.forEach(function (row) {
    var text = row.getAttribute('data-search');
    var keep = words.every(function (w) { return text.indexOf(w) >= 0; });
    row.style.display = keep ? '' : 'none';
    if (keep) shown++;
  });
  document.getElementById('shown').textContent = shown + ' of ' + rows.length;
}
"""


def page(title, body, depth):
    up = "../" * depth
    return ("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{html.escape(title)} — zentrik reference</title>\n"
            f"<link rel=\"stylesheet\" href=\"{up}style.css\">\n</head>\n<body>\n"
            f"<header><a href=\"{up}index.html\">zentrik reference</a></header>\n<main>\n{body}\n</main>\n"
            "</body>\n</html>\n")


def description_html(description):
    # A description is sentences; a line break starts a list item (the
    # candle patterns of Svecha).
    lines = description.split("\n")
    out = f"<p>{html.escape(lines[0])}</p>\n"
    if len(lines) > 1:
        out += "<ul>\n" + "".join(f"<li>{html.escape(line)}</li>\n" for line in lines[1:]) + "</ul>\n"
    return out


def facts_html(row):
    cells = [("kernel", html.escape(row["kernel"])),
             ("inputs", html.escape(", ".join(row["inputs"]) or "none")),
             ("first bar written", f"{row['firstBar']} (on {row['count']} bars)")]
    approximate = (" (a recursion or a state takes part: there its start has faded to 2<sup>-30</sup>)"
                   if row["stableIsApproximate"] else " (exact: nothing earlier changes the values from there on)")
    cells.append(("stableFrom: values its own from", f"bar {row['stableFrom']}{approximate}"))
    out = "<table>\n" + "".join(f"<tr><th>{k}</th><td>{v}</td></tr>\n" for k, v in cells) + "</table>\n"
    if row["parameters"]:
        out += "<h2>Parameters</h2>\n<table>\n<tr><th>name</th><th>value</th><th>accepted</th></tr>\n"
        for p in row["parameters"]:
            out += (f"<tr><td><code>{html.escape(p['name'])}</code></td><td>{p['value']}</td>"
                    f"<td>{html.escape(range_text(p['minimum'], p['maximum']))}</td></tr>\n")
        out += "</table>\n"
        if row["number"] >= 0:
            out += "<p class=\"muted\">The catalogue fixes these values for this number.</p>\n"
    return out


def english_aliases():
    """The Python package's English names of the named entries, by entry
    (python/zentrik/_aliases.py is plain data)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "python", "zentrik", "_aliases.py")
    if not os.path.isfile(path):
        return {}
    by_entry = {}
    for alias, name in runpy.run_path(path)["ENGLISH_ALIASES"].items():
        by_entry.setdefault(name, []).append(alias)
    return by_entry


ALIASES = english_aliases()


def usage_html(row):
    if row["number"] >= 0:
        n = row["number"]
        c = (f"double result[1101];\nint32_t status = Indikator({n}, result, count, bars);  "
             "/* bars: count Bar records, oldest first */")
        py = f"import zentrik\nframe = zentrik.read_quotes(\"data/USDJPY60.csv\", digits=2)\nvalues = zentrik.indikator({n}, frame)"
        cli = f"zentrik indicator {n} data/USDJPY60.csv\nzentrik show {n}"
    else:
        name = row["name"]
        args = "".join(f", {p['value']}" for p in row["parameters"])
        c = f"double result[1101];\nint32_t status = {name}(result, count, bars{args});"
        kwargs = ", ".join(f"{p['name']}={p['value']}" for p in row["parameters"])
        py = (f"import zentrik\nframe = zentrik.read_quotes(\"data/USDJPY60.csv\", digits=2)\n"
              f"values = zentrik.{name}(frame{', ' + kwargs if kwargs else ''})")
        for alias in ALIASES.get(name, []):
            py += f"\nvalues = zentrik.{alias}(frame{', ' + kwargs if kwargs else ''})  # the same function"
        cli = f"zentrik show {name}"
    return ("<h2>Usage</h2>\n<h3>C</h3>\n<pre>" + html.escape(c) + "</pre>\n<h3>Python</h3>\n<pre>"
            + html.escape(py) + "</pre>\n<h3>Command line</h3>\n<pre>" + html.escape(cli) + "</pre>\n")


def indicator_page(row, chart, previous, following, status):
    head = (f"{row['number']} – {row['title']}" if row["number"] >= 0 else row["title"])
    body = f"<h1>{html.escape(head)}</h1>\n"
    if row["number"] >= 0:
        body += f"<p class=\"caption\">Caption: <span lang=\"ru\">{html.escape(row['caption'])}</span></p>\n"
    else:
        body += f"<p class=\"caption\">Named entry <code>{html.escape(row['name'])}</code></p>\n"
    body += description_html(row["description"])
    body += facts_html(row)
    stable = row["stableFrom"]
    body += ("<h2>Chart</h2>\n<p class=\"muted\">The sample history data/USDJPY60.csv (synthetic hourly USD/JPY, "
             f"{row['count']} bars); shaded: bars 0 to {max(stable - 1, 0)}, before stableFrom, where the values become the indicator's own"
             + (f"; status {status}" if status else "") + ".</p>\n")
    body += f"<img class=\"chart\" src=\"{html.escape(chart)}\" alt=\"Chart of {html.escape(head)}\">\n"
    body += usage_html(row)
    body += "<nav class=\"pager\">"
    if previous:
        body += f"<a href=\"{html.escape(previous[0])}\">← {html.escape(previous[1])}</a>"
    body += "<a href=\"../index.html\">index</a>"
    if following:
        body += f"<a href=\"{html.escape(following[0])}\">{html.escape(following[1])} →</a>"
    body += "</nav>\n"
    return page(head, body, 1)


def index_page(numbers, entries):
    def row_html(link, label, row):
        search = " ".join([label, row["title"], row["caption"], row["kernel"], row["name"], " ".join(row["inputs"])]).lower()
        return (f"<tr data-search=\"{html.escape(search)}\"><td><a href=\"{html.escape(link)}\">{html.escape(label)}</a></td>"
                f"<td>{html.escape(row['title'])}</td><td lang=\"ru\">{html.escape(row['caption'])}</td>"
                f"<td>{html.escape(row['kernel'])}</td><td>{html.escape(', '.join(row['inputs']))}</td></tr>\n")

    body = ("<h1>zentrik indicators</h1>\n<p>Every catalogue number of <code>Indikator</code> and every named "
            "entry, with what it computes and a chart of it over the sample history. Generated from the "
            "library's metadata.</p>\n"
            "<input id=\"filter\" type=\"search\" placeholder=\"Filter: number, title, caption, kernel, input\" "
            "oninput=\"filterRows()\" autofocus> <span id=\"shown\" class=\"muted\"></span>\n"
            f"<h2>Catalogue numbers ({len(numbers)})</h2>\n<table>\n"
            "<tr><th>number</th><th>title</th><th>caption</th><th>kernel</th><th>inputs</th></tr>\n")
    body += "".join(row_html(f"n/{r['number']}.html", str(r["number"]), r) for r in numbers)
    body += (f"</table>\n<h2>Named entries ({len(entries)})</h2>\n<table>\n"
             "<tr><th>entry</th><th>title</th><th>caption</th><th>kernel</th><th>inputs</th></tr>\n")
    body += "".join(row_html(f"e/{r['name']}.html", r["name"], r) for r in entries)
    body += "</table>\n<script>\n" + FILTER_JS + "filterRows();\n</script>\n"
    return page("Index", body, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--library", required=True, help="the shared library libzentrik.so")
    parser.add_argument("--data", required=True, help="the sample quote file (CSV)")
    parser.add_argument("--out", required=True, help="the site's folder (replaced)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="chart processes")
    args = parser.parse_args()

    started = time.monotonic()
    library = Library(os.path.abspath(args.library))
    bars, count = library.load(args.data)
    close = np.array([bars[i].close for i in range(count)])
    numbers = library.numbers(count)
    entries = library.entries(count)

    out = args.out
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "n"))
    os.makedirs(os.path.join(out, "e"))
    with open(os.path.join(out, "style.css"), "w", encoding="utf-8") as f:
        f.write(CSS)

    jobs, pages = [], []
    for k, row in enumerate(numbers):
        values, status = library.compute_number(row["number"], bars, count)
        chart = f"{row['number']}.svg"
        jobs.append((os.path.join(out, "n", chart), f"{row['number']}", close, values,
                     row["stableFrom"], row["firstBar"]))
        previous = (f"{row['number'] - 1}.html", str(row["number"] - 1)) if k > 0 else None
        following = (f"{row['number'] + 1}.html", str(row["number"] + 1)) if k + 1 < len(numbers) else None
        pages.append((os.path.join(out, "n", f"{row['number']}.html"), indicator_page(row, chart, previous, following, status)))
    for k, row in enumerate(entries):
        values, status = library.compute_entry(row, bars, count)
        chart = f"{row['name']}.svg"
        jobs.append((os.path.join(out, "e", chart), row["name"], close, values,
                     row["stableFrom"], row["firstBar"]))
        previous = (f"{entries[k - 1]['name']}.html", entries[k - 1]["name"]) if k > 0 else None
        following = (f"{entries[k + 1]['name']}.html", entries[k + 1]["name"]) if k + 1 < len(entries) else None
        pages.append((os.path.join(out, "e", f"{row['name']}.html"), indicator_page(row, chart, previous, following, status)))
    pages.append((os.path.join(out, "index.html"), index_page(numbers, entries)))
    for path, content in pages:
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)

    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for _ in pool.imap_unordered(draw_chart, jobs, chunksize=8):
            pass
    print(f"build_site.py: {len(pages)} pages and {len(jobs)} charts in {out} "
          f"({time.monotonic() - started:.1f} s, {max(1, args.jobs)} processes)")


if __name__ == "__main__":
    main()
