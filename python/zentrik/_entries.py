"""The named indicator functions (zentrik.Srednee, zentrik.RSI, ...),
generated from the library's metadata: their parameters, ranges, defaults and
docstrings are what EntryInfo says."""

from __future__ import annotations

import inspect
import textwrap

import numpy as np

from . import _zentrik as _lib
from ._bars import ARRAY_KEYWORDS, prepare, require_bars
from ._catalogue import HISTORY_CAPACITY, check_time, check_warmup, inputs_text
from ._errors import checked_integer, raise_status, range_error
from ._ranges import range_text

_RESERVED = {"data", "warmup"} | set(ARRAY_KEYWORDS)
NAMED_ENTRIES: dict = {}


def _wrapped(text: str, width: int = 76) -> list:
    lines = []
    for paragraph in text.split("\n"):
        lines += textwrap.wrap(paragraph, width) or [""]
    return lines


def _stable_text(info: dict) -> str:
    """The two warm-up figures of the default parameters, in words."""
    text = (f"With the default parameters the first value is written at bar {info['firstBar']} and the "
            f"values are the indicator's own from bar {info['stableFrom']} on (stable_from: no carried price, "
            "zero fill or partial window; a value there reads no bar more than that many bars back)")
    if info["stableIsApproximate"]:
        text += ("; a recursion or a state takes part, so that bar is where its start has faded to 2^-30 "
                 "rather than vanished")
    return text + "."


def _entry_doc(info: dict) -> str:
    parameters = info["parameters"]
    lines = [
        f"{info['name']}(data, {', '.join(p['name'] + '=' + str(p['value']) for p in parameters)}"
        f"{', ' if parameters else ''}*, warmup=\"zero\") -> Series or ndarray",
        "",
        info["title"],
        "",
        *_wrapped(info["description"]),
        "",
        f"Library entry {info['name']}; kernel {info['kernel']}; reads {inputs_text(info['inputs'])}.",
        "",
        *_wrapped(_stable_text(info)),
        "",
        "Parameters",
        "----------",
        "data : DataFrame, zentrik.Bars or BAR_DTYPE array (or open=, high=, low=, close= arrays)",
    ]
    for p in parameters:
        lines.append(f"{p['name']} : int, {range_text(p['minimum'], p['maximum'])}; default {p['value']}")
    lines += [
        'warmup : "zero" (bars before the first defined one read 0.0) or "nan" (NaN before stable_from)',
        "",
        "Raises zentrik.ERangeError for a parameter outside its range, and the",
        "ZentrikError subclass of any failure status the library returns.",
    ]
    return "\n".join(lines)


def _make_entry_function(index: int, info: dict):
    name = info["name"]
    parameters = info["parameters"]
    for p in parameters:
        if p["name"] in _RESERVED or not p["name"].isidentifier():
            raise RuntimeError(f"entry {name}: parameter name {p['name']!r} cannot be a keyword")
    signature = inspect.Signature(
        [inspect.Parameter("data", inspect.Parameter.POSITIONAL_OR_KEYWORD, default=None)]
        + [inspect.Parameter(p["name"], inspect.Parameter.POSITIONAL_OR_KEYWORD, default=p["value"])
           for p in parameters]
        + [inspect.Parameter("warmup", inspect.Parameter.KEYWORD_ONLY, default="zero")]
        + [inspect.Parameter(k, inspect.Parameter.KEYWORD_ONLY, default=None) for k in ARRAY_KEYWORDS])

    def entry(*args, **kwargs):
        bound = signature.bind(*args, **kwargs)
        bound.apply_defaults()
        given = bound.arguments
        warmup = given["warmup"]
        check_warmup(warmup)
        values = []
        for p in parameters:
            values.append(checked_integer(name, p, given[p["name"]]))
        bar_data = prepare(given["data"], {k: given[k] for k in ARRAY_KEYWORDS})
        require_bars(bar_data, name)
        count = len(bar_data)
        # Some ranges depend on the number of bars (a window that must fit).
        meta = _lib.entry_info(index, count, values, False)
        for p, value in zip(meta["parameters"], values):
            if not p["minimum"] <= value <= p["maximum"]:
                raise range_error(f"{name}: {p['name']}={value} outside {p['minimum']} .. {p['maximum']} "
                                  f"on {count} bars")
        if meta["status"]:
            raise_status(meta["status"], f"EntryInfo of {name}{tuple(values)}")
        check_time(meta, bar_data, name)
        result = np.empty(len(bar_data), dtype=np.float64)
        status = _lib.call_entry(name, bar_data.array, result, values)
        if status:
            raise_status(status, f"{name}{tuple(values)}", result)
        if warmup == "nan":
            result[:meta["stableFrom"]] = np.nan
        return bar_data.wrap(result, name)

    entry.__name__ = name
    entry.__qualname__ = name
    entry.__module__ = "zentrik"
    entry.__signature__ = signature
    entry.__doc__ = _entry_doc(info)
    return entry


def _make_entry_functions() -> None:
    for index in range(_lib.entry_count()):
        # A history long enough for every default (some periods must fit it).
        info = _lib.entry_info(index, HISTORY_CAPACITY)
        NAMED_ENTRIES[info["name"]] = _make_entry_function(index, info)


_make_entry_functions()
