/*
 * Keeps a selection path as two parallel arrays, objects and modes, which grow together so that
 * one position serves both. Positions count from 1: position 1 reads index 0, and one outside the
 * range answers null or 0.
 */
#include "KyrPathElement.h"

KyrImplementClass(KyrPathElement, Implementation, KyrBaseUnknown, KyrNull);

int KyrPathElement::AddChildElement(KyrBaseUnknown* object, int mode) {
    if (object) {
        _objects.emplace_back(object);
        _modes.push_back(mode);
    }
    return GetSize();
}

KyrBaseUnknown* KyrPathElement::GetElement(int position) const {
    return position >= 1 && position <= GetSize() ? _objects[position - 1].get() : nullptr;
}

int KyrPathElement::GetMode(int position) const {
    return position >= 1 && position <= GetSize() ? _modes[position - 1] : 0;
}

KyrPathElement* KyrPathElement::CreateNestedElement() {
    if (!_nesting) return nullptr;
    _nested.push_back(KyrAdopt(new KyrPathElement));
    // The pointer stays owned by _nested, so it lasts no longer than this element.
    return _nested.back().get();
}

KyrPathElement* KyrPathElement::GetNested(int position) const {
    return position >= 1 && position <= GetNestedCount() ? _nested[position - 1].get() : nullptr;
}
