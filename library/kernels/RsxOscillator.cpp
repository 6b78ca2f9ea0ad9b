#include "RsxOscillator.h"

#include <cmath>

#include "numeric/Extended.h"

namespace zentrik {
namespace {

// One filter pair in the form u1 = b u1 + a x; u2 = a u1 + b u2, returning
// 1.5 u1 - 0.5 u2.
double FilterPair(double& first, double& second, double a, double b, double x) {
    first = ToDouble(Extended(b) * first + Extended(a) * x);
    second = ToDouble(Extended(a) * first + Extended(b) * second);
    return ToDouble(1.5L * first - 0.5L * Extended(second));
}

}  // namespace

void RsxOscillator(double* result, const double* source, std::int32_t length, std::int32_t /*spare*/,
                   std::int32_t count) {
    double limit = 0.0;    // L, the warm-up limit
    double counter = 0.0;  // c
    double moved = 0.0;    // g, the change flag
    double price = 0.0;    // P
    double previous = 0.0; // P0
    double a = 0.0;
    double b = 0.0;
    double u1 = 0.0, u2 = 0.0, m1 = 0.0, m2 = 0.0, w1 = 0.0, w2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0, z1 = 0.0, z2 = 0.0;
    double num = 0.0;
    double den = 0.0;

    for (std::int32_t i = 0; i < count; ++i) {
        if (counter == 0.0) {
            // Start or restart; the filter pairs keep their values.
            counter = 1.0;
            moved = 0.0;
            const double reduced = ToDouble(Extended(length) - 1.0L);
            limit = reduced >= 5.0 ? reduced : 5.0;
            price = ToDouble(100.0L * source[i]);
            a = ToDouble(3.0L / (Extended(length) + 2.0L));
            b = ToDouble(1.0L - a);
        } else {
            counter = limit <= counter ? ToDouble(Extended(limit) + 1.0L) : ToDouble(Extended(counter) + 1.0L);
            previous = price;
            price = ToDouble(100.0L * source[i]);
            const double d = ToDouble(Extended(price) - previous);

            const double e1 = FilterPair(u1, u2, a, b, d);
            const double e2 = FilterPair(m1, m2, a, b, e1);
            num = FilterPair(w1, w2, a, b, e2);

            // The first absolute filter adds in the other order: a |d| + b x1.
            x1 = ToDouble(Extended(a) * std::fabs(d) + Extended(b) * x1);
            x2 = ToDouble(Extended(a) * x1 + Extended(b) * x2);
            const double f1 = ToDouble(1.5L * x1 - 0.5L * Extended(x2));
            const double f2 = FilterPair(y1, y2, a, b, f1);
            den = FilterPair(z1, z2, a, b, f2);

            if (limit >= counter && price != previous) moved = 1.0;
            if (limit == counter && moved == 0.0) counter = 0.0;
        }

        double v = 50.0;
        if (limit < counter && den > 1e-12L) {
            v = ToDouble((Extended(num) / den + 1.0L) * 50.0L);
            if (v > 100.0) v = 100.0;
            if (v < 0.0) v = 0.0;
        }
        result[i] = v;
    }
}

}  // namespace zentrik
