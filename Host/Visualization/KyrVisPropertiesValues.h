// Graphic property values (colour with its opacity, line type, width, layer, show and pick) as the visual-properties
// interfaces exchange them.
#pragma once

// The property types, by number (0 colour, 3 line type, 4 width, 6 layer, 7 show, 8 pick, 12 all of them ...).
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

    // Layer, show and pick attributes; false when not set.
    bool GetLayer(int& layer) const {
        layer = _layer;
        return _layerSet;
    }
    void SetLayer(int layer) {
        _layer = layer;
        _layerSet = true;
    }
    bool GetShowAttr(int& show) const {
        show = _show;
        return _showSet;
    }
    void SetShowAttr(int show) {
        _show = show;
        _showSet = true;
    }
    bool GetPickAttr(int& pick) const {
        pick = _pick;
        return _pickSet;
    }
    void SetPickAttr(int pick) {
        _pick = pick;
        _pickSet = true;
    }
    // Takes a value back to unset.
    void ResetColor() {
        _color[0] = _color[1] = _color[2] = _color[3] = 0;
        _colorSet = false;
    }
    void ResetWidth() {
        _width = 0;
        _widthSet = false;
    }
    void ResetLayer() {
        _layer = 0;
        _layerSet = false;
    }
    void ResetPick() {
        _pick = 0;
        _pickSet = false;
    }

protected:
    int _lineType = 0, _width = 0;
    int _layer = 0, _show = 0, _pick = 0;
    bool _layerSet = false, _showSet = false, _pickSet = false;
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
