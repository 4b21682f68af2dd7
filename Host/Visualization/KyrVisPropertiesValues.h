// Graphic property values (colour with its opacity, line type, width) as the visual-properties interfaces exchange
// them.
#pragma once

// The property types, by number (3 line type, 4 width, 12 ...).
typedef int KyrVisPropertyType;

class KyrVisPropertiesValues {
public:
    virtual ~KyrVisPropertiesValues() = default;
    int GetLineType() const { return _lineType; }
    int GetWidth() const { return _width; }
    // False when no width was set.
    bool GetWidth(int& width) const {
        width = _width;
        return _widthSet;
    }
    void SetWidth(int width, int) {
        _width = width;
        _widthSet = true;
    }
    // The colour packed as 0xRRGGBBAA.
    unsigned GetColor() const {
        return (_color[0] & 0xFF) << 24 | (_color[1] & 0xFF) << 16 | (_color[2] & 0xFF) << 8 | (_color[3] & 0xFF);
    }
    void SetColor(unsigned color) { SetColor(color >> 24 & 0xFF, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF); }
    void SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
        _color[0] = red;
        _color[1] = green;
        _color[2] = blue;
        _color[3] = alpha;
        _colorSet = true;
    }
    // False when no colour was set.
    bool GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const {
        red = _color[0];
        green = _color[1];
        blue = _color[2];
        alpha = _color[3];
        return _colorSet;
    }

protected:
    int _lineType = 0, _width = 0;
    unsigned _color[4] = {0, 0, 0, 0};
    bool _colorSet = false;
    bool _widthSet = false;
};

// The writable form the host's own classes use.
class KyrVisPropertiesPrivateValues : public KyrVisPropertiesValues {
public:
    KyrVisPropertiesPrivateValues() = default;
    explicit KyrVisPropertiesPrivateValues(const KyrVisPropertiesValues& values) : KyrVisPropertiesValues(values) {}
    void SetLineType(int lineType, int) { _lineType = lineType; }
};
