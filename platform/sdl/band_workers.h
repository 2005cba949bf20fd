#pragma once
// A job run over bands of a picture's rows at once: a few threads of its own and the calling
// thread take the bands one after another, each the next band not taken. `run` returns when
// every band is done; it never waits for a thread that has not woken yet (the bands it would
// have drawn are drawn by the others), only for bands being drawn.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace qm::sdl {

class BandWorkers {
 public:
  // `threads` of at least 1, the calling one included: one runs every band on it alone.
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int threads() const { return threads_; }
  // Calls job(band) once for every band from 0 to bands - 1.
  template <class F>
  void run(int bands, F& job) {
    runJob(
        bands, [](void* f, int band) { (*static_cast<F*>(f))(band); }, &job);
  }

  // The threads for this machine: up to four, one a hardware thread.
  static int forThisMachine();

 private:
  using Job = void (*)(void*, int);
  void runJob(int bands, Job job, void* context);
  void work();
  void take(std::uint32_t round);  // bands of that round until none is left

  int threads_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  // The round's job, published by `next_`: the round in its high half, the bands taken in its
  // low half. A thread takes a band only while the round is still the one it read the job of.
  std::atomic<Job> job_{nullptr};
  std::atomic<void*> context_{nullptr};
  std::atomic<int> bands_{0};
  std::atomic<std::uint64_t> next_{0};
  std::atomic<int> doneBands_{0};
  std::uint32_t round_ = 0;  // under mutex_, for waking the threads
  bool quit_ = false;
};

}  // namespace qm::sdl
