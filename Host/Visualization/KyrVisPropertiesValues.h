// Graphic property values (colour, line type, width) as the visual-properties interfaces exchange them.
#pragma once

// The property types, by number (3 line type, 4 width, 12 ...).
typedef int KyrVisPropertyType;

class KyrVisPropertiesValues {
public:
    virtual ~KyrVisPropertiesValues() = default;
    int GetLineType() const { return _lineType; }
    int GetWidth() const { return _width; }
    unsigned GetColor() const { return _color; }
    void SetColor(unsigned color) { _color = color; }

protected:
    int _lineType = 0, _width = 0;
    unsigned _color = 0;
};

// The writable form the host's own classes use.
class KyrVisPropertiesPrivateValues : public KyrVisPropertiesValues {
public:
    KyrVisPropertiesPrivateValues() = default;
    explicit KyrVisPropertiesPrivateValues(const KyrVisPropertiesValues& values) : KyrVisPropertiesValues(values) {}
    void SetLineType(int lineType, int) { _lineType = lineType; }
    void SetWidth(int width, int) { _width = width; }
};
