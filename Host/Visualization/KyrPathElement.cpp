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
