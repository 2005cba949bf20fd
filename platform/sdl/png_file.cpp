#include "platform/sdl/png_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace qm::sdl {

namespace {

constexpr int kRowsAStep = 16;               // rows filtered, then packed, at a time
constexpr std::size_t kIdatBytes = 1 << 18;  // packed bytes a data chunk

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data,
           std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  put32(out, static_cast<std::uint32_t>(
                 crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A pixel's bytes R, G, B, A in memory order, from the canvas's ARGB.
inline Uint32 rgbaOf(Uint32 argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

// Each byte of `a` less the same byte of `b`, modulo 256.
inline Uint32 bytesLess(Uint32 a, Uint32 b) {
  constexpr Uint32 kHigh = 0x80808080u;
  return ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
}

// Row y: filter byte 1 ("sub": each byte less the one a pixel to its left), then R, G, B, A.
// A run of one colour becomes a run of zeros.
void filterRow(const SDL_Surface* s, int y, unsigned char* out) {
  *out++ = 1;
  const auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                   std::ptrdiff_t(y) * s->pitch);
  const bool argb = s->format->format == SDL_PIXELFORMAT_ARGB8888;  // the canvas's own
  Uint32 last = 0;
  for (int x = 0; x < s->w; ++x, out += 4) {
    Uint32 c = 0;
    if (argb) {
      c = rgbaOf(px[x]);
    } else {
      Uint8 k[4];
      SDL_GetRGBA(px[x], s->format, &k[0], &k[1], &k[2], &k[3]);
      c = Uint32(k[0]) | Uint32(k[1]) << 8 | Uint32(k[2]) << 16 | Uint32(k[3]) << 24;
    }
    const Uint32 d = bytesLess(c, last);
    last = c;
    const unsigned char b[4] = {Uint8(d), Uint8(d >> 8), Uint8(d >> 16), Uint8(d >> 24)};
    std::memcpy(out, b, 4);
  }
}

// The PNG file: the header, then the rows packed a few at a time (deflate at its fastest,
// matching runs only, which packs the filtered rows nearly as well as a full search in a
// fraction of the time) into data chunks as they fill, so no copy of the whole picture is made.
class PngWriter {
 public:
  PngWriter(SDL_Surface* s, std::FILE* f) : s_(s), f_(f) {}
  ~PngWriter() {
    if (open_) deflateEnd(&z_);
  }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  bool write() {
    std::vector<unsigned char> head = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(s_->w));
    put32(ihdr, static_cast<std::uint32_t>(s_->h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered rows, no interlace
    chunk(head, "IHDR", ihdr.data(), ihdr.size());
    if (!put(head)) return false;
    if (deflateInit2(&z_, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    open_ = true;
    const std::size_t rowBytes = std::size_t(s_->w) * 4 + 1;
    std::vector<unsigned char> rows(rowBytes * kRowsAStep);
    packed_.resize(kIdatBytes);
    z_.next_out = packed_.data();
    z_.avail_out = static_cast<uInt>(packed_.size());
    for (int y = 0; y < s_->h; y += kRowsAStep) {
      const int n = std::min(kRowsAStep, s_->h - y);
      for (int i = 0; i < n; ++i) filterRow(s_, y + i, rows.data() + std::size_t(i) * rowBytes);
      z_.next_in = rows.data();
      z_.avail_in = static_cast<uInt>(rowBytes * std::size_t(n));
      if (!pack(y + n >= s_->h ? Z_FINISH : Z_NO_FLUSH)) return false;
    }
    if (!flushData()) return false;
    std::vector<unsigned char> end;
    chunk(end, "IEND", nullptr, 0);
    return put(end);
  }

 private:
  bool pack(int flush) {
    for (;;) {
      const int r = deflate(&z_, flush);
      if (r == Z_STREAM_END) return true;
      if (r != Z_OK && r != Z_BUF_ERROR) return false;
      if (z_.avail_out == 0) {
        if (!flushData()) return false;
        continue;
      }
      if (z_.avail_in == 0 && flush != Z_FINISH) return true;
    }
  }
  bool flushData() {
    const std::size_t n = packed_.size() - z_.avail_out;
    if (n > 0) {
      std::vector<unsigned char>& c = chunk_;
      c.clear();
      chunk(c, "IDAT", packed_.data(), n);
      if (!put(c)) return false;
    }
    z_.next_out = packed_.data();
    z_.avail_out = static_cast<uInt>(packed_.size());
    return true;
  }
  bool put(const std::vector<unsigned char>& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size();
  }

  SDL_Surface* s_;
  std::FILE* f_;
  z_stream z_{};
  bool open_ = false;
  std::vector<unsigned char> packed_, chunk_;
};

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& file, std::string& error) {
  if (!surface || surface->format->BytesPerPixel != 4) {
    error = "no 32-bit picture to write";
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    return false;
  }
  if (SDL_LockSurface(surface) != 0) {
    error = "no 32-bit picture to write";
    return false;
  }
  const bool written = PngWriter(surface, out.get()).write();
  SDL_UnlockSurface(surface);
  if (!written) {
    error = "cannot write " + file + ": " + (errno ? std::strerror(errno) : "cannot compress");
    return false;
  }
  if (std::fclose(out.release()) != 0) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace qm::sdl
