/// Measures and draws text from the font files. Each glyph is read once, whatever its sizes.
#pragma once

#include <array>
#include <memory>

#include "engine/asset_store.h"
#include "engine/desktop/bitmap.h"
#include "engine/text/text_layout.h"

namespace quorvane {

class Typesetter final : public GlyphMetrics {
public:
    explicit Typesetter(const AssetStore& assets);
    ~Typesetter() override;

    float Advance(Font font, char32_t code) override;
    bool Has(Font font, char32_t code) override;

    /// At `scale` pixels to the unit, placed from the upper left corner of the text's box.
    Bitmap Render(const TextBlock& block, float scale);

private:
    class Face;

    Face& Open(Font font);
    /// The asked font, or the text font where that lacks the character.
    Face& FaceFor(Font font, char32_t code);

    const AssetStore& assets_;
    std::array<std::unique_ptr<Face>, 2> faces_;
};

}  // namespace quorvane
