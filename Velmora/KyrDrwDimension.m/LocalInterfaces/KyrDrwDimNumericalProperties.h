// The numerical properties of a dimension (on "DrwDimension", and on "AnnDimension" for 3D annotation
// dimensions): property type 2 serves the dual value, 3 and 4 the second values of a chamfer (main and dual),
// any other type the main value. Each value rests on a format of its component, and accepts descriptions of the
// kind of unit it measures (1 length, 2 angle). The class also wraps an annotation reference into the dimension
// representation of a view for the build.
#pragma once
#include "KyrDrwNumericalPropertiesAdpater.h"
#include "KyrIDrwDimRepresentation.h"

class KyrDrwDimNumericalProperties : public KyrDrwNumericalPropertiesAdpater {
    KyrDeclareClass;

public:
    // E_INVALIDARG for a value the dimension has not (a dual value not shown, a second value but on a chamfer
    // with two measures); E_UNEXPECTED with a failed check when the dimension, its value, the component or the
    // format is missing.
    HRESULT GetDimFormat(NumPropType kind, KyrIDrwDimFormat** format) override;
    // S_OK when a description of that kind of unit fits the value, S_FALSE when it does not, E_INVALIDARG for a
    // value the dimension has not (outside chamfers any type but 1 and 2; a second value of a chamfer in
    // "Length"), E_UNEXPECTED with a failed check.
    int CheckDescriptionType(NumPropType kind, int unitKind) override;

    // The reference itself when it is a dimension representation (S_OK); S_FALSE and null when it is no
    // geometry connection either. A geometry connection first hands the plane of the positioned object to the
    // view, then is made the connection's representation in the view: E_FAIL and null while no such
    // representation can be made.
    static HRESULT GetDimRepresentationInView(const KyrBaseUnknown_var& view, const KyrBaseUnknown_var& reference,
                                              const KyrBaseUnknown_var& positioned,
                                              KyrIDrwDimRepresentation_var& representation);
};
