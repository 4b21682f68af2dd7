// The host font table: a fixed set of fonts, numbered from 0, made once per process. Stroke fonts (".font")
// and outline font families; each font has a name, an outline flag and four 16-bit metrics of its character
// box, whose differences give its height and width spans.
#pragma once
#include <cstdint>

#include "KyrTypes.h"
#include "KyrUnicodeString.h"

class KyrFont {
public:
    static int sGetFontCount();
    // The name, the outline flag (1 an outline font, 0 a stroke font) and the font's file of the font at that
    // index. E_FAIL, outputs untouched, outside the table.
    static HRESULT sGetFontGeneralInformation(int index, KyrUnicodeString& name, int& outline,
                                              KyrUnicodeString& file);
    // The font of that name, or null. The mask and the creation flag are accepted for the callers' sake: the
    // table is fixed, so every font already exists. The font belongs to the table.
    static KyrFont* sGetFont(const KyrUnicodeString& name, unsigned int mask = 0xFFFFFFFF, bool create = true);

    const KyrUnicodeString& GetName() const { return _name; }
    int GetIndex() const { return _index; }
    bool IsOutline() const { return _outline; }
    // Character box in font units.
    int16_t GetYMin() const { return _yMin; }
    int16_t GetYMax() const { return _yMax; }
    int16_t GetXMin() const { return _xMin; }
    int16_t GetXMax() const { return _xMax; }
    int GetHeightSpan() const { return _yMax - _yMin; }
    int GetWidthSpan() const { return _xMax - _xMin; }

    KyrFont(int index, const char* name, bool outline, int16_t yMin, int16_t yMax, int16_t xMin, int16_t xMax);

private:
    int _index;
    KyrUnicodeString _name;
    bool _outline;
    int16_t _yMin, _yMax, _xMin, _xMax;
};

// What the table knows of its outline fonts beyond the general information.
class KyrOutlineFont {
public:
    // The two font bytes (weight class, then slant class) and the font's rendering integer (0 filled, 1 hollow)
    // of the outline font at that index. E_FAIL, outputs untouched, for a stroke font or outside the table.
    static HRESULT sGetFontOtherGeneralInformation(int index, unsigned char& weight, unsigned char& slant,
                                                   int& rendering);
};
