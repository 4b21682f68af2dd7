// Static services of the dimension feature on its links and curves: the association of a dimension with its
// geometry connection, and the curve of a curvilinear dimension line (its legacy curve record, the 2D curve of a
// measured element, the translation of such a curve into the legacy record of a description).
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrAnnConfiguration;
class KyrAnnDescription;
class KyrGeoFactory;
class KyrIAnnGeometryConnection;
class KyrPCurve;

class KyrDrwDimLocalServices {
public:
    // Stores the connection in the dimension's constraint link, makes the dimension depend on it for drafting
    // updates and, for a connection that is a dimensional data set, gives its fatherless applicative connectors a
    // father: the set for those of the dimension's container, the dimension for the others. S_OK; E_UNEXPECTED
    // after a failed internal check; E_FAIL when a connector did not end under the dimension.
    static HRESULT AssociateDimToGeometryConnection(KyrBaseUnknown* dimension, KyrIAnnGeometryConnection* connection);

    // Copies the curve record of the dimension's legacy element into the description. S_OK; E_INVALIDARG for a
    // null dimension or one without legacy element; E_FAIL when the element has no entity, no record, or a
    // record too large to be held.
    static HRESULT CloneDimCurveToDescription(KyrIDrwDimDimension_var dimension, KyrAnnDescription& description);
    // Makes in the factory the 2D curve of a measured element (a draw item's curve, a connector's or a geometry
    // connection's 2D geometry in the context, moved across the breaks of a broken view), relimited between the
    // two limiting points when given (mode 2 when the curve, or with the true-3D flag its 3D geometry, is
    // shorter than twice the value). S_OK, S_FALSE (a relimitation that failed), E_FAIL (no curve: curve null),
    // E_INVALIDARG for a null factory or item.
    static HRESULT GetPCurveFromItem(KyrGeoFactory* factory, const KyrBaseUnknown_var& item, KyrPCurve*& curve,
                                     const KyrMathPoint2D* limits, unsigned char true3D, double value,
                                     const KyrAnnConfiguration& configuration, KyrBaseUnknown_var context);
    // Translates the curve into a legacy curve and stores that record in the description. S_OK when stored;
    // S_FALSE for a straight line (description unchanged); E_INVALIDARG for a null dimension or curve; E_FAIL
    // otherwise. The translated legacy element is erased again.
    static HRESULT ZeotoLgcDimCurveTranslator(KyrIDrwDimDimension_var dimension, KyrPCurve* curve,
                                              KyrAnnDescription& description);
};
