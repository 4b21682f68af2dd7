/*
 * Builds the display bag of a legacy dimension system element, with one child for each sub-element
 * that gets a representation. CreateRep allocates the bag and leaves the filling to Construct,
 * which looks up the presentation context of the identified feature, asks for the sub-element
 * count, fetches the numbers and adds what the annotation factory returns.
 */
#include "Kyr2DDimensionsSystemRep.h"

#include <new>
#include <vector>

#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrLgcDrawRoutines.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\Kyr2DDimensionsSystemRep");

KyrImplementClass(Kyr2DDimensionsSystemRep, Implementation, Kyr2DFinalBagRep, KyrNull);

namespace {
// The presentation context of the identificator's feature: its own in-context answer, else the first context found
// up its fathers; none for an object that is no feature.
KyrIAnn2DPresentationContext_var PresentationContextOf(KyrBaseUnknown* object) {
    KyrIAnn2DPresentationContext_var context;
    KyrISpecObject_var feature(object);
    if (!feature) return context;
    // A feature that answers in context settles the matter: its context is returned even when it
    // is null, and the fathers are not searched.
    if (KyrIAnnEltInContext_var inContext{feature.get()}) {
        inContext->GetPresentationContext(context);
        return context;
    }
    for (KyrISpecObject_var current = feature; current && !context;) {
        context = KyrIAnn2DPresentationContext_var(current.get());
        if (!context) current = KyrAdopt(current->GetFather());
    }
    return context;
}
}  // namespace

Kyr2DDimensionsSystemRep* Kyr2DDimensionsSystemRep::CreateRep(KyrModelIdentificator& identificator, int element,
                                                              Kyr2DAnnotationRep::VisuContext context, char character) {
    auto* rep = new (std::nothrow) Kyr2DDimensionsSystemRep();
    if (!rep) return nullptr;
    // Construct reports no status: when it stops early, the bag is returned empty rather than
    // null.
    rep->Construct(identificator, element, context, character);
    return rep;
}

Kyr2DDimensionsSystemRep::~Kyr2DDimensionsSystemRep() = default;

void Kyr2DDimensionsSystemRep::Construct(const KyrModelIdentificator& identificator, int element,
                                         Kyr2DAnnotationRep::VisuContext context, char character) {
    SetNewId(identificator);
    KyrBaseUnknown_var presentation = PresentationContextOf(identificator.GetObject()).get();

    int number = element, word = 0, code = 0, flag1 = 1, count = 0, flag2 = 1;
    v2sco1(&number, &word, &code, &flag1, &count, &flag2);
    // The count is the legacy element's: one that no system holds draws nothing rather than sizing the list.
    if (!KyrCheckBool(count >= 0 && count <= MaxSubElements, "")) return;
    if (count == 0) return;
    // v2sco2 receives only a raw pointer and the count, so the list must already hold that many
    // entries.
    std::vector<int> subElements(static_cast<size_t>(count), 0);
    v2sco2(&number, &count, subElements.data());
    int mode = 1;
    tcvcor3(&mode, &code);
    CodeVisu codeVisu;
    codeVisu.code = code;
    for (int k = 1; k <= count; ++k) {
        // The position k starts at 1 and the list at 0: with a count of 3, k runs from 1 to 3 and
        // reads entries 0 to 2.
        Kyr2DAnnotationRep* member = Kyr2DAnnotationRep::CreateRep(subElements[static_cast<size_t>(k - 1)], k, count,
                                                                   word, &codeVisu, context, character, presentation);
        if (!member) continue;
        AddChild(member);
        // The bag holds its own reference after AddChild, so the one from creation is given up.
        member->Release();
    }
}
