// The expert factory's table: per dimension type the expert class, the selection counts it accepts and whether
// its constructor takes the type. KyrAnnExpert::Create (both overloads) serves from it; the experts register
// their makers in its rows.
#pragma once
#include <type_traits>

#include "KyrAnnExpert.h"

// The selection counts a type accepts.
enum class KyrAnnExpertCounts { Any, ExactlyTwo, OneOrThree };

struct KyrAnnExpertFactoryRow {
    using ByOffset = KyrAnnExpert* (*)(KyrDrwDimType, const KyrMathPlane&, int, KyrAnnAnnotable**, double,
                                       KyrDimPositioningDomain, AnnPositioningMode, const KyrAnnConfiguration&);
    using ByPoint = KyrAnnExpert* (*)(KyrDrwDimType, const KyrMathPlane&, int, KyrAnnAnnotable**,
                                      const KyrMathPoint2D&, AnnPositioningMode, const KyrAnnConfiguration&);
    const char* expertClass;
    KyrAnnExpertCounts counts;
    bool typePassed;
    // Null while the expert class is not part of the library: Create then answers null.
    ByOffset byOffset;
    ByPoint byPoint;
};

// The row of a type; null for a type that has no expert.
const KyrAnnExpertFactoryRow* KyrAnnExpertFactoryRowOf(int type);
// Whether the row accepts the count (counts below 1 are never accepted).
bool KyrAnnExpertAcceptsCount(const KyrAnnExpertFactoryRow& row, int count);

// The makers of an expert class for a row: the type is passed first when the class takes it.
template <class Expert>
struct KyrAnnExpertMaker {
    static KyrAnnExpert* ByOffset(KyrDrwDimType type, const KyrMathPlane& plane, int count,
                                  KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                                  AnnPositioningMode mode, const KyrAnnConfiguration& configuration) {
        if constexpr (std::is_constructible_v<Expert, KyrDrwDimType, const KyrMathPlane&, int, KyrAnnAnnotable**,
                                              double, KyrDimPositioningDomain, AnnPositioningMode,
                                              const KyrAnnConfiguration&>)
            return new Expert(type, plane, count, annotables, offset, domain, mode, configuration);
        else
            return new Expert(plane, count, annotables, offset, domain, mode, configuration);
    }
    static KyrAnnExpert* ByPoint(KyrDrwDimType type, const KyrMathPlane& plane, int count,
                                 KyrAnnAnnotable** annotables, const KyrMathPoint2D& point, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration) {
        if constexpr (std::is_constructible_v<Expert, KyrDrwDimType, const KyrMathPlane&, int, KyrAnnAnnotable**,
                                              const KyrMathPoint2D&, AnnPositioningMode,
                                              const KyrAnnConfiguration&>)
            return new Expert(type, plane, count, annotables, point, mode, configuration);
        else
            return new Expert(plane, count, annotables, point, mode, configuration);
    }
};
