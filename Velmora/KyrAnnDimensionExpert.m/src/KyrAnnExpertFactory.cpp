/*
 * Creates the expert for a dimension type by looking the type up in a static table, whose rows
 * give the accepted annotable counts and two maker functions. Both Create overloads follow the
 * same path: RowFor validates type and count, the maker of the row runs inside a compatibility
 * context, and the type is then written on the new expert. They differ only in how the dimension
 * is placed, by offset and domain or by a point. A null answer means that the request was refused
 * or that no expert was made.
 */
#include "KyrAnnExpertFactory.h"

#include "KyrAnnExpAngle.h"
#include "KyrAnnExpChamfer.h"
#include "KyrAnnExpCurvilinear.h"
#include "KyrAnnExpDiameter.h"
#include "KyrAnnExpDimCircleOnEdge.h"
#include "KyrAnnExpDimCylinder.h"
#include "KyrAnnExpDimTangent.h"
#include "KyrAnnExpDimTorus.h"
#include "KyrAnnExpDistMinMax.h"
#include "KyrAnnExpDistance.h"
#include "KyrAnnExpDistanceOffset.h"
#include "KyrAnnExpFillet.h"
#include "KyrAnnExpRadius.h"

#include "KyrError.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpertFactory");

using Counts = KyrAnnExpertCounts;

// Pairs a dimension type with its row. The type is kept outside the row because one expert class
// can serve several types under different count rules: KyrAnnExpDistance takes exactly two
// annotables for type 0, and one or three for type 2.
struct TypedRow {
    int type;
    KyrAnnExpertFactoryRow row;
};

// The experts of the library by dimension type. A row whose makers are null names an expert class that the
// library does not hold yet: Create answers null for it without a report (the request itself is sound).
const TypedRow kTable[] = {
    {0, {"KyrAnnExpDistance", Counts::ExactlyTwo, false, &KyrAnnExpertMaker<KyrAnnExpDistance>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDistance>::ByPoint}},
    {1, {"KyrAnnExpDistanceOffset", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpDistanceOffset>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDistanceOffset>::ByPoint}},
    {2, {"KyrAnnExpDistance", Counts::OneOrThree, false, &KyrAnnExpertMaker<KyrAnnExpDistance>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDistance>::ByPoint}},
    {3, {"KyrAnnExpCurvilinear", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpCurvilinear>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpCurvilinear>::ByPoint}},
    {4, {"KyrAnnExpAngle", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpAngle>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpAngle>::ByPoint}},
    {5, {"KyrAnnExpRadius", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpRadius>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpRadius>::ByPoint}},
    {6, {"KyrAnnExpDimTangent", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDimTangent>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimTangent>::ByPoint}},
    {7, {"KyrAnnExpDimCylinderRadius", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpDimCylinderRadius>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimCylinderRadius>::ByPoint}},
    {8, {"KyrAnnExpDimCircleOnEdge", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDimCircleOnEdge>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimCircleOnEdge>::ByPoint}},
    {9, {"KyrAnnExpDiameter", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpDiameter>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDiameter>::ByPoint}},
    {10, {"KyrAnnExpDimTangent", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDimTangent>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimTangent>::ByPoint}},
    {11, {"KyrAnnExpDimCylinderDiameter", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpDimCylinderDiameter>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimCylinderDiameter>::ByPoint}},
    {12, {"KyrAnnExpDimCircleOnEdge", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDimCircleOnEdge>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimCircleOnEdge>::ByPoint}},
    {14, {"KyrAnnExpChamfer", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpChamfer>::ByOffset,
           &KyrAnnExpertMaker<KyrAnnExpChamfer>::ByPoint}},
    {22, {"KyrAnnExpCurvilinear", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpCurvilinear>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpCurvilinear>::ByPoint}},
    {23, {"KyrAnnExpFillet", Counts::Any, false, &KyrAnnExpertMaker<KyrAnnExpFillet>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpFillet>::ByPoint}},
    {24, {"KyrAnnExpDimTorus", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDimTorus>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimTorus>::ByPoint}},
    {25, {"KyrAnnExpDimTorus", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDimTorus>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDimTorus>::ByPoint}},
    {26, {"KyrAnnExpDistMinMax", Counts::Any, true, &KyrAnnExpertMaker<KyrAnnExpDistMinMax>::ByOffset,
          &KyrAnnExpertMaker<KyrAnnExpDistMinMax>::ByPoint}},
};

// The row of the type that accepts the count: null, after the report, for a refused type or count; null
// without report for a count below 1.
const KyrAnnExpertFactoryRow* RowFor(KyrDrwDimType type, int count) {
    // Tested before the lookup, so a count below 1 stays silent even when the type is unknown too.
    if (count < 1) return nullptr;
    const KyrAnnExpertFactoryRow* row = KyrAnnExpertFactoryRowOf(type);
    // The null test must come first, as the count test dereferences the row. Type 13 has no row
    // and is refused here; type 0 with 3 annotables has a row, but ExactlyTwo refuses the count.
    if (!row || !KyrAnnExpertAcceptsCount(*row, count)) {
        // The null argument makes the check fail on purpose: this is how the refusal gets
        // reported.
        KyrCheckPointer(nullptr, "");
        return nullptr;
    }
    return row;
}

}  // namespace

// The pointer leads into the static table, so it stays valid and must not be deleted. The first
// match wins, so a type should have a single row. Types 13 and 15 to 21 have none and give null.
const KyrAnnExpertFactoryRow* KyrAnnExpertFactoryRowOf(int type) {
    for (const TypedRow& entry : kTable)
        if (entry.type == type) return &entry.row;
    return nullptr;
}

bool KyrAnnExpertAcceptsCount(const KyrAnnExpertFactoryRow& row, int count) {
    // Applies to every rule, so even Any refuses zero or a negative count. For comparison,
    // OneOrThree accepts 1 and 3 but not 2.
    if (count < 1) return false;
    switch (row.counts) {
        case Counts::ExactlyTwo:
            return count == 2;
        case Counts::OneOrThree:
            return count == 1 || count == 3;
        case Counts::Any:
            return true;
    }
    // Reached only if the row holds a value outside the three cases; such a row accepts nothing.
    return false;
}

// Creation runs inside the compatibility context: a host error raised by an expert's constructor closes it and
// passes on.
KyrAnnExpert* KyrAnnExpert::Create(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                   KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                                   AnnPositioningMode mode, const KyrAnnConfiguration& configuration) {
    const KyrAnnExpertFactoryRow* row = RowFor(type, count);
    if (!row) return nullptr;
    // Stays null when the row has no maker, which is then the answer.
    KyrAnnExpert* expert = nullptr;
    {
        // The inner block limits the context to the maker call; it is closed before the type is
        // written.
        GkxTkCompatCtx context;
        if (row->byOffset)
            expert = row->byOffset(type, viewPlane, count, annotables, offset, domain, mode, configuration);
    }
    // The class alone does not tell the type: KyrAnnExpDimTangent, for one, serves both 6 and 10.
    // The assignment comes after construction, so a constructor that needs the type has to use its
    // argument and not this field.
    if (expert) expert->_type = type;
    return expert;
}

// Same steps as the overload by offset, but the row's byPoint maker is used and no positioning
// domain is passed. A change to the checks belongs in RowFor, which both overloads share.
KyrAnnExpert* KyrAnnExpert::Create(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                   KyrAnnAnnotable** annotables, const KyrMathPoint2D& point, AnnPositioningMode mode,
                                   const KyrAnnConfiguration& configuration) {
    const KyrAnnExpertFactoryRow* row = RowFor(type, count);
    if (!row) return nullptr;
    KyrAnnExpert* expert = nullptr;
    {
        GkxTkCompatCtx context;
        if (row->byPoint) expert = row->byPoint(type, viewPlane, count, annotables, point, mode, configuration);
    }
    // The test is needed because the maker may be absent or may itself answer null.
    if (expert) expert->_type = type;
    return expert;
}
