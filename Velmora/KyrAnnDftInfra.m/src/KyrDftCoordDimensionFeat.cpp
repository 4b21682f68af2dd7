/*
 * Rebuilds a coordinate dimension: finds the point its leader designates, stores it as the
 * dimension's coordinates and rewrites the text from them. Build drives the sequence. It updates
 * the leader, derives the point for the 2D or the 3D case and passes it to SetDimensionedPosition;
 * WriteTexts then reads the coordinates back and has them formatted. With a named format the
 * numbers go through the numerical description, otherwise through a temporary length parameter.
 * The version of the feature selects between several rules, so existing dimensions keep the
 * geometry and format of their version.
 */
#include "KyrDftCoordDimensionFeat.h"

#include <cstdio>
#include <string>

#include "KyrAnnVersionServices.h"
#include "KyrCell.h"
#include "KyrCntrUtilities.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrIAnnNumericalDescription.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIContainer.h"
#include "KyrIDftCoordDimension.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIParmAsStored.h"
#include "KyrIPnxParm.h"
#include "KyrIPnxMagnitude.h"
#include "KyrISpecAttrAccess.h"
#include "KyrITTRSLocalAxisSystem.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrMathAxis.h"
#include "KyrParmDictionary.h"
#include "KyrPnxNumbersDisplay.h"
#include "KyrTrace.h"
#include "KyrVertex.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDftCoordDimensionFeat");

KyrImplementExtension(KyrDftCoordDimensionFeat, DataExtension, KyrDrwCoordDimensionExt, "DftCoordDimension");

KyrTrace g_dftCoordFeat("DFTCOORDFEAT", "Traces de build de la dftcoodinatedimension", 0, "STDERR", 1024);

namespace {
// The configuration versions the numerical description follows for texts before and from version 15.
const int kOlderConfiguration = 62135;
const int kNewerConfiguration = 62140;

// A double attribute of the associative position, by name; 0.0 when it has none or holds none.
double LocalCoordinate(KyrISpecAttrAccess* access, const char* name) {
    // A missing key and an unvaluated attribute both read as 0.0, so the caller cannot tell them
    // from a true zero.
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    if (!key || !access->IsDefined(key.get())) return 0.0;
    return access->GetDouble(key.get());
}

// One rendering of a number for the knowledge engine's display: fixed-point with the decimal count, or exponent
// form, followed by the unit symbol when asked.
std::string Rendering(double value, int decimals, bool fixed, const char* symbol) {
    char text[512];
    // The count is held between 0 and 17: -3 gives 0 and 40 gives 17. With that limit the longest
    // fixed form of a double, about 328 characters, fits the buffer.
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    std::snprintf(text, sizeof text, fixed ? "%.*f" : "%.*e", decimals, value);
    std::string rendered(text);
    if (symbol) rendered += symbol;
    return rendered;
}
}  // namespace

KyrDftCoordDimensionFeat::KyrDftCoordDimensionFeat() {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::KyrDftCoordDimensionFeat");
}

KyrDftCoordDimensionFeat::~KyrDftCoordDimensionFeat() {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::~KyrDftCoordDimensionFeat");
}

// Missing interfaces, an absent leader or a 3D element without exactly one geometry end the build
// early, before the text is touched. Where merely the point cannot be found, the build goes on and
// the text is rewritten from the coordinates already stored.
HRESULT KyrDftCoordDimensionFeat::Build() {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::Build");
    const char* indent = scope.Indentation();
    int version = 0;
    // An unreadable version counts as 0 and so follows the oldest rule at each version test below.
    if (FAILED(GetVersion(version))) version = 0;
    KyrBaseUnknown* feature = GetImpl();

    KyrIDftCoordDimension_var coord(feature);
    if (!KyrCheckPointer(coord.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwEltWithLeader_var withLeaders(feature);
    if (!KyrCheckPointer(withLeaders.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwText_var text(feature);
    if (!KyrCheckPointer(text.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var context;
    text->Get2DPresentationContext(context);
    if (!KyrCheckPointer(context.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnViewSpec_var viewSpec(context.get());
    if (!KyrCheckPointer(viewSpec.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The leader: the first 2D one, else the first 3D one.
    KyrISpecObject_var leaderFeature;
    KyrIDrwAssociativePosition_var position;
    // Leaders count from 1. Whichever kind is found also supplies the associative position that
    // leads to the designated element.
    KyrIDrwLeader_var leader = withLeaders->GetLeader(1);
    if (leader) {
        leaderFeature = KyrISpecObject_var(leader.get());
        leader->GetLeaderPosition(position);
    } else {
        KyrIAnnEltWith3DLeader_var with3D(feature);
        if (!KyrCheckPointer(with3D.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIAnn3DLeader_var leader3D = with3D->Get3DLeader(1);
        if (!KyrCheckPointer(leader3D.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        leaderFeature = KyrISpecObject_var(leader3D.get());
        leader3D->GetLeaderPosition(position);
    }
    if (!KyrCheckPointer(leaderFeature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The leader must be up to date before its points are read below; otherwise the dimension
    // would take the point from before the last change.
    leaderFeature->Update(nullptr);

    KyrBaseUnknown_var pointed;
    // Without a position the designated element stays null. A 3D dimension then keeps its stored
    // coordinates.
    if (position) {
        KyrBaseUnknown_var secondary;
        position->GetReferences(pointed, secondary);
    }

    int is3D = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    coord->Get3DFlag(is3D);
    coord->GetCoordinates(x, y, z);
    g_dftCoordFeat.TraPrint("%s%s coordinate dimension\n", indent, is3D == 0 ? "2D" : "3D");
    g_dftCoordFeat.TraPrint("%sCoordinate before Build: %f, %f, %f\n", indent, x, y, z);

    if (is3D == 0) {
        // A 2D coordinate dimension takes its point from its 2D leader; with only a 3D leader it has none.
        KyrListPtrKyrMathPoint2D points;
        if (leader) leader->GetPoints(points);
        // This is reported and not returned, so the stored coordinates remain and the text is
        // still written.
        if (points.Size() == 0 || !points[1]) {
            KyrReportInternalCheck("", "problem in coordinate dimension", kyrCheckSource, __LINE__);
        } else {
            KyrMathPoint2D point = *points[1];
            KyrIDrwConnector_var connector(pointed.get());
            int type = 0;
            // Views with breaks show geometry displaced. From version 14, and for connectors of
            // type 3 alone, the point is taken back to where it lies without breaks; other cases
            // keep the leader's point as drawn.
            if (connector && SUCCEEDED(KyrCntrUtilities::GetCntrType(connector.get(), type)) && type == 3 &&
                version >= 14) {
                // The result has its own variable, so a failed conversion leaves the leader's
                // point in use.
                KyrMathPoint2D unbroken = point;
                if (SUCCEEDED(viewSpec->GetPointWithoutBreaks(point, unbroken))) point = unbroken;
            }
            SetDimensionedPosition(point.GetX(), point.GetY(), 0.0);
        }
        // The list holds raw pointers, so it is freed on both paths, after the point has been
        // copied out.
        KyrFreePoints(points);
    } else if (KyrIAnnAnnotableElt_var annotable = KyrIAnnAnnotableElt_var(pointed.get())) {
        KyrListValKyrBaseUnknown_var geometries;
        annotable->GetAnnotatedGeometries(geometries);
        // One vertex is expected, so an element with no geometry or with several is refused, and
        // the build ends without rewriting the text.
        if (!KyrCheckBool(geometries.Size() == 1, "")) return E_UNEXPECTED;
        KyrCell_var cell(geometries[1].get());
        KyrVertex_var vertex(cell.get());
        if (vertex) {
            KyrMathPoint point;
            const bool hasPoint = vertex->GetPoint(point) == S_OK;
            if (!hasPoint) point = KyrMathPoint();
            KyrMathTransformation placement;
            // The vertex is first placed by the element's own transformation, when it has one, and
            // then brought into the axes of the view. The view mapping expects the placed point,
            // so the two steps cannot be swapped.
            if (annotable->GetTransformation(placement) == S_OK) point = placement * point;
            KyrMathTransformation axis, positioning;
            if (SUCCEEDED(viewSpec->GetViewTransformations(axis, positioning))) {
                const KyrMathTransformation absolute(KyrMathOIJK, KyrMathAxis());
                KyrMathTransformation axisInverse, positioningInverse;
                const bool inverted =
                    SUCCEEDED(axis.Inverse(axisInverse)) && SUCCEEDED(positioning.Inverse(positioningInverse));
                if (KyrCheckBool(inverted, "")) {
                    KyrMathTransformation mapping;
                    // Products act on the point from right to left. Version 8 undoes the view axis
                    // alone; versions 9 to 21 undo the axis first and the positioning second; from
                    // 22 the positioning is undone first and the axis second. The last two differ
                    // in general, because transformations do not commute, so changing a formula
                    // would move the coordinates of existing dimensions.
                    if (version < 9)
                        mapping = absolute * axisInverse;
                    else if (version <= 21)
                        mapping = (absolute * positioningInverse) * axisInverse;
                    else
                        mapping = (axisInverse * positioningInverse) * absolute;
                    point = mapping * point;
                }
            }
            // Without a point on the vertex, the calculation above has run on the origin, and its
            // result must not be stored.
            if (hasPoint) SetDimensionedPosition(point.GetX(), point.GetY(), point.GetZ());
        }
    } else if (pointed) {
        // A point given in a local axis system.
        KyrITTRSLocalAxisSystem_var local(pointed.get());
        if (local) {
            // The position cannot be null here, since the designated element was obtained from it.
            // Its value is the height, which completes the two local coordinates.
            const double height = position->GetValue();
            KyrISpecAttrAccess_var access(position.get());
            if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
            const double u = LocalCoordinate(access.get(), "XLocal");
            const double v = LocalCoordinate(access.get(), "YLocal");
            double px = 0.0, py = 0.0, pz = 0.0;
            // A failed computation leaves the stored coordinates untouched.
            if (SUCCEEDED(local->ComputePoint(u, v, height, px, py, pz))) SetDimensionedPosition(px, py, pz);
        }
    }

    // This has to follow the point calculation, because WriteTexts takes no arguments and reads
    // the coordinates back from the feature. A failure is reported without ending the build.
    if (FAILED(WriteTexts())) KyrReportInternalCheck("", "Error in text content creation", kyrCheckSource, __LINE__);
    // The base build comes after the text, so it works with the new string. The display is then
    // notified whatever the base build answered, and that answer is returned last.
    const HRESULT built = KyrDrwCoordDimensionExt::Build();
    KyrDibVisuEventsToolbox::DispatchModify(feature, CLSID_KyrBaseUnknown);
    return built;
}

// Writes into a value list that already exists and never creates or resizes it. The size of the
// list decides what is kept: with two values z is dropped, with three all are written. Positions
// in the list count from 1.
HRESULT KyrDftCoordDimensionFeat::SetDimensionedPosition(double x, double y, double z) {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::SetDimensionedPosition");
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    if (!KyrCheckPointer(key, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(access->IsValuated(key) != 0, "")) return E_UNEXPECTED;
    const int size = access->GetListSize(key);
    if (!KyrCheckBool(size == 2 || size == 3, "")) return E_UNEXPECTED;
    access->SetDouble(key, x, 1);
    access->SetDouble(key, y, 2);
    if (size == 3) access->SetDouble(key, z, 3);
    return S_OK;
}

// Makes one line for each coordinate and replaces the text with the joined result. Everything is
// read and formatted before the text is set, so a failure on the way leaves the old text in place.
HRESULT KyrDftCoordDimensionFeat::WriteTexts() {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::WriteTexts");
    const char* indent = scope.Indentation();
    KyrBaseUnknown* feature = GetImpl();
    KyrISpecAttrAccess_var access(feature);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDftCoordDimension_var coord(feature);
    if (!KyrCheckPointer(coord.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwText_var text(feature);
    if (!KyrCheckPointer(text.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    if (!KyrCheckPointer(key, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(access->IsValuated(key) != 0, "")) return E_UNEXPECTED;

    int is3D = 0;
    double values[3] = {0.0, 0.0, 0.0};
    const bool read =
        SUCCEEDED(coord->Get3DFlag(is3D)) && SUCCEEDED(coord->GetCoordinates(values[0], values[1], values[2]));
    if (!KyrCheckBool(read, "")) return E_UNEXPECTED;
    g_dftCoordFeat.TraPrint("%sCoordinates from leader (%s type): %f,%f, %f\n", indent, is3D == 0 ? "2D" : "3D",
                            values[0], values[1], values[2]);

    // The formatting methods append to these strings, so the prefixes must be in place before the
    // call.
    KyrUnicodeString subTexts[3] = {"X = ", "Y = ", "Z = "};
    // The index of the last coordinate, not a count: 1 for X and Y, 2 when Z is included.
    const int lastIndex = is3D == 0 ? 1 : 2;
    if (!KyrCheckBool(SUCCEEDED(ComputeFormattedString(values, lastIndex, subTexts)), "")) return E_UNEXPECTED;

    KyrUnicodeString joined;
    for (int i = 0; i <= lastIndex; ++i) {
        g_dftCoordFeat.TraPrint("%sSubtext number %d : '%s'\n", indent, i, subTexts[i].ConvertToChar());
        // The break goes between lines and not after the last one: "X = 12.5" and "Y = 3" become
        // two lines with a single break.
        if (i > 0) joined += "\n";
        joined += subTexts[i];
    }
    g_dftCoordFeat.TraPrint("%sFinal string:\n---------\n%s\n---------\n", indent, joined.ConvertToChar());
    return text->SetStringAt(joined, 0, 1);
}

// Appends the formatted value to each prefix, up to and including lastIndex. Both this method and
// the one it falls back on also stop at three values, the size of the caller's arrays.
HRESULT KyrDftCoordDimensionFeat::ComputeFormattedString(const double* values, int lastIndex,
                                                         KyrUnicodeString* subTexts) {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::ComputeFormattedString");
    const char* indent = scope.Indentation();
    if (!KyrCheckPointer(values, "")) return E_UNEXPECTED;
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimFormat_var format(feature);
    if (!KyrCheckPointer(format.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrUnicodeString name;
    // Any answer but S_OK, including other success codes, counts as having no format, so a
    // defaulted name does not reach the numerical description.
    if (format->GetFormatName(name) != S_OK) {
        g_dftCoordFeat.TraPrint("%sWorking on a coordinate dimension without format\n", indent);
        return ComputeFormattedStringsWithPNX(values, lastIndex, subTexts);
    }
    int version = 0;
    if (FAILED(GetVersion(version))) version = 0;
    // Version 14 still takes the older configuration and version 15 the newer. An unreadable
    // version, set to 0 above, takes the older.
    const KyrAnnConfiguration configuration(version < 15 ? kOlderConfiguration : kNewerConfiguration, 0, 1.0, 0);
    KyrIContainer_var container = KyrAdopt(GetFeatContainer());
    KyrIAnnNumericalDescription_var description;
    getAnnNumericalDecription(container.get(), name, configuration, description);
    if (!KyrCheckPointer(description.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    double precision = 0.0;
    int factor = 0;
    const bool read =
        SUCCEEDED(format->GetFormatPrecision(precision)) && SUCCEEDED(format->GetFormatDisplayFactor(factor));
    if (!KyrCheckBool(read, "")) return E_UNEXPECTED;
    g_dftCoordFeat.TraPrint("%sFormat informations : %s, %f, %d\n", indent, name.ConvertToChar(), precision, factor);
    if (!KyrCheckPointer(subTexts, "")) return E_UNEXPECTED;
    for (int i = 0; i <= lastIndex && i < 3; ++i) subTexts[i] += description->FormatValue(values[i], precision, factor);
    return S_OK;
}

// Formats the values as the knowledge engine displays a length. One temporary parameter is created
// and given each value in turn; its magnitude supplies the decimal count, the exponent threshold
// and the unit symbol.
HRESULT KyrDftCoordDimensionFeat::ComputeFormattedStringsWithPNX(const double* values, int lastIndex,
                                                                 KyrUnicodeString* subTexts) {
    KyrDibTraAutoInOutAndIndent scope(g_dftCoordFeat, "KyrDftCoordDimensionFeat::ComputeFormattedStringsWithPNX");
    if (!KyrCheckPointer(subTexts && values, "")) return E_UNEXPECTED;
    KyrIDrwTextProperties_var properties(GetImpl());
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int unitMode = 0;
    properties->GetUnitDisplayMode(unitMode);
    KyrIPnxParmFactory_var factory = KyrParmDictionary::GetVolatileFactory();
    if (!KyrCheckPointer(factory.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var made = KyrAdopt(factory->CreateLength("tmpPNX", 0.0));
    KyrIPnxParm_var parameter(made.get());
    KyrIParmAsStored_var stored(made.get());
    // A null parameter yields a null magnitude, so the check on the magnitude below also guards
    // the use of the parameter that follows it.
    KyrIPnxMagnitude_var magnitude(parameter ? parameter->GetMagnitude().get() : nullptr);
    if (!KyrCheckPointer(stored.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(magnitude.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Read-only and editable parameters have separate decimal settings, and the state of the
    // temporary parameter picks between them.
    const int decimals = parameter->IsReadOnly() ? KyrPnxNumbersDisplay::GetRODecimalsNbProperty(magnitude.get())
                                                 : KyrPnxNumbersDisplay::GetRWDecimalsNbProperty(magnitude.get());
    const int threshold = KyrPnxNumbersDisplay::GetLowExposantProperty(magnitude.get());
    const KyrString symbol = magnitude->GetUnitSymbol();
    for (int i = 0; i <= lastIndex && i < 3; ++i) {
        stored->ValuateStored(values[i]);
        // The notation depends on the decimal count, not on the size of the value. With 3 decimals
        // and a threshold of 10, 12.5 becomes "12.500"; with 10 decimals it becomes
        // "1.2500000000e+01". In unit mode 1 the symbol follows directly, without a blank.
        subTexts[i] += Rendering(stored->GetStoredValue(), decimals, decimals < threshold,
                                 unitMode == 1 ? symbol.CastToCharPtr() : nullptr);
    }
    return S_OK;
}
