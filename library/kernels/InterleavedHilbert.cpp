// Interleaved forms of the kernels that run the Hilbert pipeline: the MESA
// adaptive average and the Hilbert trend line. A pipeline step is a long
// chain of rounded values (four transforms, the arctangent of the period),
// so the lanes advance it part by part (see InterleavedDriver.h).
#include <algorithm>

#include "HilbertPipeline.h"
#include "HilbertSteps.h"
#include "InterleavedDriver.h"

namespace zentrik::interleaved {
namespace {

// The pipeline over a lane's close, read in place.
HilbertPipeline PipelineOf(const Lane& lane, std::int32_t base, std::int32_t warmUp, double degreesPerRadian) {
    return HilbertPipeline(lane.close.base, lane.last, base, warmUp, degreesPerRadian, kRecordDoubles);
}

// The parts of a pipeline step, part 0 .. 4: the band factor and the
// smoothed price; the detrended price beside the transform of the in-phase
// component (two independent chains); the quadrature; the components; the
// period.
void PipelinePart(HilbertPipeline& pipeline, int part) {
    switch (part) {
        case 0: pipeline.Begin(); break;
        case 1:
            pipeline.TransformInPhase();
            pipeline.Detrend();
            break;
        case 2: pipeline.Quadrature(); break;
        case 3: pipeline.Components(); break;
        default: pipeline.Measure(); break;
    }
}

}  // namespace

// MesaAdaptiveAverage: zero before bar 100. The pipeline's first bar (62)
// starts the common loop; the phase, which needs only the quadrature, runs
// as its own part beside the rest of the step.
struct MesaLane {
    static constexpr int kLanes = 4;
    static constexpr int kParts = 6;
    HilbertPipeline pipeline{nullptr, -1, 0, 0, 0.0};
    MesaState mesa;
    double degreesPerRadian = 0.0;
    double phase = 0.0;
    std::int32_t Start(const Lane& lane) {
        degreesPerRadian = MesaDegreesPerRadian();
        pipeline = PipelineOf(lane, kMesaBase, kMesaWarmUp, degreesPerRadian);
        std::fill(lane.out, lane.out + kMesaFirstWritten, 0.0);
        return kMesaFirstBar;
    }
    void Step(const Lane& lane, std::int32_t i, int part) {
        if (part < 3) {
            PipelinePart(pipeline, part);
        } else if (part == 3) {
            phase = MesaState::Phase(pipeline.State(), degreesPerRadian);
            PipelinePart(pipeline, 3);
        } else if (part == 4) {
            PipelinePart(pipeline, 4);
        } else {
            const double average = mesa.Step(phase, lane.close[i]);
            if (i >= kMesaFirstWritten) lane.out[i] = average;
        }
    }
};

// HilbertTrendline: zero before bar 100; the pipeline's first bar is 37.
struct TrendlineLane {
    static constexpr int kLanes = 8;
    static constexpr int kParts = 6;
    HilbertPipeline pipeline{nullptr, -1, 0, 0, 0.0};
    TrendlineState trendline;
    std::int32_t Start(const Lane& lane) {
        pipeline = PipelineOf(lane, 0, kTrendlineWarmUp, TrendlineDegreesPerRadian());
        std::fill(lane.out, lane.out + kTrendlineFirstWritten, 0.0);
        return static_cast<std::int32_t>(pipeline.FirstBar());
    }
    void Step(const Lane& lane, std::int32_t i, int part) {
        if (part < 5) {
            PipelinePart(pipeline, part);
        } else {
            const double line = trendline.Step(lane.close, i, pipeline.State().period);
            if (i >= kTrendlineFirstWritten) lane.out[i] = line;
        }
    }
};

void MesaLanes(const Lane* lanes, int n) { RunLanes<MesaLane>(lanes, n); }
void TrendlineLanes(const Lane* lanes, int n) { RunLanes<TrendlineLane>(lanes, n); }

}  // namespace zentrik::interleaved
