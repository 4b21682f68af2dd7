/*
 * Registers the hybrid constraint interface and the one derived from it, and computes the default
 * answers for a constraint of the constraint modeler from its type and elements.
 */
#include "KyrI2DHybConstraint.h"

#include "KyrICst.h"

const KyrIID IID_KyrI2DHybConstraint = {0x3b5e2a11, 0x7c41, 0x4d2e, {0x8a, 0x61, 0x5e, 0x0b, 0x2d, 0x14, 0x9c, 0x02}};
KyrImplementInterface(KyrI2DHybConstraint, IID_KyrI2DHybConstraint);

const KyrIID IID_KyrI2DHybConstraintExtends = {
    0x3b5e2a12, 0x7c41, 0x4d2e, {0x8a, 0x61, 0x5e, 0x0b, 0x2d, 0x14, 0x9c, 0x03}};
KyrImplementDerivedInterface(KyrI2DHybConstraintExtends, IID_KyrI2DHybConstraintExtends, KyrI2DHybConstraint);

int KyrHybridTypeOfCstType(int type) {
    return type == 7 ? 2 : type == 6 ? 10 : type == 13 ? 4 : 1;
}

// Appends without emptying the lists: a missing element leaves its list as it was passed, and the
// other elements keep their own lists.
void KyrHybridGeometriesOfCst(KyrICst& constraint, KyrListValKyrBaseUnknown_var& first,
                              KyrListValKyrBaseUnknown_var& second, KyrListValKyrBaseUnknown_var& third) {
    KyrListValKyrBaseUnknown_var* lists[3] = {&first, &second, &third};
    for (int index = 1; index <= 3; ++index)
        if (KyrBaseUnknown_var element = constraint.GetCstElement(index)) lists[index - 1]->Append(element);
}
