/*
 * Finds the face that can draw a character, measures it for layout and rasterizes it with
 * FreeType. One State, reached through the single instance, holds the library, the opened faces
 * and a cache of glyphs. Measuring works in unscaled font units and gives fractions of the font
 * size, so a cached Glyph serves every size; only render sets a pixel size. Each load overwrites
 * its face's one glyph slot, so results are copied out before the next load.
 */
#include "engine/text/Typefaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// These values index both kFaces and State::faces, so their order must match the rows of the
// table.
enum Face : std::uint8_t { Sans, SansBold, Console, Chinese, FaceCount };

struct FaceRow {
    const char* folder;
    /// The start of the file's name, since some carry a version.
    const char* file;
    /// Ems for each unit of font size. Console texts ask for larger sizes than they are meant to fill.
    double scale;
};

constexpr const char* kFontsFolder = "/usr/share/fonts/truetype";
// clang-format off
constexpr std::array<FaceRow, FaceCount> kFaces{{
    {"dejavu",   "DejaVuSans.ttf",      1},
    {"dejavu",   "DejaVuSans-Bold.ttf", 1},
    {"terminus", "TerminusTTF-4",       0.875},
    {"wqy",      "wqy-microhei",        1},
}};
// clang-format on

/// FreeType counts pixels in 64ths.
constexpr double kSubpixels = 64;

// Takes the first file with a matching name that FreeType can open. Passing `error` makes a
// missing folder look empty instead of throwing, so the face just stays null.
FT_Face open(FT_Library library, const FaceRow& row) {
    std::error_code error;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(kFontsFolder) / row.folder, error)) {
        FT_Face face = nullptr;
        if (file.path().filename().string().starts_with(row.file) &&
            FT_New_Face(library, file.path().c_str(), 0, &face) == 0) {
            return face;
        }
    }
    return nullptr;
}

/// Light letters on a dark ground look thinner than they are; this gives their edges the weight back.
std::uint8_t weighted(std::uint8_t coverage) {
    // Built once, at the first call. An exponent below 1 lifts the middle and keeps the ends: 0
    // and 255 stay, 64 becomes 84 and 128 becomes 147.
    static const auto table = [] {
        constexpr double kGamma = 0.8;
        std::array<std::uint8_t, 256> values{};
        for (int i = 0; i < 256; ++i) {
            values[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(i / 255.0, kGamma)));
        }
        return values;
    }();
    return table[coverage];
}

}  // namespace

struct Typefaces::State {
    FT_Library library = nullptr;
    /// Null where a face is not installed.
    std::array<FT_Face, FaceCount> faces{};
    // Layouts keep pointers to these glyphs. They stay valid because an unordered_map does not
    // move its elements when it grows and nothing here erases one.
    std::unordered_map<std::uint32_t, Glyph> glyphs;

    // An advance of 1024 in a face of 2048 units per em gives 0.5, or 0.4375 at the console face's
    // scale. The face must be open.
    double toFontSize(std::uint8_t face, FT_Pos fontUnits) const {
        return static_cast<double>(fontUnits) * kFaces[face].scale / faces[face]->units_per_EM;
    }

    Glyph find(Font font, bool bold, char32_t character) const {
        const Face sans = bold ? SansBold : Sans;
        Glyph glyph;
        // Asks the wanted face first, then ever more general ones; a repeated face costs only a
        // second lookup. Index 0 is FreeType's missing glyph. If no face has the character, the
        // default Glyph stands, which is that missing glyph in Sans, the one face the constructor
        // insists on.
        for (const Face face : {font == Font::Pixel ? Console : sans, sans, Sans, Chinese}) {
            const FT_UInt index = faces[face] ? FT_Get_Char_Index(faces[face], character) : 0;
            if (index == 0) continue;
            glyph = {face, bold && face != SansBold, index};
            break;
        }
        if (FT_Load_Glyph(faces[glyph.face], glyph.index, FT_LOAD_NO_SCALE) == 0) {
            glyph.advance = toFontSize(glyph.face, faces[glyph.face]->glyph->advance.x);
        }
        return glyph;
    }
};

Typefaces::Typefaces() : state_(std::make_unique<State>()) {
    if (FT_Init_FreeType(&state_->library) == 0) {
        std::ranges::transform(kFaces, state_->faces.begin(),
                               [&](const auto& row) { return open(state_->library, row); });
    }
    if (!state_->faces[Sans]) throw std::runtime_error("the font DejaVu Sans is not installed (fonts-dejavu-core)");
}

Typefaces::~Typefaces() {
    FT_Done_FreeType(state_->library);
}

Typefaces& Typefaces::instance() {
    static Typefaces typefaces;
    return typefaces;
}

LineMetrics Typefaces::lineMetrics(Font font) {
    return font == Font::Pixel ? LineMetrics{0.78, 1.0} : LineMetrics{0.95, 1.2};
}

const Glyph& Typefaces::glyph(Font font, bool bold, char32_t character) {
    // The two low bits hold font and boldness, so the values of Font must stay 0 and 1. Bold 'A'
    // in the font with value 1 has the key 65 * 4 + 2 + 1 = 263.
    const std::uint32_t key = character << 2 | static_cast<std::uint32_t>(font) << 1 | (bold ? 1 : 0);
    const auto [entry, isNew] = state_->glyphs.try_emplace(key);
    if (isNew) entry->second = state_->find(font, bold, character);
    return entry->second;
}

double Typefaces::kerning(const Glyph& before, const Glyph& after) const {
    FT_Vector shift{};
    // Indices mean something only within their own face, so a pair from two faces keeps a shift of
    // zero.
    if (before.face == after.face) {
        FT_Get_Kerning(state_->faces[after.face], before.index, after.index, FT_KERNING_UNSCALED, &shift);
    }
    return state_->toFontSize(after.face, shift.x);
}

GlyphBitmap Typefaces::render(const Glyph& glyph, double pixelSize, double shift) {
    constexpr double kBoldStroke = 0.04;
    FT_Face face = state_->faces[glyph.face];
    // In 64ths of a pixel: 16 pixels in the console face give 16 * 0.875 * 64 = 896. Passing no
    // resolution makes FreeType assume 72 dpi, where a point is a pixel.
    const double em = pixelSize * kFaces[glyph.face].scale * kSubpixels;
    if (FT_Set_Char_Size(face, 0, std::lround(em), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    // Thickening and shifting change the outline, so they must come before FT_Render_Glyph turns
    // it into pixels.
    if (glyph.embolden) FT_Outline_EmboldenXY(&slot->outline, std::lround(em * kBoldStroke), 0);
    FT_Outline_Translate(&slot->outline, std::lround(shift * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    // FreeType counts bitmap_top upwards from the baseline, while `top` grows downwards, hence the
    // sign.
    GlyphBitmap bitmap{slot->bitmap_left, -slot->bitmap_top, static_cast<int>(source.width),
                       static_cast<int>(source.rows)};
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        // Rows in the source may be padded to `pitch`; the copy is packed to `width`.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        std::transform(row, row + bitmap.width, std::back_inserter(bitmap.coverage), weighted);
    }
    return bitmap;
}

}  // namespace engine
