/*
 * Runs one job at a time over numbered bands. runJob publishes the job and stores `next_` last;
 * the caller and the woken workers then claim bands by compare-and-swap on it, and whoever
 * finishes the last band wakes the caller. Calls to runJob must not overlap, since they share
 * these fields.
 */
#include "platform/sdl/band_workers.h"

#include <algorithm>

namespace qm::sdl {

BandWorkers::BandWorkers(int threads) : threads_(std::max(1, threads)) {
  workers_.reserve(std::size_t(threads_ - 1));
  // Starts at 1 because the caller is a thread too: 4 threads mean 3 workers.
  for (int t = 1; t < threads_; ++t) workers_.emplace_back([this] { work(); });
}

BandWorkers::~BandWorkers() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  start_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int BandWorkers::forThisMachine() {
  // hardware_concurrency() may return 0 when the count is unknown.
  return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void BandWorkers::take(std::uint32_t round) {
  for (;;) {
    std::uint64_t at = next_.load(std::memory_order_acquire);
    const Job job = job_.load(std::memory_order_relaxed);
    void* const context = context_.load(std::memory_order_relaxed);
    const int bands = bands_.load(std::memory_order_relaxed);
    // With round 3 and 5 bands taken, `next_` holds 3 in its high half and 5 in its low half.
    if (std::uint32_t(at >> 32) != round || int(at & 0xFFFFFFFFu) >= bands) return;
    // Taken only if the round has not moved on since the job was read.
    if (!next_.compare_exchange_weak(at, at + 1, std::memory_order_acq_rel)) continue;
    job(context, int(at & 0xFFFFFFFFu));
    if (doneBands_.fetch_add(1, std::memory_order_acq_rel) + 1 == bands) {
      // Without the lock the wake could fall between the caller's test and its sleep, and be lost.
      const std::lock_guard<std::mutex> lock(mutex_);
      done_.notify_all();
    }
  }
}

void BandWorkers::runJob(int bands, Job job, void* context) {
  if (threads_ == 1) {
    for (int band = 0; band < bands; ++band) job(context, band);
    return;
  }
  std::uint32_t round = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    round = ++round_;
    job_.store(job, std::memory_order_relaxed);
    context_.store(context, std::memory_order_relaxed);
    bands_.store(bands, std::memory_order_relaxed);
    doneBands_.store(0, std::memory_order_relaxed);
    next_.store(std::uint64_t(round) << 32, std::memory_order_release);
  }
  start_.notify_all();
  take(round);
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return doneBands_.load(std::memory_order_acquire) == bands; });
}

void BandWorkers::work() {
  std::uint32_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return quit_ || round_ != seen; });
      if (quit_) return;
      seen = round_;
    }
    take(seen);
  }
}

}  // namespace qm::sdl
