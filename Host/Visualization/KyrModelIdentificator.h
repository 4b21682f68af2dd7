// The identification of a model object for its representations: the object it names, held while the
// identificator lives.
#pragma once
#include "KyrSmartPtr.h"

class KyrModelIdentificator {
public:
    KyrModelIdentificator() = default;
    explicit KyrModelIdentificator(KyrBaseUnknown* object) : _object(object ? object->GetImpl() : nullptr) {}

    // The object named (its implementation), no reference added; null for an empty identificator.
    KyrBaseUnknown* GetObject() const { return _object.get(); }
    // Whether both name the same object.
    bool operator==(const KyrModelIdentificator& other) const { return _object.get() == other._object.get(); }

private:
    KyrBaseUnknown_var _object;
};
