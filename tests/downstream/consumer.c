/* A program outside the zentrik tree: built against an installed zentrik
 * (through find_package or pkg-config) and run without any library path set.
 * Checks that the loaded library is the header's version and that an
 * indicator computes. */
#include <stdio.h>
#include <string.h>

#include <zentrik/zentrik.h>

int main(void) {
    Bar bars[5];
    double sma[5];
    int32_t status;
    int32_t version = ZentrikVersion();
    int i;
    const int32_t expected = ZENTRIK_VERSION_MAJOR * 10000 + ZENTRIK_VERSION_MINOR * 100 + ZENTRIK_VERSION_PATCH;
    if (version != expected) {
        fprintf(stderr, "library version %ld, header %s\n", (long)version, ZENTRIK_VERSION);
        return 1;
    }
    memset(bars, 0, sizeof bars);
    for (i = 0; i < 5; ++i) {
        bars[i].time = 39815.0 + i / 24.0;
        bars[i].open = bars[i].low = bars[i].high = bars[i].close = 100.0 + i;
        bars[i].volume = 1;
    }
    status = Srednee(sma, 5, bars, 3);
    /* the average of 102, 103 and 104 */
    if (status != ZENTRIK_OK || sma[4] != 103.0) {
        fprintf(stderr, "Srednee: status %ld, last value %g\n", (long)status, sma[4]);
        return 1;
    }
    printf("zentrik %s: Srednee(3) of the last bar = %g\n", ZENTRIK_VERSION, sma[4]);
    return 0;
}
