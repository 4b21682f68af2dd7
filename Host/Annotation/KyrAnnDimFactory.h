// The annotation modeler's factory of its own dimensions, built over a view. Each creation makes a bare dimension
// of the annotation modeler (late type "AnnDimension", a drafting dimension that also answers KyrIAnnDimension)
// in the view's feature container and puts it in the view; it writes nothing of the dimension itself. Every
// request is recorded for the session with what it was given and what it made; a session can make the factory
// refuse (it then records the request and makes nothing). The factories alive are counted.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrDimensionDefinition.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrDrwDimDirection;

// One write to a part of an annotation dimension: the part ("DimLine", "Graphic", "ExtensionLines", "Linear",
// "ExtensionLine1", "ExtensionLine2", "Value", "Frame", "Element1", "Element2"), the operation's name without "Set"
// and its arguments as numbers.
struct KyrAnnDimWrite {
    std::string part;
    std::string operation;
    std::vector<double> arguments;
    bool operator==(const KyrAnnDimWrite& other) const {
        return part == other.part && operation == other.operation && arguments == other.arguments;
    }
};

// What an annotation dimension keeps of what was written to its parts: the writes in order, the tolerance names
// by value element, and the strings and symbols written into its texts by (part, position).
struct KyrAnnDimKept {
    std::vector<KyrAnnDimWrite> writes;
    std::map<int, KyrUnicodeString> toleranceNames;
    std::map<std::pair<int, int>, KyrUnicodeString> strings;
    std::map<std::pair<int, int>, KyrUnicodeString> symbols;
};

// The geometry an annotation dimension made here gives, as a test sets it (none when made): its dimension
// geometry, whose extremity operation answers the final pair when one is set (the pair given stays otherwise); its
// dimension-line geometry (extremities, kind, arc centre, the status and points of its secondary part, its
// carrier's two points); its other geometry, a point.
struct KyrAnnDimGeometryScript {
    bool dimension = false;
    bool finalPair = false;
    KyrMathPoint2D extremities[2];
    bool line = false;
    KyrMathPoint2D lineExtremities[2];
    int kind = 0;
    KyrMathPoint2D centre;
    HRESULT secondaryStatus = E_FAIL;
    std::vector<KyrMathPoint2D> secondary;
    bool carrier = false;
    KyrMathPoint2D carrierPoints[2];
    bool other = false;
    KyrMathPoint2D otherPoint;
};

struct KyrAnnDimCreation {
    KyrBaseUnknown* object = nullptr;  // what the factory was built over
    int type = -1;
    int selections = 0;
    double* position = nullptr;
    int measuringMode = -1;
    int representationMode = -1;
    KyrDrwDimDirection* direction = nullptr;
    int f1 = 0, f2 = 0;
    KyrBaseUnknown* made = nullptr;  // null when it refused
};

class KyrAnnDimFactory {
public:
    explicit KyrAnnDimFactory(KyrBaseUnknown* view);
    ~KyrAnnDimFactory();
    KyrAnnDimFactory(const KyrAnnDimFactory&) = delete;
    KyrAnnDimFactory& operator=(const KyrAnnDimFactory&) = delete;

    // The new dimension (one reference for the caller), null when refused or when the object is no view.
    KyrBaseUnknown_var CreateAnnDimension(int type, const KyrListPtrKyrAnnSelection& selections, double* position,
                                          int measuringMode, int representationMode, KyrDrwDimDirection* direction,
                                          int f1, int f2);
    // The dimension a definition describes, in the factory's view (one reference for the caller), made and
    // recorded as CreateFromDefinition makes one; null when refused or when the object is no view.
    KyrBaseUnknown_var CreateAnnDimension(const KyrDimensionDefinition& definition);

    // The session's requests, in order.
    static std::vector<KyrAnnDimCreation>& Creations();
    // The factories of the session not destroyed yet.
    static int Alive();
    static void SetRefusing(bool refusing);
    // What a dimension made here answers: its measured value (millimetres or radians) and its dimensional data
    // set (held by a data-set holder).
    static void SetMeasuredValue(KyrBaseUnknown* dimension, double value);
    static void SetDataSet(KyrBaseUnknown* dimension, KyrBaseUnknown* dataSet);
    // The kinds the dimension answers (KyrIAnnDimensionAngle, ...Length, ...Diameter, ...Radius), or-ed; none
    // when made.
    enum Kind { Angle = 1, Length = 2, Diameter = 4, Radius = 8 };
    static void SetKinds(KyrBaseUnknown* dimension, int kinds);
    // The geometry the dimension gives, for the session.
    static KyrAnnDimGeometryScript& Geometry(KyrBaseUnknown* dimension);

    // The dimension a presentation context's factory makes from a definition (one reference for the caller), null
    // when refused: made as CreateAnnDimension makes one (the definition's type, its location point, its
    // measuring and representation modes), then dressed as a drafting dimension is (its three early objects with
    // every block of "BasicEasy"). Every definition given is recorded, made or not.
    static KyrBaseUnknown_var CreateFromDefinition(KyrBaseUnknown* view, const KyrDimensionDefinition& definition);
    static std::vector<KyrDimensionDefinition>& Definitions();
    // What the dimension's parts were given.
    static const KyrAnnDimKept& Kept(KyrBaseUnknown* dimension);
    // A session can make the dimensions answer no value part (GetDimValue: E_NOTIMPL, null).
    static void SetWithoutValuePart(bool without);

    // The geometry connection the dimension reaches through its connection holder (null: none); without holder,
    // the dimension answers no holder at all.
    static void SetGeometryConnection(KyrBaseUnknown* dimension, KyrBaseUnknown* connection, bool holder = true);

    // The build and isolation of the dimensions of this session as a paste sees them, in place of the drafting
    // dimension's: each build is recorded and answers the dimension's build answer (S_OK unless set), each
    // isolation is recorded with its argument. Attached until the session ends.
    static void AttachPasteModel();
    static void SetBuildAnswer(KyrBaseUnknown* dimension, HRESULT answer);
    static std::vector<int>& Builds(KyrBaseUnknown* dimension);
    static std::vector<int>& Isolations(KyrBaseUnknown* dimension);

private:
    KyrBaseUnknown_var _view;
};
