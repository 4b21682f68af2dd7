/*
 * Gives views and details one entry point for creating annotations and hands the work to the
 * factory interfaces the same object answers. Each method asks for its interface anew through
 * FactoryOf, so no factory is kept between calls. When the interface is missing, methods returning
 * an HRESULT give E_UNEXPECTED and those returning an object give null. Most methods pass their
 * arguments on unchanged; the dimension methods also build definitions or selections and translate
 * the older mode, and the view text method checks its kind.
 */
#include "KyrDrwAnnotationFactory.h"

#include <memory>
#include <vector>

#include "KyrDimensionDefinition.h"
#include "KyrDrwDimFactory.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnBaseFactory.h"
#include "KyrIAnnFactory.h"
#include "KyrIDrwDressUpFactory.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

// Supplies the source name that the report of an invalid view kind passes along with its line
// number.
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationFactory");

// The extension is attached to these three types, so GetImpl in the methods below is the view or
// detail itself, and the factories are asked of that object.
KyrImplementExtension(KyrDrwAnnotationFactory, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

namespace {
// The factory interface the view answers, asked of the view itself; a view without it is reported.
template <class I>
KyrSmartPtr<I> FactoryOf(KyrBaseUnknown* view) {
    // Building the smart pointer queries the interface and leaves it null when the view does not
    // answer. The check that follows only reports this, so each caller still has to test the
    // result before using it.
    KyrSmartPtr<I> factory(view);
    KyrCheckPointer(factory.get(), KYR_CHECK_NULL_HANDLER);
    return factory;
}
}  // namespace

KyrBaseUnknown_var KyrDrwAnnotationFactory::CreateAreaFill(KyrBaseUnknown_var component) {
    auto factory = FactoryOf<KyrIDrwDressUpFactory>(GetImpl());
    return factory ? factory->CreateAreaFill(component, nullptr) : nullptr;
}

// Works in two steps: KyrDrwDimFactory fills a definition from the elements and points, then the
// view's factory creates the dimension from it. Any failure of the first step is returned as
// E_FAIL, whatever its own code, and the dimension pointer is then not written here.
HRESULT KyrDrwAnnotationFactory::CreateDimensionFromElementList(KyrIUnknownList* elements,
                                                                KyrMathPoint2D* const* points, KyrDrwDimType type,
                                                                KyrDimDefinition* older,
                                                                KyrIDrwDimDimension** dimension,
                                                                KyrBaseUnknown* component, int value) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    // The definition lives on the stack and is handed over by address, so it is valid only until
    // this method returns.
    KyrDimensionDefinition definition{int(type)};
    if (FAILED(
            KyrDrwDimFactory::GetKyrDimensionDefinition(elements, points, type, older, component, value, definition)))
        return E_FAIL;
    // Done after the definition has been filled, so the older definition's value orientation and
    // angle replace whatever the filling step set. Moved before that step, they could be
    // overwritten.
    if (older) definition.SetValueOrientation(older->valueOrientation, older->valueOrientationAngle);
    return factory->CreateDimensionFromDefinition(&definition, dimension);
}

// Takes up to three elements, each with an optional point, turns those present into selections and
// has the factory build the dimension from the list. Null is returned when the factory or the view
// interface is missing, or when no element is given.
KyrIDrwDimDimension_var KyrDrwAnnotationFactory::CreateDimensionFromElements(KyrDrwDimType type, double* position,
                                                                             KyrBaseUnknown* e1, double* p1,
                                                                             KyrBaseUnknown* e2, double* p2,
                                                                             KyrBaseUnknown* e3, double* p3,
                                                                             int olderMode) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return nullptr;
    // Ties an element to its own point, so that dropping a null element cannot shift the points of
    // the others.
    struct Kept {
        KyrBaseUnknown* element;
        double* point;
    };
    std::vector<Kept> kept;
    // Null elements are skipped and the order of the rest is kept: with e1 and e3 given and e2
    // null, the list holds e1 with p1 and e3 with p3. A point given without its element is
    // ignored.
    for (const Kept& given : {Kept{e1, p1}, Kept{e2, p2}, Kept{e3, p3}})
        if (given.element) kept.push_back(given);
    if (kept.empty()) return nullptr;
    // The view interface is not used further; it is a condition for going on. The presentation
    // context, in contrast, is passed on without a test, even if null.
    KyrIView_var view(GetImpl());
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIAnn2DPresentationContext_var context(GetImpl());
    // Owns the selections, while the list below holds plain pointers to them. They must therefore
    // outlive the factory call. Each is allocated on its own, so growth of this vector moves only
    // the owners and the addresses in the list stay valid.
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection list;
    for (const Kept& element : kept) {
        std::unique_ptr<KyrMathPoint2D> at;
        // A given point must hold at least two doubles, x then y. Without one, the selection
        // receives a null point.
        if (element.point) at = std::make_unique<KyrMathPoint2D>(element.point[0], element.point[1]);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), element.element, at.get(), 2));
        list.Append(owned.back().get());
    }
    // No direction is given, and the flags are fixed at 1 and 0. The older mode is used twice:
    // translated by MeasuringModeOf for the measuring mode, and cast directly for the
    // representation mode.
    KyrIDrwDimDimension_var made =
        factory->CreateDimensionFromSelections(type, list, position, KyrDrwDimMeasuringMode(MeasuringModeOf(olderMode)),
                                               KyrDrwDimRepresentationMode(olderMode), nullptr, 1, 0, false);
    // The selections go from the last to the first.
    while (!owned.empty()) owned.pop_back();
    return made;
}

// Needs no selections or mode translation, since the factory offers a method with the same
// arguments.
KyrIDrwDimDimension_var KyrDrwAnnotationFactory::CreateDimensionFromRepresentationAndElement(
    KyrDrwDimType type, KyrBaseUnknown_var e1, KyrBaseUnknown_var e2, int i1, double* position, int i2,
    KyrMathTransformation* transformation) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return nullptr;
    return factory->CreateDimensionFromRepresentationAndElement(type, e1, e2, i1, position, i2, transformation);
}

// Common path of the four flag variants below, which differ only in f1 and f2. The selections
// remain the caller's: they are neither tested nor released here, and count must match the array.
// The older mode is split into measuring and representation modes as in
// CreateDimensionFromElements, so a change to that translation belongs in both places.
KyrIDrwDimDimension_var KyrDrwAnnotationFactory::FromArray(KyrAnnSelection** selections, int count, KyrDrwDimType type,
                                                           double* position, int olderMode,
                                                           KyrDrwDimDirection* direction, int f1, int f2) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return nullptr;
    return factory->CreateDimensionFromSelectionArray(type, selections, count, position,
                                                      KyrDrwDimMeasuringMode(MeasuringModeOf(olderMode)),
                                                      KyrDrwDimRepresentationMode(olderMode), direction, f1, f2, false);
}

// Flags 1 and 0, the same values CreateDimensionFromElements uses.
KyrIDrwDimDimension_var KyrDrwAnnotationFactory::CreateDimensionWithFirstFlag(KyrAnnSelection** selections, int count,
                                                                              KyrDrwDimType type, double* position,
                                                                              int olderMode,
                                                                              KyrDrwDimDirection* direction) {
    return FromArray(selections, count, type, position, olderMode, direction, 1, 0);
}

KyrIDrwDimDimension_var KyrDrwAnnotationFactory::CreateDimensionWithoutFlags(KyrAnnSelection** selections, int count,
                                                                             KyrDrwDimType type, double* position,
                                                                             int olderMode,
                                                                             KyrDrwDimDirection* direction) {
    return FromArray(selections, count, type, position, olderMode, direction, 0, 0);
}

// Flags 1 and 1; all other arguments are passed as in the other variants.
KyrIDrwDimDimension_var KyrDrwAnnotationFactory::CreateDimensionWithBothFlags(KyrAnnSelection** selections, int count,
                                                                              KyrDrwDimType type, double* position,
                                                                              int olderMode,
                                                                              KyrDrwDimDirection* direction) {
    return FromArray(selections, count, type, position, olderMode, direction, 1, 1);
}

// Flags 0 and 1, the reverse of CreateDimensionWithFirstFlag.
KyrIDrwDimDimension_var KyrDrwAnnotationFactory::CreateDimensionWithSecondFlag(KyrAnnSelection** selections, int count,
                                                                               KyrDrwDimType type, double* position,
                                                                               int olderMode,
                                                                               KyrDrwDimDirection* direction) {
    return FromArray(selections, count, type, position, olderMode, direction, 0, 1);
}

// When the factory is missing, made is not written, so a caller has to look at the status before
// the pointer. The same holds for the other methods below that return an HRESULT and fill an
// output.
HRESULT KyrDrwAnnotationFactory::CreateCoordDimension(double* p1, KyrBaseUnknown* component, double* p2,
                                                      unsigned char flag, KyrIDftCoordDimension** made) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateCoordDimension(p1, component, p2, flag, made);
}

// The three text methods go through KyrIAnnBaseFactory, not the KyrIAnnFactory used for
// dimensions; a view answering only one of the two can create only part of the annotations.
KyrIDrwText_var KyrDrwAnnotationFactory::CreateTextWithKind(int kind, KyrBaseUnknown* component, double x, double y,
                                                            KyrUnicodeString text) {
    auto factory = FactoryOf<KyrIAnnBaseFactory>(GetImpl());
    return factory ? factory->CreateTextWithKind(kind, component, x, y, text) : nullptr;
}

KyrIDrwText_var KyrDrwAnnotationFactory::CreateTextAtPoint(double x, double y, KyrUnicodeString text) {
    auto factory = FactoryOf<KyrIAnnBaseFactory>(GetImpl());
    return factory ? factory->CreateTextAtPoint(x, y, text) : nullptr;
}

KyrIDrwText_var KyrDrwAnnotationFactory::CreateDefaultText() {
    auto factory = FactoryOf<KyrIAnnBaseFactory>(GetImpl());
    return factory ? factory->CreateDefaultText() : nullptr;
}

// Axis lines, center lines and area fills share the dress-up factory, and a missing one gives
// null.
KyrBaseUnknown_var KyrDrwAnnotationFactory::CreateAxisLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) {
    auto factory = FactoryOf<KyrIDrwDressUpFactory>(GetImpl());
    return factory ? factory->CreateAxisLine(e1, e2) : nullptr;
}

KyrBaseUnknown_var KyrDrwAnnotationFactory::CreateCenterLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) {
    auto factory = FactoryOf<KyrIDrwDressUpFactory>(GetImpl());
    return factory ? factory->CreateCenterLine(e1, e2) : nullptr;
}

HRESULT KyrDrwAnnotationFactory::CreateDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateDatumFeature(p1, p2, made);
}

// Unlike CreateDatumFeature, this form takes its coordinates by value and returns the object, so
// failure shows only as null, with no status to explain it.
KyrIDrwDatumFeature_var KyrDrwAnnotationFactory::CreateDatumFeatureWithLabel(double x1, double y1, double x2, double y2,
                                                                             const KyrUnicodeString& label) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    return factory ? factory->CreateDatumFeatureWithLabel(x1, y1, x2, y2, label) : nullptr;
}

HRESULT KyrDrwAnnotationFactory::CreateDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateDatumTarget(p1, p2, made);
}

// Neither the two texts nor the value are examined here; what they may contain is decided by the
// factory.
KyrIDrwDatumTarget_var KyrDrwAnnotationFactory::CreateDatumTargetWithTexts(double x1, double y1, double x2, double y2,
                                                                           const KyrUnicodeString& first,
                                                                           const KyrUnicodeString& second, int value) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    return factory ? factory->CreateDatumTargetWithTexts(x1, y1, x2, y2, first, second, value) : nullptr;
}

HRESULT KyrDrwAnnotationFactory::CreateArrow(int kind, double* p1, double* p2, KyrIDftArrow** made, KyrBaseUnknown* c1,
                                             KyrBaseUnknown* c2) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateArrow(kind, p1, p2, made, c1, c2);
}

// The base item methods forward untyped pointers, so the compiler cannot catch arguments in the
// wrong order: it has to match the factory's method exactly.
HRESULT KyrDrwAnnotationFactory::CreateBaseItemC(void* a, void* b, void* c, int i, int j, void* d, void* e) {
    auto factory = FactoryOf<KyrIAnnBaseFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateBaseItemC(a, b, c, i, j, d, e);
}

HRESULT KyrDrwAnnotationFactory::CreateBaseItemB(void* a, void* b, void* c, void* d) {
    auto factory = FactoryOf<KyrIAnnBaseFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateBaseItemB(a, b, c, d);
}

// Fills two outputs, the leader and the GDT, and neither is touched when the factory is missing.
HRESULT KyrDrwAnnotationFactory::CreateGDT(int value, double* p1, double* p2, KyrIDftLeader** leader,
                                           KyrIDftGDT** gdt) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateGDT(value, p1, p2, leader, gdt);
}

HRESULT KyrDrwAnnotationFactory::CreateRoughness(double* point, KyrIDftRough** made) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateRoughness(point, made);
}

HRESULT KyrDrwAnnotationFactory::CreateBaseItemA(void* a, void* b) {
    auto factory = FactoryOf<KyrIAnnBaseFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateBaseItemA(a, b);
}

HRESULT KyrDrwAnnotationFactory::CreateDimensionSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition,
                                                       KyrIDrwDimSystem** system) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    return factory->CreateDimensionSystem(first, definition, system);
}

// The only forwarding method here that checks a value itself, because the plain number is about to
// be cast to an enumeration. The factory is asked first, so a view without one gives E_UNEXPECTED
// even for a bad kind.
HRESULT KyrDrwAnnotationFactory::CreateViewText(int kind, KyrBaseUnknown* c1, KyrBaseUnknown* c2,
                                                KyrBaseUnknown_var& made) {
    auto factory = FactoryOf<KyrIAnnFactory>(GetImpl());
    if (!factory) return E_UNEXPECTED;
    // Kinds 0 to 7 pass; -1 or 8 is reported and refused with E_INVALIDARG, and made stays as it
    // was. A new view type needs this bound raised as well.
    if (kind < 0 || kind > 7) {
        KyrReportInternalCheck("", "Invalid View type", kyrCheckSource, __LINE__);
        return E_INVALIDARG;
    }
    return factory->CreateViewText(KyrIAnnFactory::AnnViewType(kind), c1, c2, made);
}
