#pragma once
// Turns art shapes into triangles for SDL_RenderGeometry.
#include <SDL.h>

#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"

namespace qm::sdl {

// Triangles with shared vertices; reused from frame to frame.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<rt::Vec2> scratch;  // outline points of the shape being added
  void clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
};

// Adds the fill and outline of a rect, ellipse, polygon or line. `m` maps the shape's local
// units to pixels; `alpha` multiplies the shape's own colours.
void tessellate(const rt::Shape& s, const rt::Affine& m, float alpha, Mesh& out);

// Pixels per local unit of a transform (the square root of its area scale).
double pixelScale(const rt::Affine& m);

}  // namespace qm::sdl
