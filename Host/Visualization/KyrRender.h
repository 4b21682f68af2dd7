// A render: what a representation draws on. The stand-in draws nothing; it records each primitive it is asked to
// draw, with the attribute set and the identifier it came with. A test may have it refuse identifiers.
#pragma once
#include <set>
#include <vector>

#include "KyrGraphicAttributeSet.h"

class KyrGraphicPrimitive;

class KyrRender {
  public:
    // One drawn primitive (held while the record lives), its set, and its identifier when one was given.
    struct Drawn {
        KyrGraphicPrimitive* primitive;
        KyrGraphicAttributeSet set;
        bool identified;
        int identifier;
    };

    KyrRender() = default;
    KyrRender(const KyrRender&) = delete;
    KyrRender& operator=(const KyrRender&) = delete;
    virtual ~KyrRender();

    // Whether a primitive of that set and identifier is to be drawn: non-zero unless the identifier is refused.
    virtual int AcceptPrimitive(const KyrGraphicAttributeSet& set, int identifier);
    // Draws one primitive: recorded, with its identifier (DrawPrimitive) or without (the generic drawing).
    virtual void DrawPrimitive(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set, int identifier);
    virtual void DrawPrimitive(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set);

    const std::vector<Drawn>& GetDrawn() const { return _drawn; }
    void Refuse(int identifier) { _refused.insert(identifier); }
    void Clear();

  private:
    void Record(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set, bool identified, int identifier);
    std::vector<Drawn> _drawn;
    std::set<int> _refused;
};
