// The host's dittos ("DrwDetail" placed in a view), attached per session: a ditto answers the view it is a
// component of (KyrIDrwEltInView), its six-number placement (KyrI2DDitto), its visualisation box
// (KyrIDibVisu2DBE) and its alias (KyrIAlias). What they answer is a record per ditto that tests set and read.
#pragma once
#include "KyrI2DDitto.h"
#include "KyrIAlias.h"
#include "KyrIDibVisu2DBE.h"
#include "KyrIDrwEltInView.h"

struct KyrDrwDittoContents {
    bool inView = true;  // false: the ditto answers no view
    bool placed = true;  // false: the ditto answers no KyrI2DDitto
    HRESULT placementStatus = S_OK;
    double placement[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    bool boxed = true;                        // false: no KyrIDibVisu2DBE
    int boxAnswer = 0, boxDimension = 2;      // what the box query answers and writes
    float box[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // a, b, c, d
    bool aliased = true;                      // false: no KyrIAlias
    KyrUnicodeString alias;
};

class KyrDrwDittoStandIn : public KyrIDrwEltInView, public KyrI2DDitto, public KyrIDibVisu2DBE, public KyrIAlias {
    KyrDeclareClass;

public:
    // Attaches the four interfaces to "DrwDetail".
    static HRESULT Attach();

    // The view the ditto is a component of (its father), unless the record says it is in none.
    KyrIView_var GetView() override;
    HRESULT GetPlacement(double* placement) override;
    int GetBox(int& dimension, float& a, float& b, float& c, float& d) override;
    KyrUnicodeString GetAlias() override;
    void SetAlias(const KyrUnicodeString& alias) override;
};

// The record of a ditto (made on first use).
KyrDrwDittoContents& KyrDrwDittoOf(KyrBaseUnknown* ditto);
