#include "platform/sdl/band_workers.h"

#include <algorithm>

namespace qm::sdl {

BandWorkers::BandWorkers(int threads) : threads_(std::max(1, threads)) {
  workers_.reserve(std::size_t(threads_ - 1));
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
  return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void BandWorkers::take() {
  for (int band = next_.fetch_add(1); band < bands_; band = next_.fetch_add(1))
    job_(context_, band);
}

void BandWorkers::runJob(int bands, Job job, void* context) {
  if (threads_ == 1) {
    for (int band = 0; band < bands; ++band) job(context, band);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    job_ = job;
    context_ = context;
    bands_ = bands;
    next_.store(0);
    running_ = threads_ - 1;
    ++round_;
  }
  start_.notify_all();
  take();
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
}

void BandWorkers::work() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return quit_ || round_ != seen; });
      if (quit_) return;
      seen = round_;
    }
    take();
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      --running_;
    }
    done_.notify_one();
  }
}

}  // namespace qm::sdl
