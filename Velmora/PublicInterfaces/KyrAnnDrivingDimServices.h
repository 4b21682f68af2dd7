// Whether a dimension can drive its geometry, for callers holding a dimension of either kind.
#pragma once

class KyrIDrwDimDimension;

class KyrAnnDrivingDimServices {
public:
    // 1 or 0: an annotation dimension answers its own driving query, a drafting dimension its driving services'
    // CanDrive; null and a dimension without either answer 0.
    static int CanDrive(KyrIDrwDimDimension* dimension);
};
