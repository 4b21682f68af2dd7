// A 3D dimension representation as a test sets it: the dimension maths of its dimensions by index (from 0).
#pragma once
#include <vector>

#include "KyrIDimRepresentation.h"

class KyrDimRepresentationStandIn : public KyrIDimRepresentation {
public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetDimMath(int index, KyrDimMath& math) override;

    std::vector<KyrDimMath> maths;
    int reads = 0;  // the maths asked for
};
