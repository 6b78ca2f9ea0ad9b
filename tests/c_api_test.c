/* Compiles the public header as C and calls the library through it. */
#include <stdio.h>
#include <string.h>

#include "zentrik/zentrik.h"

/* Returns 1 at the first check that fails and 0 once every check passes, printing a reason for
   some failures. */
int main(void) {
    Bar bars[60];
    double result[60];
    int i;
    int32_t status;
    /* Zeroing first leaves any field of Bar that the loop does not set at zero. */
    memset(bars, 0, sizeof bars);
    for (i = 0; i < 60; ++i) {
        bars[i].close = 100.0 + i;
        bars[i].open = bars[i].close;
        bars[i].high = bars[i].close + 1.0;
        bars[i].low = bars[i].close - 1.0;
    }
    status = Indikator(0, result, 60, bars);
    if (status != ZENTRIK_OK) {
        fprintf(stderr, "Indikator returned %d\n", (int)status);
        return 1;
    }
    /* simple average of 3 closes at bar 2: (100 + 101 + 102) / 3 */
    if (result[2] != 101.0 || result[0] != 100.0) {
        fprintf(stderr, "unexpected values %.17g %.17g\n", result[0], result[2]);
        return 1;
    }
    /* A null result gives ZENTRIK_EAccessViolation and a count of 0 gives ZENTRIK_ERangeError. */
    if (Indikator(0, NULL, 60, bars) != ZENTRIK_EAccessViolation) return 1;
    if (Indikator(0, result, 0, bars) != ZENTRIK_ERangeError) return 1;
    {
        /* The metadata from C: every number answers, a named entry by name. */
        ZentrikIndicatorInfo info;
        int32_t index;
        int32_t period = 5;
        if (IndikatorCount() != ZENTRIK_CATALOGUE_SIZE) return 1;
        for (i = 0; i < IndikatorCount(); ++i) {
            /* Every number from 0 to the count minus 1 must answer with info.number equal to
               itself and a caption. */
            if (IndikatorInfo(i, 1001, &info) != ZENTRIK_OK || info.number != i || info.caption == NULL) return 1;
        }
        /* With 1001 bars, number 40 must report first bar 15, two parameters with 34 as the second
           value, and the close among its inputs. */
        if (IndikatorInfo(40, 1001, &info) != ZENTRIK_OK || info.firstBar != 15 || info.parameterCount != 2 ||
            info.parameters[1].value != 34 || (info.inputs & ZENTRIK_INPUT_CLOSE) == 0) {
            fprintf(stderr, "unexpected metadata of number 40\n");
            return 1;
        }
        index = EntryIndex("Srednee");
        if (index < 0 || index >= EntryCount()) return 1;
        /* The period of 5 passed in must come back as parameter 0, named "period", with
           SimpleAverage as the kernel. */
        if (EntryInfo(index, 60, &period, &info) != ZENTRIK_OK || strcmp(info.kernel, "SimpleAverage") != 0 ||
            info.parameterCount != 1 || info.parameters[0].value != 5 ||
            strcmp(info.parameters[0].name, "period") != 0) {
            fprintf(stderr, "unexpected metadata of Srednee\n");
            return 1;
        }
        if (IndikatorInfo(461, 10, &info) != ZENTRIK_ERangeError) return 1;
    }
    printf("c api ok\n");
    return 0;
}
