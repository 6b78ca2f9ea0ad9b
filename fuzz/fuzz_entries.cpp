// Every named indicator entry and every catalogue number with fuzzer-chosen
// bars (raw bits: not-a-number, infinities and denormals included), counts
// and parameters. The result and the bars end at an inaccessible page; the
// status must be one the header documents; the bars must stay unchanged.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "EntryTable.h"
#include "FuzzSupport.h"
#include "zentrik/zentrik.h"

using namespace zentrik;

namespace {

bool IsDocumentedStatus(std::int32_t status) {
    return status == ZENTRIK_OK || status == ZENTRIK_EInvalidOp || status == ZENTRIK_EOutOfMemory ||
           status == ZENTRIK_EOverflow || status == ZENTRIK_ERangeError || status == ZENTRIK_EZeroDivide;
}

// A parameter: mostly small, sometimes an extreme or a raw value.
std::int32_t Parameter(fuzz::Bytes& bytes, std::int32_t count) {
    const std::uint8_t kind = bytes.Take<std::uint8_t>();
    const std::int32_t raw = bytes.Take<std::int32_t>();
    switch (kind % 8) {
        case 0: return INT_MAX;
        case 1: return INT_MIN;
        case 2: return count + static_cast<std::int8_t>(raw);
        case 3: return raw;
        default: return static_cast<std::int8_t>(raw);  // -128 .. 127
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const auto entries = testing::NamedEntries();
    const std::size_t choices = entries.size() + ZENTRIK_CATALOGUE_SIZE;
    const std::size_t choice = bytes.Take<std::uint16_t>() % choices;
    // 1 .. 400 bars: long enough for every window of the catalogue.
    const std::int32_t count = 1 + bytes.Take<std::uint16_t>() % 400;
    const std::int32_t first = Parameter(bytes, count);
    const std::int32_t second = Parameter(bytes, count);

    // The bars: the fuzzer's bytes as raw fields, repeated to fill count bars.
    std::vector<Bar> history(static_cast<std::size_t>(count));
    const std::size_t left = bytes.Left();
    const std::uint8_t* rest = bytes.Rest();
    if (left > 0) {
        auto* raw = reinterpret_cast<unsigned char*>(history.data());
        for (std::size_t i = 0; i < history.size() * sizeof(Bar); ++i) raw[i] = rest[i % left];
    }

    fuzz::GuardedArray<Bar> bars(static_cast<std::size_t>(count));
    std::memcpy(bars.data(), history.data(), history.size() * sizeof(Bar));
    fuzz::GuardedArray<double> result(static_cast<std::size_t>(count));
    const std::int32_t status =
        choice < entries.size()
            ? entries[choice].call(result.data(), count, bars.data(), first, second)
            : Indikator(static_cast<std::int32_t>(choice - entries.size()), result.data(), count, bars.data());
    if (!IsDocumentedStatus(status)) std::abort();
    if (std::memcmp(bars.data(), history.data(), history.size() * sizeof(Bar)) != 0) std::abort();
    return 0;
}
