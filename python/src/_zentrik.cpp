// zentrik._zentrik: the low-level binding of the zentrik shared library.
//
// Every function here hands caller-owned numpy buffers straight to a library
// entry: bars as a C-contiguous array of the 48-byte Bar records, results
// written in place into a C-contiguous float64 array. Nothing is computed
// here beyond converting timestamps to the library's day count; the
// arithmetic is the library's.
//
// The library's entries are safe to call from several threads at once, so
// every library call made from here releases the GIL while it computes:
// other Python threads keep running, and calls from several threads give
// the results of serial calls.
#include <dlfcn.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "zentrik/zentrik.h"

namespace py = pybind11;

namespace {

// Runs `call` without the GIL.
template <class Call>
auto WithoutGil(Call&& call) {
    py::gil_scoped_release release;
    return call();
}

using BarArray = py::array_t<Bar, py::array::c_style>;

template <class T>
bool SameType(const py::array& a) {
    return py::detail::npy_api::get().PyArray_EquivTypes_(a.dtype().ptr(), py::dtype::of<T>().ptr());
}

// The bar records of `bars` (a numpy array of the Bar dtype, C-contiguous,
// one dimension); throws TypeError / ValueError otherwise. No conversion,
// no copy: a wrong layout is the caller's to fix, never silently copied.
const Bar* BarPointer(const py::array& bars, std::int64_t& count) {
    if (!SameType<Bar>(bars)) {
        throw py::type_error("bars must be a numpy array of the Bar record dtype (zentrik.BAR_DTYPE)");
    }
    if (bars.ndim() != 1) throw py::value_error("bars must be one-dimensional");
    if (!(bars.flags() & py::array::c_style)) throw py::value_error("bars must be C-contiguous");
    count = bars.shape(0);
    return static_cast<const Bar*>(bars.data());
}

double* ResultPointer(py::array& out, std::int64_t count) {
    if (!SameType<double>(out)) throw py::type_error("out must be a float64 array");
    if (out.ndim() != 1) throw py::value_error("out must be one-dimensional");
    if (!(out.flags() & py::array::c_style)) throw py::value_error("out must be C-contiguous");
    if (!out.writeable()) throw py::value_error("out must be writeable");
    if (out.shape(0) != count) throw py::value_error("out must hold one element per bar");
    return static_cast<double*>(out.mutable_data());
}

std::int32_t CheckedCount(std::int64_t count) {
    if (count > INT32_MAX) throw py::value_error("more bars than a 32-bit count can address");
    return static_cast<std::int32_t>(count);
}

// Status names, as the header's enumeration spells them without the prefix.
struct StatusName {
    std::int32_t code;
    const char* name;
};
#define ZENTRIK_PY_STATUS(kind) \
    { ZENTRIK_##kind, #kind }
constexpr StatusName kStatusNames[] = {
    ZENTRIK_PY_STATUS(OK),
    ZENTRIK_PY_STATUS(EAbort),
    ZENTRIK_PY_STATUS(EAccessViolation),
    ZENTRIK_PY_STATUS(EBitsError),
    ZENTRIK_PY_STATUS(EClassNotFound),
    ZENTRIK_PY_STATUS(EControlC),
    ZENTRIK_PY_STATUS(EConvertError),
    ZENTRIK_PY_STATUS(EDivByZero),
    ZENTRIK_PY_STATUS(EExternalException),
    ZENTRIK_PY_STATUS(EFCreateError),
    ZENTRIK_PY_STATUS(EFOpenError),
    ZENTRIK_PY_STATUS(EInOutError),
    ZENTRIK_PY_STATUS(EIntError),
    ZENTRIK_PY_STATUS(EIntOverflow),
    ZENTRIK_PY_STATUS(EInvalidCast),
    ZENTRIK_PY_STATUS(EInvalidGraphic),
    ZENTRIK_PY_STATUS(EInvalidGraphicOperation),
    ZENTRIK_PY_STATUS(EInvalidImage),
    ZENTRIK_PY_STATUS(EInvalidOp),
    ZENTRIK_PY_STATUS(EInvalidOperation),
    ZENTRIK_PY_STATUS(EInvalidPointer),
    ZENTRIK_PY_STATUS(EListError),
    ZENTRIK_PY_STATUS(EMathError),
    ZENTRIK_PY_STATUS(EMenuError),
    ZENTRIK_PY_STATUS(EMethodNotFound),
    ZENTRIK_PY_STATUS(EOpenError),
    ZENTRIK_PY_STATUS(EOutOfMemory),
    ZENTRIK_PY_STATUS(EOutOfResources),
    ZENTRIK_PY_STATUS(EOverflow),
    ZENTRIK_PY_STATUS(EPrinter),
    ZENTRIK_PY_STATUS(EPrivilege),
    ZENTRIK_PY_STATUS(EPropReadOnly),
    ZENTRIK_PY_STATUS(EPropWriteOnly),
    ZENTRIK_PY_STATUS(ERangeError),
    ZENTRIK_PY_STATUS(EReadError),
    ZENTRIK_PY_STATUS(EResNotFound),
    ZENTRIK_PY_STATUS(EStackOverflow),
    ZENTRIK_PY_STATUS(EStreamError),
    ZENTRIK_PY_STATUS(EStringListError),
    ZENTRIK_PY_STATUS(EThread),
    ZENTRIK_PY_STATUS(EUnderflow),
    ZENTRIK_PY_STATUS(EVariantError),
    ZENTRIK_PY_STATUS(EWriteError),
    ZENTRIK_PY_STATUS(EFileError),
    ZENTRIK_PY_STATUS(EZeroDivide),
    ZENTRIK_PY_STATUS(EOther),
};
#undef ZENTRIK_PY_STATUS

// ---------------------------------------------------------------------------
// Named entries, bound by name in the loaded library
// ---------------------------------------------------------------------------
using Entry0 = std::int32_t(ZENTRIK_CALL*)(double*, std::int32_t, const Bar*);
using Entry1 = std::int32_t(ZENTRIK_CALL*)(double*, std::int32_t, const Bar*, std::int32_t);
using Entry2 = std::int32_t(ZENTRIK_CALL*)(double*, std::int32_t, const Bar*, std::int32_t, std::int32_t);

// The handle of the zentrik shared library this module is linked against
// (found through the address of one of its entries).
void* LibraryHandle() {
    static void* handle = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&Indikator), &info) == 0 || info.dli_fname == nullptr) {
            throw std::runtime_error("cannot locate the zentrik shared library");
        }
        void* h = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        if (h == nullptr) throw std::runtime_error(std::string("cannot open ") + info.dli_fname);
        return h;
    }();
    return handle;
}

std::string LibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Indikator), &info) == 0 || info.dli_fname == nullptr) return {};
    return info.dli_fname;
}

void* EntryAddress(const std::string& name) {
    void* address = dlsym(LibraryHandle(), name.c_str());
    if (address == nullptr) throw py::key_error("the library exports no entry named " + name);
    return address;
}

// Calls the named indicator entry with its 0, 1 or 2 int32 parameters.
std::int32_t CallEntry(const std::string& name, const py::array& bars, py::array& out,
                       const std::vector<std::int32_t>& parameters) {
    std::int64_t count64 = 0;
    const Bar* barData = BarPointer(bars, count64);
    const std::int32_t count = CheckedCount(count64);
    double* result = ResultPointer(out, count64);
    // Only the named indicator entries share this signature: any other name
    // (a quote or rounding entry, say) must not be called through it.
    const std::int32_t index = EntryIndex(name.c_str());
    if (index < 0) throw py::key_error("no named indicator entry " + name);
    ZentrikIndicatorInfo info{};
    // A count long enough for every entry's default parameters (a period
    // must fit the history for some): only the parameter count is read.
    if (EntryInfo(index, ZENTRIK_HISTORY_CAPACITY, nullptr, &info) != ZENTRIK_OK) {
        throw std::runtime_error("EntryInfo failed for " + name);
    }
    if (static_cast<std::size_t>(info.parameterCount) != parameters.size()) {
        throw py::type_error(name + " takes " + std::to_string(info.parameterCount) + " parameter(s), " +
                             std::to_string(parameters.size()) + " given");
    }
    void* address = EntryAddress(name);
    switch (parameters.size()) {
        case 0: {
            auto entry = reinterpret_cast<Entry0>(address);
            return WithoutGil([&] { return entry(result, count, barData); });
        }
        case 1: {
            auto entry = reinterpret_cast<Entry1>(address);
            return WithoutGil([&] { return entry(result, count, barData, parameters[0]); });
        }
        default: {
            auto entry = reinterpret_cast<Entry2>(address);
            return WithoutGil([&] { return entry(result, count, barData, parameters[0], parameters[1]); });
        }
    }
}

std::int32_t CallIndikator(std::int32_t number, const py::array& bars, py::array& out) {
    std::int64_t count64 = 0;
    const Bar* barData = BarPointer(bars, count64);
    const std::int32_t count = CheckedCount(count64);
    double* result = ResultPointer(out, count64);
    return WithoutGil([&] { return Indikator(number, result, count, barData); });
}

// Several catalogue numbers over one bar array (IndikatorBatch), each into
// one column of a Fortran-ordered (count, k) result, on `threads` threads
// of the library. Returns the status of each number.
std::vector<std::int32_t> CallIndikatorSet(const std::vector<std::int32_t>& numbers, const py::array& bars,
                                           py::array& out, std::int32_t threads) {
    std::int64_t count64 = 0;
    const Bar* barData = BarPointer(bars, count64);
    const std::int32_t count = CheckedCount(count64);
    if (!SameType<double>(out)) throw py::type_error("out must be a float64 array");
    if (out.ndim() != 2 || out.shape(0) != count64 || out.shape(1) != static_cast<py::ssize_t>(numbers.size())) {
        throw py::value_error("out must have one row per bar and one column per number");
    }
    if (!(out.flags() & py::array::f_style)) throw py::value_error("out must be Fortran-ordered");
    if (!out.writeable()) throw py::value_error("out must be writeable");
    if (numbers.size() > static_cast<std::size_t>(INT32_MAX)) throw py::value_error("too many numbers");
    auto* results = static_cast<double*>(out.mutable_data());
    const auto k = static_cast<std::int32_t>(numbers.size());
    std::vector<std::int32_t> statuses(numbers.size(), ZENTRIK_OK);
    const std::int32_t status = WithoutGil(
        [&] { return IndikatorBatch(numbers.data(), k, results, count, barData, threads, statuses.data()); });
    // Refused before anything ran (no numbers, no bars): every number fails alike.
    if (status == ZENTRIK_EAccessViolation || status == ZENTRIK_ERangeError) {
        bool anyRan = false;
        for (const std::int32_t s : statuses) anyRan = anyRan || s != ZENTRIK_OK;
        if (!anyRan) statuses.assign(numbers.size(), status);
    }
    return statuses;
}

// ---------------------------------------------------------------------------
// Many histories, many parameter sets
// ---------------------------------------------------------------------------

// The bar arrays and result arrays of many histories, checked as one.
struct ManyArrays {
    std::vector<const Bar*> bars;
    std::vector<std::int32_t> counts;
    std::vector<double*> results;
    ManyArrays(const std::vector<py::array>& barArrays, std::vector<py::array>& outs) {
        if (barArrays.size() != outs.size()) throw py::value_error("one out array per bar array");
        if (barArrays.empty() || barArrays.size() > static_cast<std::size_t>(INT32_MAX)) {
            throw py::value_error("between 1 and 2**31 - 1 histories");
        }
        for (std::size_t h = 0; h < barArrays.size(); ++h) {
            std::int64_t count64 = 0;
            bars.push_back(BarPointer(barArrays[h], count64));
            counts.push_back(CheckedCount(count64));
            results.push_back(ResultPointer(outs[h], count64));
        }
    }
    std::int32_t k() const { return static_cast<std::int32_t>(bars.size()); }
};

// IndikatorMany: catalogue `number` over every bar array, each into its out
// array; returns the status of each history.
std::vector<std::int32_t> CallIndikatorMany(std::int32_t number, const std::vector<py::array>& barArrays,
                                            std::vector<py::array>& outs, std::int32_t threads) {
    ManyArrays arrays(barArrays, outs);
    std::vector<std::int32_t> statuses(arrays.bars.size(), ZENTRIK_OK);
    WithoutGil([&] {
        return IndikatorMany(number, arrays.k(), arrays.bars.data(), arrays.counts.data(), arrays.results.data(),
                             threads, statuses.data());
    });
    return statuses;
}

// EntryMany: named entry `index` with `parameters` over every bar array.
std::vector<std::int32_t> CallEntryMany(std::int32_t index, const std::vector<std::int32_t>& parameters,
                                        const std::vector<py::array>& barArrays, std::vector<py::array>& outs,
                                        std::int32_t threads) {
    ManyArrays arrays(barArrays, outs);
    std::int32_t p[2] = {0, 0};
    for (std::size_t j = 0; j < parameters.size() && j < 2; ++j) p[j] = parameters[j];
    std::vector<std::int32_t> statuses(arrays.bars.size(), ZENTRIK_OK);
    const std::int32_t status = WithoutGil([&] {
        return EntryMany(index, p, arrays.k(), arrays.bars.data(), arrays.counts.data(), arrays.results.data(), threads,
                         statuses.data());
    });
    if (status == ZENTRIK_ERangeError && index < 0) statuses.assign(statuses.size(), status);
    return statuses;
}

// EntryGrid: named entry `index` over one bar array for the parameter sets
// parameters[j] (pairs), set j into column j of a Fortran-ordered (count, k)
// out. Returns the status of each set.
std::vector<std::int32_t> CallEntryGrid(std::int32_t index, const std::vector<std::int32_t>& parameters,
                                        const py::array& bars, py::array& out, std::int32_t threads) {
    std::int64_t count64 = 0;
    const Bar* barData = BarPointer(bars, count64);
    const std::int32_t count = CheckedCount(count64);
    if (parameters.empty() || parameters.size() % 2 != 0 ||
        parameters.size() / 2 > static_cast<std::size_t>(INT32_MAX)) {
        throw py::value_error("parameters must be pairs, at least one");
    }
    const auto k = static_cast<std::int32_t>(parameters.size() / 2);
    if (!SameType<double>(out)) throw py::type_error("out must be a float64 array");
    if (out.ndim() != 2 || out.shape(0) != count64 || out.shape(1) != k) {
        throw py::value_error("out must have one row per bar and one column per parameter set");
    }
    if (!(out.flags() & py::array::f_style)) throw py::value_error("out must be Fortran-ordered");
    if (!out.writeable()) throw py::value_error("out must be writeable");
    auto* results = static_cast<double*>(out.mutable_data());
    std::vector<std::int32_t> statuses(static_cast<std::size_t>(k), ZENTRIK_OK);
    const std::int32_t status = WithoutGil(
        [&] { return EntryGrid(index, k, parameters.data(), results, count, barData, threads, statuses.data()); });
    if (status == ZENTRIK_EAccessViolation || (status == ZENTRIK_ERangeError && count < 1)) {
        statuses.assign(statuses.size(), status);
    }
    return statuses;
}

// ---------------------------------------------------------------------------
// Quotes, rounding, evaluation
// ---------------------------------------------------------------------------

// Loads a quote file into a fresh Bar array sized to what it holds: the
// capacity doubles until the import stops short of it. None when the file
// cannot be read.
py::object ReadQuotes(const std::string& path, std::int32_t digits, bool prn) {
    // The library takes a zero-terminated name: one holding a NUL would be
    // read only up to it, a different file.
    if (const auto at = path.find('\0'); at != std::string::npos) {
        throw py::value_error("quote file path holds a NUL character (at position " + std::to_string(at) + ")");
    }
    std::int32_t capacity = 4096;
    for (;;) {
        BarArray bars(capacity);
        Bar* data = bars.mutable_data();
        std::memset(static_cast<void*>(data), 0, sizeof(Bar) * static_cast<std::size_t>(capacity));
        const std::int32_t stored = WithoutGil([&] {
            return prn ? HistoryKotPRNEx(path.c_str(), digits, data, capacity)
                       : HistoryKotCSVEx(path.c_str(), digits, data, capacity);
        });
        if (stored < 0) return py::none();
        if (stored < capacity) {
            bars.resize({static_cast<py::ssize_t>(stored)}, false);
            return bars;
        }
        if (capacity > INT32_MAX / 2) throw py::value_error("quote file holds too many bars");
        capacity *= 2;
    }
}

// The checked import (ZentrikCheckQuotes) over the bytes of a quote file:
// the same Bar array as ReadQuotes, and a dict of the malformed fields it
// met (their count, and the line, field name and text of the first).
py::tuple CheckQuotes(const py::bytes& content, std::int32_t digits, bool prn) {
    const std::string text = content;
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw py::value_error("quote file larger than 2 GiB");
    std::int32_t capacity = 4096;
    for (;;) {
        BarArray bars(capacity);
        Bar* data = bars.mutable_data();
        std::memset(static_cast<void*>(data), 0, sizeof(Bar) * static_cast<std::size_t>(capacity));
        ZentrikQuoteCheck check{};
        const std::int32_t status = WithoutGil([&] {
            return ZentrikCheckQuotes(text.data(), static_cast<std::int32_t>(text.size()), prn ? 1 : 0, digits, data,
                                      capacity, &check);
        });
        if (status == ZENTRIK_EOutOfMemory) throw std::bad_alloc();
        if (status != ZENTRIK_OK)
            throw std::runtime_error("the quote import failed with status " + std::to_string(status));
        if (check.stop == ZENTRIK_QUOTES_FULL) {
            if (capacity > INT32_MAX / 2) throw py::value_error("quote file holds too many bars");
            capacity *= 2;
            continue;
        }
        bars.resize({static_cast<py::ssize_t>(check.stored)}, false);
        py::dict report;
        report["malformed"] = check.malformed;
        report["line"] = check.line;
        report["field"] = std::string(check.fieldName);
        report["text"] = py::bytes(check.text).attr("decode")("utf-8", "replace");
        return py::make_tuple(bars, report);
    }
}

// Days since 1899-12-30 00:00 for timestamps in nanoseconds since
// 1970-01-01 00:00, as the quote import forms them: the time of day as a
// double of its own (an extended quotient rounded to double), added to the
// whole day count in extended precision and rounded to double.
constexpr std::int64_t kNanosecondsPerDay = 86400LL * 1000000000LL;
constexpr std::int64_t kEpochSerial = 25569;  // 1970-01-01 as a day count since 1899-12-30

py::array_t<double> DaysFromNanoseconds(
    const py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>& ns) {
    const auto n = ns.size();
    py::array_t<double> days(n);
    const std::int64_t* in = ns.data();
    double* out = days.mutable_data();
    for (py::ssize_t i = 0; i < n; ++i) {
        std::int64_t day = in[i] / kNanosecondsPerDay;
        std::int64_t rest = in[i] % kNanosecondsPerDay;
        if (rest < 0) {
            rest += kNanosecondsPerDay;
            --day;
        }
        const double timeOfDay =
            static_cast<double>(static_cast<long double>(rest) / static_cast<long double>(kNanosecondsPerDay));
        out[i] = static_cast<double>(static_cast<long double>(day + kEpochSerial) + timeOfDay);
    }
    return days;
}

double CallOkrug(double value, std::int32_t digits) {
    return WithoutGil([&] { return Okrug(value, digits); });
}

// KachestvoMTS over a raw buffer of 64-byte Trade records.
py::dict Evaluate(const py::buffer& trades) {
    const py::buffer_info info = trades.request();
    if (info.ndim != 1 || info.itemsize != static_cast<py::ssize_t>(sizeof(Trade)) ||
        info.strides[0] != info.itemsize) {
        throw py::value_error("trades must be a contiguous one-dimensional array of 64-byte Trade records");
    }
    const std::int32_t count = CheckedCount(info.shape[0]);
    const auto* data = count > 0 ? static_cast<const Trade*>(info.ptr) : nullptr;
    // Zero-initialised: a null pointer (no trades) writes nothing, which
    // reads as no counted trade.
    TradeStats stats{};
    WithoutGil([&] {
        KachestvoMTS(data, count, &stats);
        return 0;
    });
    py::dict d;
    d["yearFactor"] = stats.yearFactor;
    d["tradeCount"] = stats.tradeCount;
    d["buyCount"] = stats.buyCount;
    d["buyWins"] = stats.buyWins;
    d["buyLosses"] = stats.buyLosses;
    d["buyAverage"] = stats.buyAverage;
    d["sellCount"] = stats.sellCount;
    d["sellWins"] = stats.sellWins;
    d["sellLosses"] = stats.sellLosses;
    d["sellAverage"] = stats.sellAverage;
    d["averageResult"] = stats.averageResult;
    d["profitFactor"] = stats.profitFactor;
    d["maxDrawdown"] = stats.maxDrawdown;
    d["maxLossStreak"] = stats.maxLossStreak;
    d["grossProfit"] = stats.grossProfit;
    d["grossLoss"] = stats.grossLoss;
    d["meanToDeviation"] = stats.meanToDeviation;
    d["runsZ"] = stats.runsZ;
    d["pessimisticReturn"] = stats.pessimisticReturn;
    d["tStatistic"] = stats.tStatistic;
    d["tConfidence"] = stats.tConfidence;
    return d;
}

// ---------------------------------------------------------------------------
// Metadata
// ---------------------------------------------------------------------------
py::dict InfoDict(const ZentrikIndicatorInfo2& full) {
    const ZentrikIndicatorInfo& info = full.info;
    py::dict d;
    d["name"] = info.name != nullptr ? py::str(info.name) : py::str("");
    d["caption"] = info.caption != nullptr ? py::str(info.caption) : py::str("");
    d["kernel"] = info.kernel != nullptr ? py::str(info.kernel) : py::str("");
    d["number"] = info.number;
    d["inputs"] = info.inputs;
    py::list parameters;
    const std::int32_t n = info.parameterCount < 0 ? 0 : (info.parameterCount > 2 ? 2 : info.parameterCount);
    for (std::int32_t k = 0; k < n; ++k) {
        const ZentrikParameterInfo& p = info.parameters[k];
        py::dict pd;
        pd["name"] = p.name != nullptr ? py::str(p.name) : py::str("p" + std::to_string(k + 1));
        pd["minimum"] = p.minimum;
        pd["maximum"] = p.maximum;
        pd["value"] = p.value;
        parameters.append(pd);
    }
    d["parameters"] = parameters;
    d["firstBar"] = info.firstBar;
    d["stableFrom"] = full.stableFrom;
    d["stableIsApproximate"] = full.stableIsApproximate != 0;
    d["title"] = full.title != nullptr ? py::str(full.title) : py::str("");
    d["description"] = full.description != nullptr ? py::str(full.description) : py::str("");
    return d;
}

void RaiseStatus(std::int32_t status, const char* what) {
    if (status != ZENTRIK_OK) {
        throw py::value_error(std::string(what) + " returned status " + std::to_string(status));
    }
}

py::dict IndicatorInfo(std::int32_t number, std::int32_t count) {
    ZentrikIndicatorInfo2 info{};
    RaiseStatus(WithoutGil([&] { return IndikatorInfo2(number, count, &info, sizeof info); }), "IndikatorInfo2");
    return InfoDict(info);
}

py::dict NamedEntryInfo(std::int32_t index, std::int32_t count,
                        const std::optional<std::vector<std::int32_t>>& parameters, bool check) {
    ZentrikIndicatorInfo2 info{};
    std::int32_t values[2] = {0, 0};
    const std::int32_t* pointer = nullptr;
    if (parameters) {
        if (parameters->size() > 2) throw py::value_error("an indicator entry takes at most two parameters");
        for (std::size_t k = 0; k < parameters->size(); ++k) values[k] = (*parameters)[k];
        pointer = values;
    }
    const std::int32_t status = WithoutGil([&] { return EntryInfo2(index, count, pointer, &info, sizeof info); });
    // Unchecked, a refusal of the parameters still gives the ranges for this
    // count (EntryInfo2 fills them), with the status beside them.
    if (check || status != ZENTRIK_ERangeError || info.info.name == nullptr) RaiseStatus(status, "EntryInfo2");
    py::dict d = InfoDict(info);
    d["status"] = status;
    return d;
}

}  // namespace

PYBIND11_MODULE(_zentrik, m) {
    m.doc() = "Low-level binding of the zentrik shared library (use the zentrik package)";

    PYBIND11_NUMPY_DTYPE(Bar, time, open, low, high, close, volume, reserved);

    m.attr("BAR_DTYPE") = py::dtype::of<Bar>();
    PYBIND11_NUMPY_DTYPE(Trade, openTime, closeTime, closed, openPrice, closePrice, direction, spread, point);
    m.attr("TRADE_DTYPE") = py::dtype::of<Trade>();
    m.attr("TRADE_SIZE") = static_cast<int>(sizeof(Trade));
    m.attr("CATALOGUE_SIZE") = ZENTRIK_CATALOGUE_SIZE;
    m.attr("VERSION") = ZENTRIK_VERSION;
    m.attr("HISTORY_CAPACITY") = ZENTRIK_HISTORY_CAPACITY;
    m.attr("BATCH_MAX_THREADS") = ZENTRIK_BATCH_MAX_THREADS;
    m.attr("EPOCH_SERIAL") = kEpochSerial;
    m.attr("NS_PER_DAY") = kNanosecondsPerDay;

    py::dict names;
    for (const StatusName& s : kStatusNames) names[py::int_(s.code)] = py::str(s.name);
    m.attr("STATUS_NAMES") = names;

    m.def("library_path", &LibraryPath, "File name of the loaded zentrik shared library.");
    m.def("indikator", &CallIndikator, py::arg("number"), py::arg("bars"), py::arg("out"),
          "Indikator(number, out, len(bars), bars); returns the status.");
    m.def("indikator_set", &CallIndikatorSet, py::arg("numbers"), py::arg("bars"), py::arg("out"),
          py::arg("threads") = 1,
          "IndikatorBatch: each number into a column of a Fortran-ordered out; returns the statuses.");
    m.def("indikator_many", &CallIndikatorMany, py::arg("number"), py::arg("bars"), py::arg("outs"), py::arg("threads"),
          "IndikatorMany: one number over many bar arrays; returns the statuses.");
    m.def("entry_many", &CallEntryMany, py::arg("index"), py::arg("parameters"), py::arg("bars"), py::arg("outs"),
          py::arg("threads"), "EntryMany: one named entry over many bar arrays; returns the statuses.");
    m.def("entry_grid", &CallEntryGrid, py::arg("index"), py::arg("parameters"), py::arg("bars"), py::arg("out"),
          py::arg("threads"), "EntryGrid: one named entry for many parameter pairs; returns the statuses.");
    m.def("call_entry", &CallEntry, py::arg("name"), py::arg("bars"), py::arg("out"), py::arg("parameters"),
          "Calls the named indicator entry with len(parameters) int32 parameters; returns the status.");
    m.def("read_quotes", &ReadQuotes, py::arg("path"), py::arg("digits"), py::arg("prn"),
          "Bar array of a CSV or PRN quote file, or None when it cannot be read.");
    m.def("check_quotes", &CheckQuotes, py::arg("content"), py::arg("digits"), py::arg("prn"),
          "(Bar array, report of malformed fields) of the bytes of a CSV or PRN quote file.");
    m.def("days_from_ns", &DaysFromNanoseconds, py::arg("ns"),
          "Day counts since 1899-12-30 of int64 nanoseconds since 1970-01-01.");
    m.def("okrug", &CallOkrug, py::arg("value"), py::arg("digits"));
    m.def("evaluate", &Evaluate, py::arg("trades"), "KachestvoMTS over an array of Trade records.");
    m.attr("INPUT_OPEN") = ZENTRIK_INPUT_OPEN;
    m.attr("INPUT_HIGH") = ZENTRIK_INPUT_HIGH;
    m.attr("INPUT_LOW") = ZENTRIK_INPUT_LOW;
    m.attr("INPUT_CLOSE") = ZENTRIK_INPUT_CLOSE;
    m.attr("INPUT_TIME") = ZENTRIK_INPUT_TIME;
    m.def("indikator_count", [] { return IndikatorCount(); });
    m.def("indikator_info", &IndicatorInfo, py::arg("number"), py::arg("count"));
    m.def("entry_count", [] { return EntryCount(); });
    m.def("entry_info", &NamedEntryInfo, py::arg("index"), py::arg("count"), py::arg("parameters") = py::none(),
          py::arg("check") = true);
    m.def(
        "entry_index", [](const std::string& name) { return EntryIndex(name.c_str()); }, py::arg("name"));
}
