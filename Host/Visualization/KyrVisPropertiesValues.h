// A set of graphic property values (colour with its opacity, ...), applied to an element through KyrIVisProperties.
#pragma once

class KyrVisPropertiesValues {
public:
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

private:
    unsigned _color[4] = {0, 0, 0, 0};
    bool _colorSet = false;
};
