/*
 * Serves a fixed table of font rows in two ways: the static queries read the rows directly by
 * index, while lookup by name goes through KyrFont objects built from the same rows on first use.
 * Both share one numbering, since each object carries the position of its row.
 */
#include "KyrFont.h"

#include <memory>
#include <vector>

#include "KyrFontTable.h"

namespace {
// The position of a row is its font index, so inserting or reordering rows renumbers the fonts
// after it.
const KyrFontRow g_rows[] = {
    {"SSS1.font", "SSS1.font", 0, 1, "sss1.fnt", -250, 1000, 0, 800, 0, 0, 0},
    {"SSS2.font", "SSS2.font", 0, 1, "sss2.fnt", -250, 1000, 0, 700, 0, 0, 0},
    {"SSS3.font", "SSS3.font", 0, 1, "sss3.fnt", -200, 1000, 0, 900, 0, 0, 0},
    {"SSS4.font", "SSS4.font", 0, 2, "sss4.fnt", -250, 1000, 0, 1000, 0, 0, 0},
    {"SYM1.font", "SYM1.font", 0, 1, "sym1.fnt", -250, 1000, 0, 1000, 0, 0, 0},
    {"SYM2.font", "SYM2.font", 0, 1, "sym2.fnt", -250, 1000, 0, 1000, 0, 0, 0},
    {"Helio", "Helio", 0, 3, "helio.otf", -212, 905, -166, 1000, 4, 0, 0},
    {"Helio Italic", "Helio", 1, 3, "helioi.otf", -212, 905, -166, 1000, 4, 1, 0},
    {"Helio Bold", "Helio", 2, 3, "heliob.otf", -212, 905, -166, 1052, 7, 0, 0},
    {"Helio Bold Italic", "Helio", 3, 3, "heliobi.otf", -212, 905, -166, 1052, 7, 1, 0},
    {"Serina", "Serina", 0, 3, "serina.otf", -216, 891, -568, 2046, 4, 0, 1},
    {"Serina Bold", "Serina", 2, 3, "serinab.otf", -216, 891, -568, 2046, 7, 0, 1},
};
constexpr int g_rowCount = static_cast<int>(sizeof(g_rows) / sizeof(g_rows[0]));

const std::vector<std::unique_ptr<KyrFont>>& Fonts() {
    // Built once by the lambda at the first call; the vector is const afterwards, so the pointers
    // handed out stay valid for as long as the table lives.
    static const std::vector<std::unique_ptr<KyrFont>> fonts = [] {
        std::vector<std::unique_ptr<KyrFont>> made;
        for (int i = 0; i < g_rowCount; ++i) {
            const KyrFontRow& row = g_rows[i];
            // Only list type 3 counts as outline; types 1 and 2 both become stroke fonts. The
            // metrics follow the row's order, y before x: Helio gets -212 and 905, a height span
            // of 1117.
            made.push_back(std::make_unique<KyrFont>(i, row.name, row.listType == 3, row.yMin, row.yMax, row.xMin,
                                                     row.xMax));
        }
        return made;
    }();
    return fonts;
}
}  // namespace

const KyrFontRow* KyrFontRows(int& count) {
    count = g_rowCount;
    return g_rows;
}

KyrFont::KyrFont(int index, const char* name, bool outline, int16_t yMin, int16_t yMax, int16_t xMin, int16_t xMax)
    : _index(index), _name(name), _outline(outline), _yMin(yMin), _yMax(yMax), _xMin(xMin), _xMax(xMax) {}

int KyrFont::sGetFontCount() {
    return g_rowCount;
}

HRESULT KyrFont::sGetFontGeneralInformation(int index, KyrUnicodeString& name, int& outline, KyrUnicodeString& file) {
    if (index < 0 || index >= g_rowCount) return E_FAIL;
    name = g_rows[index].name;
    outline = g_rows[index].listType == 3 ? 1 : 0;
    file = g_rows[index].file;
    return S_OK;
}

// Compares the full name, not the family name: "Helio Bold" finds row 8, while "Helio" finds only
// the regular row 6. The match is a linear search and the first hit wins.
KyrFont* KyrFont::sGetFont(const KyrUnicodeString& name, unsigned int, bool) {
    for (const auto& font : Fonts())
        if (font->GetName() == name) return font.get();
    return nullptr;
}

HRESULT KyrOutlineFont::sGetFontOtherGeneralInformation(int index, unsigned char& weight, unsigned char& slant,
                                                        int& rendering) {
    // The range test comes first so that the row is read only for a valid index. Index 0 is a
    // stroke font and fails; index 10, Serina, gives weight 4, slant 0 and rendering 1.
    if (index < 0 || index >= g_rowCount || g_rows[index].listType != 3) return E_FAIL;
    weight = g_rows[index].weight;
    slant = g_rows[index].slant;
    rendering = g_rows[index].rendering;
    return S_OK;
}
