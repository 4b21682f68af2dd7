/*
 * Fills a tolerance description by storing each constructor argument unchanged, with no range
 * check. Numbered arguments go into arrays that count from 0, so sepTo2 is read back as sepTo[1].
 */
#include "DibStdToleranceDescription.h"

// Many neighbouring arguments share a type, so two swapped values compile without an error;
// callers must keep to this order.
DibStdToleranceDescription::DibStdToleranceDescription(const KyrUnicodeString& name_, int type_, int separ1, int separ2,
                                                       double symbolH_, int sepTo1, int sepTo2, int sepTo3,
                                                       int trailing_, int fractLine_, int ptOnValue_, int anchorPt_,
                                                       double intX_, double intY_, double extX_, double extY_,
                                                       int mergeSame_, int showNull_, double scale_, double dispFact_)
    : name(name_),
      type(type_),
      separ{separ1, separ2},
      symbolH(symbolH_),
      sepTo{sepTo1, sepTo2, sepTo3},
      trailing(trailing_),
      fractLine(fractLine_),
      ptOnValue(ptOnValue_),
      anchorPt(anchorPt_),
      intX(intX_),
      intY(intY_),
      extX(extX_),
      extY(extY_),
      mergeSame(mergeSame_),
      showNull(showNull_),
      scale(scale_),
      dispFact(dispFact_) {}
