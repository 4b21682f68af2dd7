/*
 * Answers the constraint interface by asking the extended object again on each call, so no value
 * or element is stored here. An object lacking the needed interface gives null, 0 or an empty
 * list.
 */
#include "KyrMfCstPRT.h"

#include "KyrICst.h"
#include "KyrIDimCst.h"

KyrImplementClass(KyrMfCstPRT, DataExtension, KyrBaseUnknown, KyrNull);

KyrIPnxParm_var KyrMfCstPRT::GetValue(int index) {
    KyrIDimCst_var dimensional(GetImpl());
    return index == 1 && dimensional ? dimensional->GetValueParameter() : nullptr;
}

KyrListValKyrBaseUnknown_var KyrMfCstPRT::GetValues() {
    KyrListValKyrBaseUnknown_var values;
    if (KyrIPnxParm_var parameter = GetValue(1)) values.Append(KyrBaseUnknown_var(parameter.get()));
    return values;
}

KyrRawColldouble KyrMfCstPRT::GetRealValues() {
    KyrRawColldouble values;
    if (KyrICst_var cst{GetImpl()}) values.Append(cst->GetCstValue(1));
    return values;
}

double KyrMfCstPRT::ReadDistance(int) {
    KyrICst_var cst(GetImpl());
    return cst ? cst->GetCstValue(1) : 0.0;
}

double KyrMfCstPRT::ReadAngle(int) {
    // No conversion is needed: GetCstValue(1) already answers in degrees for an angle constraint.
    return ReadDistance(1);
}

KyrListValKyrBaseUnknown_var KyrMfCstPRT::ListElements() {
    KyrListValKyrBaseUnknown_var elements;
    KyrICst_var cst(GetImpl());
    if (!cst) return elements;
    // Null elements are skipped, so positions can shift: with only elements 1 and 3 set, element 3
    // comes second.
    for (int index = 1; index <= 3; ++index)
        if (KyrBaseUnknown_var element = cst->GetCstElement(index)) elements.Append(element);
    return elements;
}
