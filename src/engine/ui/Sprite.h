#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A picture from an SVG file.
class Sprite : public FileAsset {
public:
    /// What a picture may hold, each about ten times what the largest of ours holds (the logo: 7.2 KB, 63 elements
    /// and 374 path segments), since painting it costs in proportion and a picture is painted again at each size.
    static constexpr std::size_t MostBytes = 64 << 10;
    static constexpr std::size_t MostElements = 1000;
    static constexpr std::size_t MostSegments = 4000;

    /// Checks the markup and what it holds, and reads the size; the picture is only painted once it is shown.
    void Read(std::string bytes) override;

    /// In canvas units.
    Vec2 Size() const { return _size; }
    /// The left, top, right and bottom strips that do not stretch, from the root's `data-slice`.
    const Vec4& Borders() const { return _borders; }
    bool IsSliced() const { return _borders != Vec4(0); }
    const std::string& Svg() const { return _svg; }

private:
    std::string _svg;
    Vec2 _size{0};
    Vec4 _borders{0};
};

}  // namespace Engine
