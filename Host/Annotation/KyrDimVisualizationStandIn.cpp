/*
 * Answers a request to fill a dimension solution from held constraints and extra maths, and
 * remembers what it was asked for. The request is noted before refuses or the flags are looked at,
 * so a refused or empty filling is still counted.
 */
#include "KyrDimVisualizationStandIn.h"

#include "KyrDimRepresentationStandIn.h"
#include "KyrDimSolution.h"
#include "KyrIDimCst.h"

KyrDimVisualizationStandIn::KyrDimVisualizationStandIn() : KyrSpecObject("Dim3DSet", "Dim3DSet") {}

void* KyrDimVisualizationStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDimVisualization) return static_cast<KyrIDimVisualization*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

void KyrDimVisualizationStandIn::ReleaseContents() {
    constraints.clear();
    extraMaths.clear();
    contextExtensionSeen.reset();
    KyrSpecObject::ReleaseContents();
}

HRESULT KyrDimVisualizationStandIn::FillDimSolution(KyrDimSolution& solution) {
    ++fillings;
    flagsSeen = solution.GetFlags().GetFlags();
    contextExtensionSeen.reset();
    supportsSeen.clear();
    if (const KyrDimContext* context = solution.GetContext()) {
        if (const KyrDimContextExt* extension = context->GetCtxExtension()) {
            // Copy hands its result out through a raw pointer, which contextExtensionSeen then
            // owns.
            KyrDimContextExt* copy = nullptr;
            extension->Copy(copy);
            contextExtensionSeen.reset(copy);
        }
        for (int i = 0; i < context->GetNumberOfSupports(); ++i) supportsSeen.push_back(context->GetSupport(i));
    }
    if (refuses) return E_FAIL;
    if (!solution.GetFlags().Has(KyrDimSolution::M_DIMMATH)) return S_OK;
    auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
    for (const KyrBaseUnknown_var& held : constraints) {
        KyrIDimCst_var constraint(held.get());
        // A held object that is no constraint is skipped and takes no index: a constraint, another
        // object, a constraint and one extra math give indices 0, 1 and 2.
        if (!constraint) continue;
        KyrDimMath math = constraint->GetDimMath();
        if (solution.GetFlags().Has(KyrDimSolution::M_ELEMENTS)) {
            KyrBaseUnknown_var e1, e2, e3;
            constraint->GetDimCstElements(e1, e2, e3, nullptr);
            math.SetElements(held.get(), e1.get(), e2.get(), e3.get());
        }
        representation->maths.push_back(math);
    }
    for (const KyrDimMath& math : extraMaths) representation->maths.push_back(math);
    // The solution is filled from the finished list in list order, which keeps its indices equal
    // to those GetDimMath takes.
    for (const KyrDimMath& math : representation->maths)
        solution.AddDimMath(math, static_cast<KyrIDimRepresentation*>(representation.get()));
    return S_OK;
}
