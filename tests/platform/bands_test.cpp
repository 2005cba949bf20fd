// Drawing a picture in bands of rows: the same pixels as drawing it whole, and every band run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/sdl/band_workers.h"
#include "platform/sdl/raster.h"
#include "runtime/random.h"

namespace qm::test {
namespace {

// Triangles flat and shaded, some of them thin, crossing the bands' edges, some off the picture.
std::vector<rt::Vertex> someTriangles() {
  rt::Random r(3);
  std::vector<rt::Vertex> v;
  for (int i = 0; i < 300; ++i) {
    const float x = float(r.r() * 260 - 20), y = float(r.r() * 140 - 20);
    const auto c = [&r](bool soft) {
      return rt::Colour{std::uint8_t(r.r() * 255), std::uint8_t(r.r() * 255),
                        std::uint8_t(r.r() * 255), std::uint8_t(soft ? r.r() * 255 : 255)};
    };
    const bool soft = i % 3 == 0;
    const rt::Colour k = c(false);
    v.push_back({x, y, k});
    v.push_back({x + float(r.r() * 60 - 30), y + float(r.r() * 50), soft ? c(true) : k});
    v.push_back(
        {x + float(r.r() * (i % 5 ? 40 : 1)), y + float(r.r() * 70 - 20), soft ? c(true) : k});
  }
  return v;
}

TEST(Bands, TrianglesDrawnInBandsAreTheSameAsDrawnWhole) {
  constexpr int kW = 221, kH = 97;
  const std::vector<rt::Vertex> v = someTriangles();
  std::vector<int> indices(v.size());
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
  std::vector<std::uint32_t> whole(kW * kH), banded(kW * kH);
  sdl::Raster all(whole.data(), kW, kH, kW * 4);
  all.clear({8, 8, 11, 255});
  all.triangles(v, indices);
  for (const int bands : {2, 3, 7}) {
    for (int b = 0; b < bands; ++b) {
      sdl::Raster part(banded.data(), kW, kH, kW * 4, kH * b / bands, kH * (b + 1) / bands);
      part.clear({8, 8, 11, 255});
      part.triangles(v, indices);
    }
    EXPECT_EQ(banded, whole) << bands << " bands";
  }
}

// More bands than threads, fewer, one thread alone: each band once a round, every round.
TEST(Bands, EveryBandRunsOnceARound) {
  for (const int threads : {4, 1}) {
    sdl::BandWorkers workers(threads);
    ASSERT_EQ(workers.threads(), threads);
    for (const int bands : {17, 3, 1}) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(bands));
      for (int round = 1; round <= 200; ++round) {
        auto job = [&](int band) { runs[std::size_t(band)].fetch_add(1); };
        workers.run(bands, job);
        for (const std::atomic<int>& n : runs)
          ASSERT_EQ(n.load(), round) << threads << " " << bands;
      }
    }
  }
}

}  // namespace
}  // namespace qm::test
