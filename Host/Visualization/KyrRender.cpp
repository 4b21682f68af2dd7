/*
 * Records primitives instead of rendering them: both drawing forms end in Record, which takes a
 * reference for the entry, and Clear or the destructor gives it back.
 */
#include "KyrRender.h"

#include "KyrGraphicPrimitive.h"

KyrRender::~KyrRender() {
    Clear();
}

// The drawing calls do not consult this answer: a refused identifier passed to them is still
// recorded.
int KyrRender::AcceptPrimitive(const KyrGraphicAttributeSet&, int identifier) {
    return _refused.count(identifier) ? 0 : 1;
}

void KyrRender::DrawPrimitive(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set, int identifier) {
    Record(primitive, set, true, identifier);
}

void KyrRender::DrawPrimitive(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set) {
    Record(primitive, set, false, 0);
}

void KyrRender::Record(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set, bool identified,
                       int identifier) {
    if (!primitive) return;
    primitive->AddRef();
    _drawn.push_back({primitive, set, identified, identifier});
}

void KyrRender::Clear() {
    // Drawn holds a bare pointer, so emptying the vector alone would leak the references.
    for (Drawn& drawn : _drawn) drawn.primitive->Release();
    _drawn.clear();
}
