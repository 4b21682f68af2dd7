// Callout texts ("AnnCalloutText") are not exploded: each explode operation is refused.
#pragma once
#include "KyrIDftEquivMatrixForExplode.h"

class KyrEAnnCalloutTextExplode : public KyrIDftEquivMatrixForExplode {
    KyrDeclareClass;

public:
    HRESULT BeforeEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override;
};
