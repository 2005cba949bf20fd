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

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data,
           std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  put32(out, static_cast<std::uint32_t>(
                 crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Each row: filter byte 0, then R, G, B, A.
std::vector<unsigned char> rows(SDL_Surface* s) {
  const std::size_t rowBytes = std::size_t(s->w) * 4 + 1;
  std::vector<unsigned char> raw(std::size_t(s->h) * rowBytes);
  const bool argb = s->format->format == SDL_PIXELFORMAT_ARGB8888;  // the canvas's own
  for (int y = 0; y < s->h; ++y) {
    unsigned char* out = raw.data() + std::size_t(y) * rowBytes;
    *out++ = 0;
    const auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                     std::ptrdiff_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x, out += 4) {
      if (argb) {
        out[0] = Uint8(px[x] >> 16), out[1] = Uint8(px[x] >> 8), out[2] = Uint8(px[x]);
        out[3] = Uint8(px[x] >> 24);
      } else {
        SDL_GetRGBA(px[x], s->format, &out[0], &out[1], &out[2], &out[3]);
      }
    }
  }
  return raw;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& file, std::string& error) {
  if (!surface || surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
    error = "no 32-bit picture to write";
    return false;
  }
  const std::vector<unsigned char> raw = rows(surface);
  const int w = surface->w, h = surface->h;
  SDL_UnlockSurface(surface);

  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_SPEED) != Z_OK) {
    error = "cannot compress the picture";
    return false;
  }
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  put32(header, static_cast<std::uint32_t>(w));
  put32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  chunk(png, "IHDR", header.data(), header.size());
  chunk(png, "IDAT", packed.data(), packedSize);
  chunk(png, "IEND", nullptr, 0);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out || std::fwrite(png.data(), 1, png.size(), out.get()) != png.size()) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    return false;
  }
  if (std::fclose(out.release()) != 0) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace qm::sdl
