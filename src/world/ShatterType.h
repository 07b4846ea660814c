#pragma once
// Which shatter cuts a sprite into pieces.
namespace ff {

enum class ShatterType { Triangle = 0, Voronoi = 1 };

}  // namespace ff
