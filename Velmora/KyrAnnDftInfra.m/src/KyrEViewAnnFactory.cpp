/*
 * Creates annotations in a view: dimensions, datums, arrows, roughness, welding, callouts, breaks
 * and view texts. The simple creators make a short-lived factory over the view and pass their
 * arguments on. Dimensions go to the legacy services of the view, to the annotation modeler, or to
 * both, as CreateDimensionFromSelections decides from the type, the activation settings and the 3D
 * marks. The array form checks its input and then joins that path, while the forms starting from a
 * representation or a definition go straight to the legacy services.
 */
#include "KyrEViewAnnFactory.h"

#include <string>

#include "KyrAnnCalloutFactoryAdapter.h"
#include "KyrViewCalloutCreation.h"
#include "KyrAnnDimFactory.h"
#include "KyrAnnViewTextFactory.h"
#include "KyrDftCoordDimensionFactory.h"
#include "KyrDftDatumFeatureFactory.h"
#include "KyrDftDatumTargetFactory.h"
#include "KyrDftGDTFactory.h"
#include "KyrDftRoughFactory.h"
#include "KyrDftWeldingFactoryImpl.h"
#include "KyrDrwArrowFactory.h"
#include "KyrDrwAnnBrokenFactory.h"
#include "KyrDrwDimSystemFactory.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimension.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrInternalCheck.h"
#include "KyrNewDimActivation.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEViewAnnFactory");

KyrImplementExtension(KyrEViewAnnFactory, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

namespace {
// The annotation road knows no cylinder or sphere variants of the radius and diameter: 7, 8 are radii (5),
// 11, 12 diameters (9).
KyrDrwDimType Folded(KyrDrwDimType type) {
    // Type 8 gives 5 and type 12 gives 9; type 15 and the rest pass through unchanged.
    switch (int(type)) {
        case 7:
        case 8:
            return KyrDrwDimType(5);
        case 11:
        case 12:
            return KyrDrwDimType(9);
        default:
            return type;
    }
}

// A dimension of the annotation modeler's factory over the view, as its annotation dimension.
KyrIAnnDimension_var AnnDimension(KyrBaseUnknown* view, int type, const KyrListPtrKyrAnnSelection& selections,
                                  double* position, int measuringMode, int representationMode, int f1, int f2) {
    // Neither the caller's direction nor its last flag reaches this factory; they count on the
    // legacy path alone.
    KyrAnnDimFactory factory(view);
    KyrBaseUnknown_var made =
        factory.CreateAnnDimension(type, selections, position, measuringMode, representationMode, nullptr, f1, f2);
    return KyrIAnnDimension_var(made.get());
}
}  // namespace

KyrIDrwDimDimension_var KyrEViewAnnFactory::CreateDimensionFromRepresentation(
    KyrDrwDimType type, KyrBaseUnknown_var e1, KyrBaseUnknown_var e2, KyrBaseUnknown_var e3, KyrBaseUnknown_var e4,
    int i1, double* position, int i2, KyrMathTransformation* transformation, KyrISpecObject* feature) {
    // The legacy services are asked of the view itself; a view without them gives null and makes
    // nothing.
    KyrIDrwViewLegacyServices_var legacy(this);
    if (!legacy) return nullptr;
    return legacy->CreateDimension(type, KyrIDimRepresentation_var(e1.get()), e2, e3, e4, i1, position, i2,
                                   transformation, feature);
}

KyrIDrwDimDimension_var KyrEViewAnnFactory::CreateDimensionFromRepresentationAndElement(
    KyrDrwDimType type, KyrBaseUnknown_var e1, KyrBaseUnknown_var e2, int i1, double* position, int i2,
    KyrMathTransformation* transformation) {
    KyrIDrwViewLegacyServices_var legacy(this);
    if (!legacy) return nullptr;
    // With one element besides the representation, the third and fourth elements and the feature
    // go in as null.
    return legacy->CreateDimension(type, KyrIDimRepresentation_var(e1.get()), e2, nullptr, nullptr, i1, position, i2,
                                   transformation, nullptr);
}

HRESULT KyrEViewAnnFactory::CreateDimensionFromDefinition(KyrDimensionDefinition* definition,
                                                          KyrIDrwDimDimension** dimension) {
    KyrIDrwViewLegacyServices_var legacy(this);
    // Here the refusal is a status, and *dimension is not written.
    if (!legacy) return E_FAIL;
    return legacy->CreateDimension(definition, dimension);
}

KyrIDrwDimDimension_var KyrEViewAnnFactory::CreateDimensionFromSelectionArray(
    KyrDrwDimType type, KyrAnnSelection** selections, int count, double* position, KyrDrwDimMeasuringMode measuringMode,
    KyrDrwDimRepresentationMode representationMode, KyrDrwDimDirection* direction, int f1, int f2, bool f3) {
    // A count outside 1 to 3 and a null array are reported, then refused as every bad array is.
    if (KyrCheckBool(count >= 1 && count <= 3, "") && KyrCheckPointer(selections, "")) {
        // The list only points at the caller's selections; it frees none of them.
        KyrListPtrKyrAnnSelection list;
        // The loop stops at the first null or foreign entry, which leaves the list short. With
        // count 3 and a null second entry the list has 1, so the whole array is refused, not cut
        // down.
        for (int i = 0; i < count; ++i) {
            KyrAnnSelection* selection = selections[i];
            if (!selection || !selection->IsAKindOf("KyrAnnSelection")) break;
            list.Append(selection);
        }
        if (list.Size() == count) {
            KyrIAnnFactory* self = this;
            return self->CreateDimensionFromSelections(type, list, position, measuringMode, representationMode,
                                                       direction, f1, f2, f3);
        }
    }
    KyrCheckBool(false, "");
    return nullptr;
}

// Picks the road for a dimension. Type 15 always goes to the annotation modeler. Otherwise, with
// activation 0 and no 3D mark, the legacy services make it; with activation on, or a mark found,
// the annotation modeler does. For example, type 8 with activation 0 and f1 0 goes to the legacy
// services as 8, while activation 1 sends it to the modeler as 5.
KyrIDrwDimDimension_var KyrEViewAnnFactory::CreateDimensionFromSelections(
    KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections, double* position,
    KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode, KyrDrwDimDirection* direction,
    int f1, int f2, bool f3) {
    const int activation = KyrNewDimActivation::IsNewDimActivated();
    const int slope = KyrNewDimActivation::Slope();
    bool marked = false;
    // Marks are looked for only when f1 is 1; a mark then keeps the dimension off the legacy path
    // even with activation 0.
    if (f1 == 1)
        for (int i = 1; i <= selections.Size(); ++i)
            if (selections[i] && selections[i]->Has3DMark()) marked = true;

    // An active slope setting has a side effect: asking for type 5 with activation and slope both
    // nonzero makes a type 15 dimension first and then the type 5 one, which is the one returned.
    if (int(type) == 15 || (activation != 0 && slope != 0)) {
        // Type 15 is made with representation mode 1, whatever the caller asked for.
        KyrIAnnDimension_var made = AnnDimension(this, 15, selections, position, int(measuringMode), 1, f1, f2);
        if (int(type) == 15) return KyrIDrwDimDimension_var(made.get());
        // Any other type is made below; this one stays in the document.
    } else if (activation == 0 && !marked) {
        KyrIDrwViewLegacyServices_var legacy(this);
        if (!legacy) return nullptr;
        return legacy->CreateDrwDimension(type, selections, position, measuringMode, representationMode, direction, f1,
                                          f2, f3);
    }

    KyrIAnnDimension_var made = AnnDimension(this, int(Folded(type)), selections, position, int(measuringMode),
                                             int(representationMode), f1, f2);
    // With activation 3, type 8 is made twice: as 5 by the modeler and as 8 by the legacy
    // services. A view without those services skips the second one and still returns the first.
    if (activation == 3) {
        // The older road too, with the type as asked; its dimension is not handed back.
        if (KyrIDrwViewLegacyServices_var legacy(this); legacy)
            legacy->CreateDrwDimension(type, selections, position, measuringMode, representationMode, direction, f1, f2,
                                       f3);
    }
    return KyrIDrwDimDimension_var(made.get());
}

HRESULT KyrEViewAnnFactory::CreateCoordDimension(double* p1, KyrBaseUnknown* component, double* p2, unsigned char flag,
                                                 KyrIDftCoordDimension** made) {
    KyrDftCoordDimensionFactory factory(this);
    // The factory wants the component ahead of the two points, unlike this method.
    return factory.CreateDftCoordDimension(component, p1, p2, flag, made);
}

HRESULT KyrEViewAnnFactory::CreateDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) {
    KyrDftDatumFeatureFactory factory(this);
    return factory.CreateDftDatumFeature(p1, p2, made);
}

KyrIDrwDatumFeature_var KyrEViewAnnFactory::CreateDatumFeatureWithLabel(double x1, double y1, double x2, double y2,
                                                                        const KyrUnicodeString& label) {
    // The factory takes points as pointers to doubles, so the coordinates are packed here.
    double p1[2] = {x1, y1}, p2[2] = {x2, y2};
    KyrIDftDatumFeature* made = nullptr;
    {
        // The inner block ends the factory's life before the new object is worked on.
        KyrDftDatumFeatureFactory factory(GetImpl(0));
        // A success without an object counts as a failure, as made is used below without another
        // test.
        if (FAILED(factory.CreateDftDatumFeature(p1, p2, &made)) || !made) return nullptr;
    }
    // KyrAdopt takes over the reference the factory returned, so it is released when this method
    // ends; the returned handle holds one of its own.
    KyrIDftDatumFeature_var datum = KyrAdopt(made);
    // The label goes through a wide copy of its own, freed after the call.
    const std::wstring wide = label.ConvertToWChar();
    datum->SetText(KyrUnicodeString(wide.c_str()));
    return KyrIDrwDatumFeature_var(datum.get());
}

HRESULT KyrEViewAnnFactory::CreateDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) {
    KyrDftDatumTargetFactory factory(this);
    return factory.CreateDftDatumTarget(p1, p2, made);
}

KyrIDrwDatumTarget_var KyrEViewAnnFactory::CreateDatumTargetWithTexts(double x1, double y1, double x2, double y2,
                                                                      const KyrUnicodeString& first,
                                                                      const KyrUnicodeString& second, int value) {
    double p1[2] = {x1, y1}, p2[2] = {x2, y2};
    KyrIDftDatumTarget* made = nullptr;
    {
        KyrDftDatumTargetFactory factory(this);
        if (FAILED(factory.CreateDftDatumTarget(p1, p2, &made)) || !made) return nullptr;
    }
    KyrIDftDatumTarget_var target = KyrAdopt(made);
    // The wide copies must outlive the two calls below, which get pointers into them.
    const std::wstring up = first.ConvertToWChar(), low = second.ConvertToWChar();
    target->SetUpText(up.c_str());
    target->SetLowText(low.c_str());
    target->SetDiameter(value);
    return KyrIDrwDatumTarget_var(target.get());
}

// The arrow factory takes the points the other way round, a second integer always 0, and the components
// the other way round.
HRESULT KyrEViewAnnFactory::CreateArrow(int kind, double* p1, double* p2, KyrIDftArrow** made, KyrBaseUnknown* c1,
                                        KyrBaseUnknown* c2) {
    KyrDrwArrowFactory factory(this);
    // A call with p1 = (0, 0) and p2 = (10, 0) reaches the factory as (10, 0), then (0, 0).
    return factory.CreateDftArrow(p2, p1, made, kind, 0, c2, c1);
}

HRESULT KyrEViewAnnFactory::CreateRoughness(double* point, KyrIDftRough** made) {
    KyrDftRoughFactory factory(this);
    return factory.CreateDftRoughness(point, made);
}

HRESULT KyrEViewAnnFactory::CreateDimensionSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition,
                                                  KyrIDrwDimSystem** system) {
    // Cleared first, so the caller finds null after a refusal.
    if (system) *system = nullptr;
    KyrIDrwDimSystem_var made;
    {
        KyrDrwDimSystemFactory factory(this);
        made = factory.CreateDimSystem(first, definition);
    }
    if (!made || !system) return E_FAIL;
    void* answered = nullptr;
    // QueryInterface adds a reference for the caller to release; it keeps the system alive once
    // made lets go of its own.
    if (FAILED(made->QueryInterface(IID_KyrIDrwDimSystem, &answered)) || !answered) return E_FAIL;
    *system = static_cast<KyrIDrwDimSystem*>(answered);
    return S_OK;
}

HRESULT KyrEViewAnnFactory::CreateGDT(int value, double* p1, double* p2, KyrIDftLeader** leader, KyrIDftGDT** gdt) {
    KyrDftGDTFactory factory(this);
    return factory.CreateDftGDT(value, p1, p2, leader, gdt);
}

HRESULT KyrEViewAnnFactory::CreateWelding(double* point, KyrIDftWelding** made, KyrBaseUnknown* c1,
                                          KyrBaseUnknown* c2) {
    KyrDftWeldingFactoryImpl factory(this);
    // The component order is kept here, unlike in CreateArrow, which swaps its pair.
    return factory.CreateDrwWelding(point, made, c1, c2);
}

HRESULT KyrEViewAnnFactory::CreateSectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a,
                                                 const KyrMathPoint2D& b, KyrBaseUnknown_var& callout,
                                                 KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    // The four callout methods share KyrCreateViewCallout, which gets s1 and s2; the lambda just
    // names the creation call, and the template argument must be a factory that has it.
    return KyrCreateViewCallout<KyrAnnSectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        return factory.CreateSectionCallout(component, a, b, callout);
    });
}

HRESULT KyrEViewAnnFactory::CreateMPSectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout,
                                                   KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnMPSectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        // Unlike the plain section callout, this one takes no points, only the component.
        return factory.CreateMPSectionCallout(component, callout);
    });
}

HRESULT KyrEViewAnnFactory::CreateMPProjectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout,
                                                      KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnMPProjectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        return factory.CreateMPProjectionCallout(component, callout);
    });
}

HRESULT KyrEViewAnnFactory::CreateProjectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a,
                                                    const KyrMathPoint2D& b, KyrBaseUnknown_var& callout,
                                                    KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnProjectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        return factory.CreateProjectionCallout(component, a, b, callout);
    });
}

HRESULT KyrEViewAnnFactory::CreateAnnotationBreakOnLegacyElement(KyrvaEntity* entity, KyrIDrwAnnBroken_var& made) {
    KyrDrwAnnBrokenFactory factory(this);
    return factory.CreateBreakOnLgcEntity(entity, made);
}

HRESULT KyrEViewAnnFactory::CreateAnnotationBreakOnComponent(KyrBaseUnknown* component, KyrIDrwAnnBroken_var& made) {
    KyrDrwAnnBrokenFactory factory(this);
    return factory.CreateBreakOnComponent(component, made);
}

HRESULT KyrEViewAnnFactory::CreateViewText(AnnViewType kind, KyrBaseUnknown* c1, KyrBaseUnknown* c2,
                                           KyrBaseUnknown_var& made) {
    KyrAnnViewTextFactory factory(this);
    // The second argument is fixed to null here, so callers of this method cannot supply it.
    return factory.CreateViewText(int(kind), nullptr, c1, c2, made);
}
