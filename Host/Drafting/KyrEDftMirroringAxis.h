// The host's mirroring axis of a generic drafting element: an upright axis through the element's position, and
// that position as the element's point. A test scripts the answer of an element (status and the three outputs).
#pragma once
#include "KyrIDftMirroringAxis.h"
#include "KyrMetaClass.h"

struct KyrMirroringAxisScript {
    HRESULT status = S_OK;
    double first[2] = {0.0, 0.0};
    double second[2] = {0.0, 1.0};
    double point[2] = {0.0, 0.0};
};

class KyrEDftMirroringAxis : public KyrIDftMirroringAxis {
    KyrDeclareClass;

public:
    // Fills the three outputs (each may be null); a scripted element answers its script.
    HRESULT GetMirroringAxis(double* first, double* second, double* point) override;
    // Stand-in: the answer of the feature from now on in the session.
    static void Script(KyrBaseUnknown* feature, const KyrMirroringAxisScript& answer);
};
