"""Technical-analysis indicators of the zentrik library over numpy and pandas.

Inputs are a pandas DataFrame with the columns open, high, low and close
(any case; volume optional; bar times from a DatetimeIndex or a ``time``
column, optional) or numpy arrays given as the keywords ``open``, ``high``,
``low``, ``close`` (``volume`` and ``time`` optional). The bar records the
library reads are built once per call; build them once with :func:`bars`
and pass the result instead of the frame to reuse them across calls.

Results are float64 numpy arrays, or Series on the frame's index for a
DataFrame input, written in place by the library. Warm-up bars read 0.0 as
in C; ``warmup="nan"`` puts NaN before the indicator's ``stable_from``, the
first bar whose value is its own (no carried price, zero fill or partial
window; see :func:`catalogue`).
A failure status of the library raises a :class:`ZentrikError` subclass
named after the status (``zentrik.ERangeError``, ...).

The named indicator functions (``zentrik.Srednee``, ``zentrik.RSI``,
``zentrik.MACD``, ... and lower-case aliases), their parameters, ranges and
docstrings (English title and description), and :func:`catalogue` come from
the library's own metadata. Conventional English names are aliases of the
entries they name, the same function objects: ``sma`` (Srednee), ``ema``
(SredneeX), ``wma`` (SredneeW), ``rsi``, ``macd``, ``cci``, ``stochastic``
(StochOsc), ... (``ENGLISH_ALIASES``).
"""

from . import _zentrik as _lib
from ._bars import BAR_DTYPE, Bars, bars
from ._catalogue import CATALOGUE_SIZE, call, catalogue, compute, entries, indikator
from ._aliases import ENGLISH_ALIASES
from ._entries import NAMED_ENTRIES
from ._errors import ERRORS as _ERRORS
from ._errors import STATUS_NAMES, ZentrikError
from ._evaluation import TRADE_DTYPE, evaluate
from ._evaluation import trade_records as _trade_records
from ._many import compute_many, grid
from ._quotes import okrug, read_quotes

__version__ = str(_lib.VERSION)
"""The version of the zentrik library the package was built with."""

__all__ = [
    "__version__", "ENGLISH_ALIASES", "BAR_DTYPE", "TRADE_DTYPE", "Bars", "ZentrikError", "bars", "indikator", "compute",
    "catalogue", "entries", "call", "read_quotes", "okrug", "evaluate", "library_path",
    "compute_many", "grid",
]

# The classes and functions read as the package's own (zentrik.Bars,
# zentrik.indikator), wherever their module.
for _public in (Bars, ZentrikError, bars, indikator, compute, catalogue, entries, call, read_quotes, okrug,
                evaluate, compute_many, grid):
    _public.__module__ = __name__


def library_path() -> str:
    """File name of the zentrik shared library the package runs."""
    return _lib.library_path()


# One exception class per failure status, by its name: zentrik.ERangeError, ...
for _error in _ERRORS.values():
    globals()[_error.name] = _error
    __all__.append(_error.name)

# The named indicator functions, by their names and in lower case where that
# names nothing else: zentrik.Srednee and zentrik.srednee, ...
for _name, _function in NAMED_ENTRIES.items():
    globals()[_name] = _function
    __all__.append(_name)
    if _name.lower() not in globals():
        globals()[_name.lower()] = _function
        __all__.append(_name.lower())
# The conventional English names: zentrik.sma is zentrik.Srednee, ...
for _alias, _name in ENGLISH_ALIASES.items():
    if _alias in globals() and globals()[_alias] is not NAMED_ENTRIES[_name]:
        raise RuntimeError(f"zentrik.{_alias} names something else than {_name}")
    if _alias not in globals():
        globals()[_alias] = NAMED_ENTRIES[_name]
        __all__.append(_alias)
del _public, _error, _name, _function, _alias
