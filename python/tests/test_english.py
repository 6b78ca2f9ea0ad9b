"""What the package says in English: docstrings from the library's titles and
descriptions, ranges as ranges, the English aliases, the version, a clean
namespace and a type stub that is current."""
import inspect
import os
import pathlib

import pytest

import zentrik
from zentrik import _zentrik
from zentrik._stub import render

# Public names besides __all__: values the package has always offered, and
# its submodule for dask.
KNOWN_EXTRA = {"CATALOGUE_SIZE", "NAMED_ENTRIES", "STATUS_NAMES", "dask"}


def test_every_entry_docstring_has_its_title_and_description():
    for index in range(_zentrik.entry_count()):
        info = _zentrik.entry_info(index, 1101)
        doc = getattr(zentrik, info["name"]).__doc__
        assert info["title"] and info["title"] in doc
        first_words = info["description"].split("\n")[0][:40]
        assert first_words and " ".join(first_words.split()) in " ".join(doc.split())
        assert "-2147483648" not in doc and "2147483647" not in doc


def test_ranges_print_as_ranges():
    assert zentrik._entries.range_text(-2**31, 2**31 - 1) == "any value"
    assert zentrik._entries.range_text(1, 2**31 - 1) == "1 or more"
    assert zentrik._entries.range_text(0, 32) == "0 .. 32"
    assert "risk : int, 0 .. 32; default 3" in zentrik.ASCTrend.__doc__
    with pytest.raises(zentrik.ERangeError, match="outside 0 .. 32"):
        zentrik.ASCTrend(open=[1.0] * 20, high=[1.0] * 20, low=[1.0] * 20, close=[1.0] * 20, risk=33)


def test_english_aliases_are_the_entries_themselves():
    assert zentrik.sma is zentrik.Srednee
    assert zentrik.ema is zentrik.SredneeX
    assert zentrik.wma is zentrik.SredneeW
    assert zentrik.rsi is zentrik.RSI and zentrik.macd is zentrik.MACD and zentrik.cci is zentrik.CCI
    for alias, name in zentrik.ENGLISH_ALIASES.items():
        assert getattr(zentrik, alias) is getattr(zentrik, name), alias
        assert alias in zentrik.__all__


def test_version_is_the_library_version():
    assert zentrik.__version__ == _zentrik.VERSION
    major, minor, patch = (int(part) for part in zentrik.__version__.split("."))
    assert zentrik._zentrik.library_path()
    assert major >= 1 and minor >= 0 and patch >= 0


def test_no_helper_names_in_the_namespace():
    public = {name for name in dir(zentrik) if not name.startswith("_")}
    assert public <= set(zentrik.__all__) | KNOWN_EXTRA, public - set(zentrik.__all__) - KNOWN_EXTRA
    for helper in ("Iterable", "Optional", "annotations", "np", "pd", "inspect", "numbers"):
        assert not hasattr(zentrik, helper), helper


def test_type_stub_is_current():
    source = pathlib.Path(os.environ.get("ZENTRIK_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
    stub = source / "python" / "zentrik" / "__init__.pyi"
    assert stub.read_text(encoding="utf-8") == render(), (
        "python/zentrik/__init__.pyi is not current: python -m zentrik._stub --output python/zentrik/__init__.pyi")


def test_type_stub_declares_every_public_name():
    text = render()
    for name in zentrik.__all__:
        assert (f"def {name}(" in text or f"class {name}(" in text or f"class {name}:" in text
                or f"\n{name} = " in text or f"\n{name}: " in text), name
    for name in zentrik.NAMED_ENTRIES:
        parameters = list(inspect.signature(getattr(zentrik, name)).parameters)
        line = next(l for l in text.splitlines() if l.startswith(f"def {name}("))
        for p in parameters:
            assert p in line, (name, p)
