// The catalogue's metadata entries: what every catalogue number reads,
// which parameters it takes and from which bar it defines values, all read
// off the rows and the captions.
#include <cstring>
#include <string>

#include "Catalogue.h"
#include "Texts.h"
#include "registry/EntryTable.h"
#include "registry/Metadata.h"
#include "zentrik/zentrik.h"

namespace zentrik::catalogue {
namespace {

// "A, B" for a row of two stages, built once per row.
const char* KernelNames(const Row& row) {
    if (row.stages[1].kernel == nullptr) return row.stages[0].kernel ? row.stages[0].kernel->name : "";
    static const auto* names = [] {
        auto* table = new std::string[kNumbers];  // lives as long as the library
        for (std::size_t i = 0; i < kRows.size() && i < static_cast<std::size_t>(kNumbers); ++i) {
            const Row& r = kRows[i];
            if (r.stages[0].kernel != nullptr && r.stages[1].kernel != nullptr) {
                table[i] = std::string(r.stages[0].kernel->name) + ", " + r.stages[1].kernel->name;
            }
        }
        return table;
    }();
    return names[&row - kRows.data()].c_str();
}

}  // namespace
}  // namespace zentrik::catalogue

using namespace zentrik;
using namespace zentrik::catalogue;

extern "C" {

ZENTRIK_API int32_t ZENTRIK_CALL IndikatorCount(void) { return kNumbers; }

ZENTRIK_API int32_t ZENTRIK_CALL IndikatorInfo(int32_t number, int32_t count, ZentrikIndicatorInfo* info) {
    if (info == nullptr) return ZENTRIK_EAccessViolation;
    if (number < 0 || number >= kNumbers || count < 1) return ZENTRIK_ERangeError;
    *info = ZentrikIndicatorInfo{};
    info->name = "Indikator";
    info->caption = kCaptions[number];
    info->number = number;
    info->kernel = "";
    const Recipe& recipe = RecipeTable()[static_cast<std::size_t>(number)];
    if (recipe.row != nullptr) {
        const Row& row = *recipe.row;
        info->kernel = KernelNames(row);
        std::uint32_t inputs = 0;
        const Stage* shown = nullptr;
        std::size_t shownIndex = 0;
        for (std::size_t s = 0; s < 2; ++s) {
            const Stage& stage = row.stages[s];
            if (stage.kernel == nullptr) continue;
            unsigned reads = stage.kernel->inputs;
            // A kernel whose close is a scratch series does not read the close.
            if (stage.close != Slot::C) reads &= ~static_cast<unsigned>(kInputClose);
            inputs |= reads;
            if (stage.kernel->parameterCount > 0 || shown == nullptr) {
                shown = &stage;
                shownIndex = s;
            }
        }
        for (const Slot slot : {row.post.x, row.post.y}) {
            if (slot == Slot::C) inputs |= kInputClose;
            if (slot == Slot::H) inputs |= kInputHigh;
            if (slot == Slot::L) inputs |= kInputLow;
            if (slot == Slot::O) inputs |= kInputOpen;
        }
        info->inputs = inputs;
        if (shown != nullptr) FillParameterInfo(*shown->kernel, recipe.params[shownIndex], *info);
    }
    info->firstBar = FirstDefinedBar(number, count);
    return ZENTRIK_OK;
}

}  // extern "C"

// The metadata with the English texts: the whole structure is filled here and
// then exactly infoSize bytes of it are handed to the caller, whose structure
// may be an older, shorter one.
namespace {

int32_t CopyOut(const ZentrikIndicatorInfo2& full, ZentrikIndicatorInfo2* info, int32_t infoSize) {
    const auto size = static_cast<std::size_t>(infoSize);
    std::memcpy(info, &full, size < sizeof full ? size : sizeof full);
    return ZENTRIK_OK;
}

}  // namespace

extern "C" {

ZENTRIK_API int32_t ZENTRIK_CALL IndikatorInfo2(int32_t number, int32_t count, ZentrikIndicatorInfo2* info,
                                                int32_t infoSize) {
    if (info == nullptr) return ZENTRIK_EAccessViolation;
    if (infoSize < static_cast<int32_t>(sizeof(ZentrikIndicatorInfo))) return ZENTRIK_ERangeError;
    ZentrikIndicatorInfo2 full{};
    const int32_t status = IndikatorInfo(number, count, &full.info);
    if (status != ZENTRIK_OK) return status;
    full.title = NumberTitle(number);
    full.description = NumberDescription(number);
    bool approximate = false;
    full.stableFrom = StableFrom(number, count, &approximate);
    full.stableIsApproximate = approximate ? 1 : 0;
    return CopyOut(full, info, infoSize);
}

ZENTRIK_API int32_t ZENTRIK_CALL EntryInfo2(int32_t index, int32_t count, const int32_t* parameters,
                                            ZentrikIndicatorInfo2* info, int32_t infoSize) {
    if (info == nullptr) return ZENTRIK_EAccessViolation;
    if (infoSize < static_cast<int32_t>(sizeof(ZentrikIndicatorInfo))) return ZENTRIK_ERangeError;
    ZentrikIndicatorInfo2 full{};
    const int32_t status = EntryInfo(index, count, parameters, &full.info);
    if (index < 0 || index >= kNamedEntryCount || count < 1) return status;
    full.title = EntryTitle(index);
    full.description = EntryDescription(index);
    full.stableFrom = EntryStableFrom(index, count, parameters, &full.stableIsApproximate);
    CopyOut(full, info, infoSize);
    return status;
}

}  // extern "C"
