#pragma once
// A chain of stages run in parallel on the job threads, as JobChain, with a gate before one stage: each run stops
// there until the gate is opened, so that the stages from it on run only when the owner allows, and the owner can
// wait for the stages before it alone.
#include <cstddef>
#include <memory>

#include "engine/core/Worker.h"

namespace zn {

class GatedJobChain {
public:
    using Body = JobChain::Body;
    explicit GatedJobChain(size_t gate);
    // Waits for a run that is still going, opening the gate.
    ~GatedJobChain();
    GatedJobChain(const GatedJobChain&) = delete;
    GatedJobChain& operator=(const GatedJobChain&) = delete;

    void AddStage(Body body, size_t batch);
    int StageCount() const;
    // False, and nothing started, while the previous run is still going (also while it waits at the gate).
    bool Start(const size_t* counts, size_t countsSize);
    bool IsDone() const;
    // Opens the gate and helps run batches until the run is over; throws zn::Error when a stage threw.
    void Wait();

    // Lets the current run go through the gate.
    void OpenGate();
    // Keeps the current run from passing the gate after all. False when it has passed it already; true, and
    // nothing runs past the gate until it is opened again, otherwise (also when no run is going).
    bool HoldAtGate();
    // Helps run the stages before `stage` until the run has left them, waits at the gate, or is over.
    void WaitBefore(size_t stage);

private:
    std::unique_ptr<JobChain::State> state_;
};

}  // namespace zn
