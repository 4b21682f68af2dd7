/*
 * Stores groups and primitives in two independent lists: nothing here checks that the group counts
 * add up to the number of primitives, so a reader walking group by group relies on the bounds
 * checks. Group reads outside the range quietly give 0 or null, while primitive reads outside it
 * are also counted.
 */
#include "KyrDrwComplexTextRep.h"

KyrImplementClass(KyrDrwComplexTextRep, Implementation, Kyr2DRep, KyrNull);

// No null test is needed because both AddPrimitive forms drop null pointers before they reach the
// list.
KyrDrwComplexTextRep::~KyrDrwComplexTextRep() {
    for (Primitive& entry : _primitives) entry.primitive->Release();
}

void KyrDrwComplexTextRep::SetGraphicAttributeSet(const KyrGraphicAttributeSet& set) {
    _set = set;
    _hasSet = true;
}

void KyrDrwComplexTextRep::GetGraphicAttributeSet(KyrGraphicAttributeSet& set) const {
    if (_hasSet) set = _set;
}

void KyrDrwComplexTextRep::AddGroup(unsigned short count, const Kyr3x3Matrix* matrix) {
    _groups.push_back(Group{count, matrix ? std::make_unique<Kyr3x3Matrix>(*matrix) : nullptr});
}

unsigned short KyrDrwComplexTextRep::GetGroupPrimitiveCount(int group) const {
    return group >= 0 && group < static_cast<int>(_groups.size()) ? _groups[group].count : 0;
}

const Kyr3x3Matrix* KyrDrwComplexTextRep::GetGroupMatrix(int group) const {
    return group >= 0 && group < static_cast<int>(_groups.size()) ? _groups[group].matrix.get() : nullptr;
}

void KyrDrwComplexTextRep::AddPrimitive(KyrGraphicPrimitive* primitive) {
    if (primitive) _primitives.push_back(Primitive{primitive, false, KyrGraphicAttributeSet()});
}

void KyrDrwComplexTextRep::AddPrimitive(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set) {
    if (primitive) _primitives.push_back(Primitive{primitive, true, set});
}

// A negative k is counted as a bad read too. The pointer comes back without an added reference, so
// it must not be released by the reader.
KyrGraphicPrimitive* KyrDrwComplexTextRep::GetPrimitive(int k) const {
    if (k < 0 || k >= static_cast<int>(_primitives.size())) {
        ++_readsPastEnd;
        return nullptr;
    }
    return _primitives[k].primitive;
}

void KyrDrwComplexTextRep::GetPrimitiveAttributeSet(int k, KyrGraphicAttributeSet& set) const {
    if (k < 0 || k >= static_cast<int>(_primitives.size())) {
        ++_readsPastEnd;
        return;
    }
    if (_primitives[k].hasSet) set = _primitives[k].set;
}
