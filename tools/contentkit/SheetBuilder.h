#pragma once

#include "tools/contentkit/Image.h"
#include "tools/contentkit/RectPacker.h"

#include <optional>
#include <string>
#include <vector>

namespace contentkit {

struct SourceFrame {
    std::string name; // frame name as the game asks for it, e.g. "coin_small_0.png"
    Image image;
};

// Where a frame sits in the texture and how it maps back to its untrimmed picture.
struct FrameRecord {
    std::string name;
    Rect rect; // in the texture, y down
    int offsetX = 0; // centre of the trimmed rect minus centre of the source, y up
    int offsetY = 0;
    int sourceW = 0;
    int sourceH = 0;
};

struct Sheet {
    Image texture;
    std::vector<FrameRecord> frames; // sorted by name
};

// The trimmed part of a picture. The rect is widened by one transparent column or row
// where needed so that the offsets of its centre are whole pixels. A fully transparent
// picture keeps one or two centred pixels per side.
Rect trimRect(const Image& image);

// Trims, packs and copies every frame; empty when they do not fit or a name repeats.
std::optional<Sheet> buildSheet(const std::vector<SourceFrame>& frames, const PackOptions& options);

} // namespace contentkit
