// The graphic attribute set of a primitive: two 32-bit words and a visual priority.
// Word 1 holds flags: the thickness number in bits 12 to 17, the line-type number in bits 18 to 23, the colour
// mode byte in bits 24 to 31, the thin mark in bit 1 and the two one-bit marks in bits 2 and 3 (the second of
// them, bit 3, is the do-not-draw mark). Word 2 is the colour: red in the most significant byte, then green,
// blue and alpha.
#pragma once
#include <cstdint>

class KyrGraphicAttributeSet {
  public:
    static constexpr uint32_t DefaultFlags = 0xFD040400u;
    static constexpr uint32_t DefaultColor = 0x000000FFu;

    KyrGraphicAttributeSet() = default;
    KyrGraphicAttributeSet(uint32_t flags, uint32_t color) : _flags(flags), _color(color) {}

    uint32_t GetFlags() const { return _flags; }
    void SetFlags(uint32_t flags) { _flags = flags; }
    uint32_t GetColor() const { return _color; }
    void SetColor(uint32_t rgba) { _color = rgba; }
    // Components 0 to 255 each (only the low byte of each is kept).
    void SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha);
    void GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const;

    unsigned GetThickness() const { return (_flags >> 12) & 0x3Fu; }
    void SetThickness(unsigned number) { _flags = (_flags & ~(0x3Fu << 12)) | ((number & 0x3Fu) << 12); }
    unsigned GetLineType() const { return (_flags >> 18) & 0x3Fu; }
    void SetLineType(unsigned number) { _flags = (_flags & ~(0x3Fu << 18)) | ((number & 0x3Fu) << 18); }
    unsigned GetColorMode() const { return _flags >> 24; }
    void SetColorMode(unsigned mode) { _flags = (_flags & 0x00FFFFFFu) | ((mode & 0xFFu) << 24); }

    bool IsThin() const { return (_flags & ThinBit) != 0; }
    void SetThin(bool on) { SetBit(ThinBit, on); }
    bool GetFirstMark() const { return (_flags & FirstMarkBit) != 0; }
    void SetFirstMark(bool on) { SetBit(FirstMarkBit, on); }
    bool IsDoNotDraw() const { return (_flags & DoNotDrawBit) != 0; }
    void SetDoNotDraw(bool on) { SetBit(DoNotDrawBit, on); }

    // The visual priority (0 unless set; the drafting model sets it by visual-object type).
    int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    bool operator==(const KyrGraphicAttributeSet& o) const {
        return _flags == o._flags && _color == o._color && _priority == o._priority;
    }

    static constexpr uint32_t ThinBit = 1u << 1;
    static constexpr uint32_t FirstMarkBit = 1u << 2;
    static constexpr uint32_t DoNotDrawBit = 1u << 3;

  private:
    void SetBit(uint32_t bit, bool on) { _flags = on ? (_flags | bit) : (_flags & ~bit); }
    uint32_t _flags = DefaultFlags;
    uint32_t _color = DefaultColor;
    int _priority = 0;
};

// Packs red, green and blue (each 0 to 255) into a colour word with alpha 255: 1. A component outside 0..255
// answers 0 and leaves the word untouched.
int EncodeRGB(int red, int green, int blue, uint32_t& color);
