/*
 * Creates annotation dimensions in a view and answers their interfaces from records kept per
 * session, so a caller can set what a dimension will say and later read what was written to it. A
 * creation declares the startup, attaches the extensions to the "AnnDimension" type, instantiates
 * the feature and adds it to the view, in that order. The parts, texts and geometries handed out
 * carry the dimension and their place or role, while the values live in the maps of
 * KyrAnnDimFactoryState. Factory methods and extensions both key these maps by GetImpl(), which is
 * how they meet on the same record.
 */
#include "KyrAnnDimFactory.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnDimensionGeometry.h"
#include "KyrIAnnDimensionParts.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwText.h"
#include "KyrIEarlySpec.h"
#include "KyrIIsolate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"
#include "KyrRegistration.h"
#include "KyrSpecCatalog.h"
#include "KyrSpecKinds.h"

namespace {
// These two names tie the steps together: DeclareStartup registers the startup under them and
// CreateAnnDimension instantiates by them. The extensions are attached to kType as well, so a
// changed name has to change for all of these uses at once.
const char* const kCatalogue = "KyrAnnotationModeler.feat";
const char* const kType = "AnnDimension";

// What a dimension of the annotation modeler keeps: its constrained flag, measured value, data set and
// geometry connection, and its builds and isolations as a paste sees them.
struct KyrAnnDimensionData {
    bool constrained = false;
    double measured = 0.0;
    KyrBaseUnknown_var dataSet;
    // A bit mask of the KyrAnnDimFactory kinds (Angle, Length, Diameter, Radius). With 0, the
    // default, none of the kind interfaces is answered.
    int kinds = 0;
    KyrBaseUnknown_var connection;
    // Kept apart from the connection, because a dimension with no holder and a holder with a null
    // connection are two different answers of GetConnectionHolder. By default there is a holder,
    // and it gives null.
    bool connectionHolder = true;
    // What Build returns. The call is recorded in builds whether this is a success or a failure.
    HRESULT buildAnswer = S_OK;
    // The modes passed to Build and Isolate, in the order of the calls; a Rebuild appears among
    // the builds as mode 20.
    std::vector<int> builds, isolations;
};

// The maps are read through operator[], so a dimension nobody has set up gets a default record on
// first access: unconstrained, measured value 0.0, no data set and no kinds. Reading therefore
// adds entries, and the size of a map does not tell how many dimensions were configured.
struct KyrAnnDimFactoryState : KyrSessionState {
    std::vector<KyrAnnDimCreation> creations;
    std::vector<KyrDimensionDefinition> definitions;
    // The keys of the three maps are plain pointers to the implementation object and hold no
    // reference to it.
    std::map<KyrBaseUnknown*, KyrAnnDimensionData> dimensions;
    std::map<KyrBaseUnknown*, KyrAnnDimKept> kept;
    std::map<KyrBaseUnknown*, KyrAnnDimGeometryScript> geometries;
    // The number of factories now living: raised in the constructor and lowered in the destructor.
    int alive = 0;
    // While set, CreateAnnDimension records the call but makes nothing and returns null.
    bool refusing = false;
    // While set, GetDimValue returns E_NOTIMPL with a null value; the other parts are still
    // answered.
    bool withoutValuePart = false;
    // The answer of the dimensions made is attached once per session: attached again while the session lives, it
    // would take a new meta class each time and the process registry would grow with every creation.
    bool answerAttached = false;
};

KyrAnnDimFactoryState& State() {
    return KyrHostSession::State<KyrAnnDimFactoryState>();
}

// The holder of a dimension's data set.
class KyrAnnDataSetHolderStandIn : public KyrIAnnDataSetHolder {
public:
    // Keeps its own reference to the data set it was made with, so a later SetDataSet shows in the
    // next holder asked for and not in this one.
    explicit KyrAnnDataSetHolderStandIn(KyrBaseUnknown* dataSet) : _dataSet(dataSet) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnDataSetHolder) return static_cast<KyrIAnnDataSetHolder*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetDataSet(KyrBaseUnknown_var& dataSet) override {
        dataSet = _dataSet;
        return S_OK;
    }

private:
    KyrBaseUnknown_var _dataSet;
};

// The holder of a dimension's geometry connection.
class KyrAnnConnectionHolderStandIn : public KyrIAnnConnectionHolder {
public:
    // The connection may be null here: the holder then exists and GetGeometryConnection still
    // succeeds, giving null.
    explicit KyrAnnConnectionHolderStandIn(KyrBaseUnknown* connection) : _connection(connection) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnConnectionHolder) return static_cast<KyrIAnnConnectionHolder*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetGeometryConnection(KyrBaseUnknown_var& connection) override {
        connection = _connection;
        return S_OK;
    }

private:
    KyrBaseUnknown_var _connection;
};

// Makes an empty record on first use. The reference stays valid while records of other dimensions
// are added, since inserting into a std::map does not move its elements.
KyrAnnDimKept& KeptOf(KyrBaseUnknown* dimension) {
    return State().kept[dimension];
}

// A part of an annotation dimension: it answers the interface of its part only and keeps every write in the
// dimension's record.
class KyrAnnDimPartStandIn : public KyrIAnnDimLine,
                             public KyrIAnnDimLineGraphic,
                             public KyrIAnnExtensionLineSet,
                             public KyrIAnnExtensionLineSetLinear,
                             public KyrIAnnExtensionLine,
                             public KyrIAnnDimValue,
                             public KyrIAnnFrame,
                             public KyrIAnnBlockValueElementMdl {
public:
    // The part name labels the recorded writes, and iid picks the interface the object shows. Both
    // are fixed for the life of the object.
    KyrAnnDimPartStandIn(KyrBaseUnknown* dimension, std::string part, const KyrIID& iid)
        : _dimension(dimension), _part(std::move(part)), _iid(iid) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The extension-line set is also its linear view.
        if (iid == IID_KyrIAnnExtensionLineSetLinear && _iid == IID_KyrIAnnExtensionLineSet)
            return static_cast<KyrIAnnExtensionLineSetLinear*>(this);
        // The class inherits all the part interfaces, so without this test a frame, for example,
        // could also be queried as a dimension line. The linear view has to be handled before it,
        // because its identifier differs from the _iid of the extension-line set.
        if (iid != _iid) return KyrBaseUnknown::QueryOwnInterface(iid);
        if (iid == IID_KyrIAnnDimLine) return static_cast<KyrIAnnDimLine*>(this);
        if (iid == IID_KyrIAnnDimLineGraphic) return static_cast<KyrIAnnDimLineGraphic*>(this);
        if (iid == IID_KyrIAnnExtensionLineSet) return static_cast<KyrIAnnExtensionLineSet*>(this);
        if (iid == IID_KyrIAnnExtensionLine) return static_cast<KyrIAnnExtensionLine*>(this);
        if (iid == IID_KyrIAnnDimValue) return static_cast<KyrIAnnDimValue*>(this);
        if (iid == IID_KyrIAnnFrame) return static_cast<KyrIAnnFrame*>(this);
        if (iid == IID_KyrIAnnBlockValueElementMdl) return static_cast<KyrIAnnBlockValueElementMdl*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }

    // The dimension line.
    HRESULT SetPositioningMode(int mode) override { return Write("PositioningMode", {double(mode)}); }
    HRESULT SetPositioningDomain(int domain) override { return Write("PositioningDomain", {double(domain)}); }
    HRESULT SetPositioningShift(double shift) override { return Write("PositioningShift", {shift}); }
    HRESULT GetGraphic(KyrBaseUnknown_var& graphic) override {
        return Part(graphic, "Graphic", IID_KyrIAnnDimLineGraphic);
    }
    HRESULT GetExtensionLineSet(KyrBaseUnknown_var& set) override {
        return Part(set, "ExtensionLines", IID_KyrIAnnExtensionLineSet);
    }
    // Its graphic part.
    HRESULT SetGraphicParameters(int color, double thickness) override {
        return Write("GraphicParameters", {double(color), thickness});
    }
    HRESULT SetRepresentation(int representation) override { return Write("Representation", {double(representation)}); }
    HRESULT SetSymbolMode(int mode) override { return Write("SymbolMode", {double(mode)}); }
    HRESULT SetSymbols(int first, int second) override { return Write("Symbols", {double(first), double(second)}); }
    HRESULT SetSymbolsGraphicParameters(int color1, double thickness1, int color2, double thickness2) override {
        return Write("SymbolsGraphicParameters", {double(color1), thickness1, double(color2), thickness2});
    }
    HRESULT SetLeaderAngle(double angle) override { return Write("LeaderAngle", {angle}); }
    HRESULT SetLeaderLength(double length) override { return Write("LeaderLength", {length}); }
    HRESULT SetLeaderSymbol(int symbol) override { return Write("LeaderSymbol", {double(symbol)}); }
    HRESULT SetSecondaryPartLength(double length) override { return Write("SecondaryPartLength", {length}); }
    HRESULT SetSide(int side) override { return Write("Side", {double(side)}); }
    HRESULT SetOrientation(int orientation) override { return Write("Orientation", {double(orientation)}); }
    HRESULT SetOrientationReference(int reference) override {
        return Write("OrientationReference", {double(reference)});
    }
    HRESULT SetAngle(double angle) override { return Write("Angle", {angle}); }
    // The extension-line set, its linear view and its two lines.
    HRESULT SetHidden(int left, int right) override { return Write("Hidden", {double(left), double(right)}); }
    HRESULT SetOverruns(double left, double right) override { return Write("Overruns", {left, right}); }
    HRESULT SetGaps(double left, double right) override { return Write("Gaps", {left, right}); }
    HRESULT SetColors(int left, int right) override { return Write("Colors", {double(left), double(right)}); }
    HRESULT SetThicknesses(double left, double right) override { return Write("Thicknesses", {left, right}); }
    // The lines are numbered from 1: index 1 gives the part "ExtensionLine1" and index 2
    // "ExtensionLine2", while 0 or 3 returns E_INVALIDARG. The output is cleared first, so a
    // refused call leaves null and not the caller's previous line.
    HRESULT GetExtensionLine(int index, KyrBaseUnknown_var& line) override {
        line = nullptr;
        if (index != 1 && index != 2) return E_INVALIDARG;
        return Part(line, "ExtensionLine" + std::to_string(index), IID_KyrIAnnExtensionLine);
    }
    HRESULT SetSlant(double angle) override { return Write("Slant", {angle}); }
    HRESULT SetFunnel(int on) override { return Write("Funnel", {double(on)}); }
    HRESULT SetFunnelParameters(double angle, double width, double height) override {
        return Write("FunnelParameters", {angle, width, height});
    }
    HRESULT SetFunnelMode(int mode) override { return Write("FunnelMode", {double(mode)}); }
    HRESULT SetFunnelSide(int side) override { return Write("FunnelSide", {double(side)}); }
    // Reads exactly four doubles from the array, so the caller must pass at least that many. They
    // are copied in order into one record, and a second gap adds a second record.
    HRESULT AddGap(const double gap[4]) override { return Write("Gap", {gap[0], gap[1], gap[2], gap[3]}); }
    // The value, its frame and its elements.
    HRESULT SetValue(double value) override { return Write("Value", {value}); }
    HRESULT SetReference(int reference) override { return Write("Reference", {double(reference)}); }
    HRESULT SetOffset(double x, double y) override { return Write("Offset", {x, y}); }
    HRESULT SetDualValueDisplay(int mode) override { return Write("DualValueDisplay", {double(mode)}); }
    HRESULT SetPosition(double x, double y) override { return Write("Position", {x, y}); }
    HRESULT SetFrameDescription(int second, int third) override {
        return Write("FrameDescription", {double(second), double(third)});
    }
    HRESULT GetFrame(KyrBaseUnknown_var& frame) override { return Part(frame, "Frame", IID_KyrIAnnFrame); }
    // Same numbering as the extension lines. The names "Element1" and "Element2" matter beyond the
    // record of writes, since SetToleranceName compares the part name to choose its slot.
    HRESULT GetElement(int index, KyrBaseUnknown_var& element) override {
        element = nullptr;
        if (index != 1 && index != 2) return E_INVALIDARG;
        return Part(element, "Element" + std::to_string(index), IID_KyrIAnnBlockValueElementMdl);
    }
    HRESULT SetFrame(int type, double first, double second) override {
        return Write("Frame", {double(type), first, second});
    }
    HRESULT SetToleranceType(int type) override { return Write("ToleranceType", {double(type)}); }
    HRESULT SetToleranceName(const KyrUnicodeString& name) override {
        // A name does not fit the list of doubles, so it is kept in a field of its own: slot 2 for
        // "Element2", slot 1 for a part of another name. The write recorded below has no arguments
        // and marks where the call came in the sequence.
        KeptOf(_dimension).toleranceNames[_part == "Element2" ? 2 : 1] = name;
        return Write("ToleranceName", {});
    }
    HRESULT SetUpperValue(double value) override { return Write("UpperValue", {value}); }
    HRESULT SetLowerValue(double value) override { return Write("LowerValue", {value}); }

private:
    // Appends and never replaces, so setting the same property twice leaves two entries and the
    // last one is the current value. The single list per dimension also keeps the order of writes
    // across its different parts.
    HRESULT Write(const char* operation, std::vector<double> arguments) {
        KeptOf(_dimension).writes.push_back({_part, operation, std::move(arguments)});
        return S_OK;
    }
    // Makes a new object at each call. Two objects asked for under the same name still write to
    // one record, because the part itself stores no values.
    HRESULT Part(KyrBaseUnknown_var& part, const std::string& name, const KyrIID& iid) {
        part = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIAnnDimLine*>(new KyrAnnDimPartStandIn(_dimension, name, iid))));
        return S_OK;
    }

    KyrBaseUnknown* _dimension;  // the dimension's object, not held: its record is the session's
    std::string _part;
    KyrIID _iid;
};

// A text of an annotation dimension, keeping the strings and symbols written into it.
class KyrAnnDimTextStandIn : public KyrIDrwText, public KyrIDrwPrivateText {
public:
    // The part and position become the key of the text's entries, so text objects made separately
    // for the same place share what is written.
    KyrAnnDimTextStandIn(KyrBaseUnknown* dimension, int part, int position)
        : _dimension(dimension), _place(part, position) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwText) return static_cast<KyrIDrwText*>(this);
        if (iid == IID_KyrIDrwPrivateText) return static_cast<KyrIDrwPrivateText*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT SetIntParameter(int, int) override { return E_NOTIMPL; }
    HRESULT GetIntParameter(int, int&) override { return E_NOTIMPL; }
    // Keeps the whole string for the place and ignores the two integers. A second call replaces
    // the first, unlike the writes of a part, which accumulate.
    HRESULT SetStringAt(const KyrUnicodeString& string, int, int) override {
        KeptOf(_dimension).strings[_place] = string;
        return S_OK;
    }
    HRESULT ApplyScale(const KyrDrwTextProperty&, const double&) override { return E_NOTIMPL; }
    // Stored beside the string and not in its stead: a place can have both, and writing one leaves
    // the other as it was.
    HRESULT SetSymbol(const KyrUnicodeString& symbol, int, int) override {
        KeptOf(_dimension).symbols[_place] = symbol;
        return S_OK;
    }

private:
    KyrBaseUnknown* _dimension;
    // The part first, then the position, in the ranges that KyrAnnDimensionTextsStandIn::Text has
    // checked.
    std::pair<int, int> _place;
};

// A geometry of an annotation dimension (the dimension geometry, its dimension-line geometry, the carrier or the
// other geometry): it answers the interface of its role only, from the dimension's script read at each call.
class KyrAnnDimGeometryStandIn : public KyrIAnnDimensionGeometry,
                                 public KyrIAnnDimLineGeometry,
                                 public KyrIAnnDimCarrier,
                                 public KyrIAnnPointGeometry {
public:
    KyrAnnDimGeometryStandIn(KyrBaseUnknown* dimension, const KyrIID& iid) : _dimension(dimension), _iid(iid) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // One class serves four roles, and this test keeps a carrier, for example, from being
        // taken for a dimension geometry. The role also decides which points GetExtremities gives.
        if (iid != _iid) return KyrBaseUnknown::QueryOwnInterface(iid);
        if (iid == IID_KyrIAnnDimensionGeometry) return static_cast<KyrIAnnDimensionGeometry*>(this);
        if (iid == IID_KyrIAnnDimLineGeometry) return static_cast<KyrIAnnDimLineGeometry*>(this);
        if (iid == IID_KyrIAnnDimCarrier) return static_cast<KyrIAnnDimCarrier*>(this);
        if (iid == IID_KyrIAnnPointGeometry) return static_cast<KyrIAnnPointGeometry*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    // Made for the role when the script gives it; null otherwise.
    static HRESULT Make(KyrBaseUnknown* dimension, const KyrIID& iid, bool given, KyrBaseUnknown_var& made) {
        made = nullptr;
        if (!given) return S_OK;
        made = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIAnnDimensionGeometry*>(new KyrAnnDimGeometryStandIn(dimension, iid))));
        return S_OK;
    }

    // The dimension geometry.
    HRESULT GetDimLineGeometry(KyrBaseUnknown_var& line) override {
        // The flag in the script is read now, but the points of the line are read when they are
        // asked for. A script changed in between thus shows through a geometry already handed out.
        return Make(_dimension, IID_KyrIAnnDimLineGeometry, Script().line, line);
    }
    // The dimension-line geometry's extremities, or the dimension geometry's final pair.
    HRESULT GetExtremities(KyrMathPoint2D& first, KyrMathPoint2D& second) override {
        const KyrAnnDimGeometryScript& script = Script();
        const bool line = _iid == IID_KyrIAnnDimLineGeometry;
        if (line || script.finalPair) {
            const KyrMathPoint2D* pair = line ? script.lineExtremities : script.extremities;
            first = pair[0];
            second = pair[1];
        }
        return S_OK;
    }
    // The dimension-line geometry.
    int GetKind() override { return Script().kind; }
    HRESULT GetArcCenter(KyrMathPoint2D& centre) override {
        centre = Script().centre;
        return S_OK;
    }
    // On a scripted failure the caller's vector keeps its contents and the status is passed on. On
    // success the vector is replaced, possibly by an empty one.
    HRESULT GetSecondaryPartPoints(std::vector<KyrMathPoint2D>& points) override {
        const KyrAnnDimGeometryScript& script = Script();
        if (SUCCEEDED(script.secondaryStatus)) points = script.secondary;
        return script.secondaryStatus;
    }
    HRESULT GetCarrier(KyrBaseUnknown_var& carrier) override {
        return Make(_dimension, IID_KyrIAnnDimCarrier, Script().carrier, carrier);
    }
    // The carrier.
    HRESULT GetPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) override {
        first = Script().carrierPoints[0];
        second = Script().carrierPoints[1];
        return S_OK;
    }
    // The other geometry.
    HRESULT GetPoint(KyrMathPoint2D& point) override {
        point = Script().otherPoint;
        return S_OK;
    }

private:
    // Looks the script up at each call instead of keeping a copy, which is what lets changes made
    // through KyrAnnDimFactory::Geometry take effect at once. A dimension without a script gets a
    // default one.
    const KyrAnnDimGeometryScript& Script() { return State().geometries[_dimension]; }
    KyrBaseUnknown* _dimension;
    KyrIID _iid;
};

// What the annotation modeler's dimension answers of its own, from the session's data of the dimension.
class KyrAnnDimensionStandIn : public KyrIAnnDimension {
    KyrDeclareClass;

public:
    HRESULT GetDimLine(KyrBaseUnknown_var& line) override {
        line = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIAnnDimLine*>(new KyrAnnDimPartStandIn(GetImpl(), "DimLine", IID_KyrIAnnDimLine))));
        return S_OK;
    }
    // The output is cleared before the test, so a dimension without a value part gives null
    // together with the failure.
    HRESULT GetDimValue(KyrBaseUnknown_var& value) override {
        value = nullptr;
        if (State().withoutValuePart) return E_NOTIMPL;
        value = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIAnnDimLine*>(new KyrAnnDimPartStandIn(GetImpl(), "Value", IID_KyrIAnnDimValue))));
        return S_OK;
    }
    // Gives null with S_OK until the script marks the dimension geometry as present.
    HRESULT GetDimensionGeometry(KyrBaseUnknown_var& geometry) override {
        return KyrAnnDimGeometryStandIn::Make(GetImpl(), IID_KyrIAnnDimensionGeometry,
                                              State().geometries[GetImpl()].dimension, geometry);
    }
    HRESULT GetOtherGeometry(KyrBaseUnknown_var& geometry) override {
        return KyrAnnDimGeometryStandIn::Make(GetImpl(), IID_KyrIAnnPointGeometry, State().geometries[GetImpl()].other,
                                              geometry);
    }
    bool IsConstrained() override { return Data().constrained; }
    HRESULT SetConstrained(bool constrained) override {
        Data().constrained = constrained;
        return S_OK;
    }
    double GetMeasuredValue() override { return Data().measured; }
    // A dimension without a data set has no holder at all, so the holder is null and the status
    // S_OK. A holder that is returned was therefore made with a data set.
    HRESULT GetDataSetHolder(KyrBaseUnknown_var& holder) override {
        holder = nullptr;
        KyrBaseUnknown_var dataSet = Data().dataSet;
        if (!dataSet) return S_OK;
        holder = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnDataSetHolderStandIn(dataSet.get())));
        return S_OK;
    }
    // Three outcomes, all S_OK: no holder when connectionHolder is false, a holder giving null
    // when no connection was set, and a holder giving the connection.
    HRESULT GetConnectionHolder(KyrBaseUnknown_var& holder) override {
        holder = nullptr;
        if (!Data().connectionHolder) return S_OK;
        holder = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnConnectionHolderStandIn(Data().connection.get())));
        return S_OK;
    }

private:
    KyrAnnDimensionData& Data() { return State().dimensions[GetImpl()]; }
};
}  // namespace

KyrImplementClass(KyrAnnDimensionStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
// The texts of the annotation modeler's dimension: the text object of each place.
class KyrAnnDimensionTextsStandIn : public KyrIAnnDimensionTexts {
    KyrDeclareClass;

public:
    HRESULT GetText(int part, int position, KyrBaseUnknown_var& text) override { return Text(part, position, text); }
    HRESULT GetTextObject(int part, int position, KyrBaseUnknown_var& text) override {
        return Text(part, position, text);
    }

private:
    // Accepts parts 1 to 2 and positions 1 to 6, twelve places in all. Part 2 with position 6 is
    // answered, while part 0 or position 7 returns E_INVALIDARG with a null text.
    HRESULT Text(int part, int position, KyrBaseUnknown_var& text) {
        text = nullptr;
        if (part < 1 || part > 2 || position < 1 || position > 6) return E_INVALIDARG;
        text = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIDrwText*>(new KyrAnnDimTextStandIn(GetImpl(), part, position))));
        return S_OK;
    }
};
}  // namespace

KyrImplementClass(KyrAnnDimensionTextsStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
// A kind of the dimension: answered while the session's data of the dimension has it.
template <class Kind, int kKind>
class KyrAnnDimensionKindStandIn : public Kind {
    KyrDeclareClass;

public:
    // The extensions of the four kinds are attached to the type, so they are there for each
    // dimension of it; this cast is what sets one dimension apart from another. It reads the mask
    // when called and returns null if the bit is missing, so a dimension whose kinds are Angle and
    // Length refuses Diameter and Radius.
    static void* Cast(KyrBaseUnknown* object) {
        auto* kind = dynamic_cast<KyrAnnDimensionKindStandIn*>(object);
        if (!kind || !(State().dimensions[kind->GetImpl()].kinds & kKind)) return nullptr;
        return static_cast<Kind*>(kind);
    }
};
// Defines the two meta-class methods for one instantiation of the template. The kind's name is
// turned into a string, so KyrIAnnDimensionAngle gives the class name
// "KyrIAnnDimensionAngleStandIn". The function's static makes the meta class once per process.
// These specializations have to stand before the first use that would instantiate the methods,
// hence before AttachKind.
#define KyrImplementKindStandIn(Kind, kKind)                                                                     \
    template <>                                                                                                  \
    KyrMetaClass* KyrAnnDimensionKindStandIn<Kind, kKind>::MetaObject() {                                        \
        static KyrMetaClass* meta =                                                                              \
            KyrMetaClass::Create(#Kind "StandIn", CodeExtension, "KyrNull", KYR_FRAMEWORK,                       \
                                 KyrBaseUnknown::MetaObject(), sizeof(KyrAnnDimensionKindStandIn<Kind, kKind>)); \
        return meta;                                                                                             \
    }                                                                                                            \
    template <>                                                                                                  \
    KyrMetaClass* KyrAnnDimensionKindStandIn<Kind, kKind>::GetMetaObject() const {                               \
        return MetaObject();                                                                                     \
    }
KyrImplementKindStandIn(KyrIAnnDimensionAngle, KyrAnnDimFactory::Angle);
KyrImplementKindStandIn(KyrIAnnDimensionLength, KyrAnnDimFactory::Length);
KyrImplementKindStandIn(KyrIAnnDimensionDiameter, KyrAnnDimFactory::Diameter);
KyrImplementKindStandIn(KyrIAnnDimensionRadius, KyrAnnDimFactory::Radius);
#undef KyrImplementKindStandIn

template <class Kind, int kKind>
void AttachKind() {
    // Leaves an answer that is already there in place, so calling this again for a kind does not
    // attach it twice.
    if (KyrDictionary::Find(kType, Kind::ClassId())) return;
    KyrDictionary::AttachFake(
        kType, Kind::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimensionKindStandIn<Kind, kKind>); },
        &KyrAnnDimensionKindStandIn<Kind, kKind>::Cast);
}
}  // namespace

namespace {
// The startup of the annotation modeler's dimension: the drafting dimension's attributes, under its own type.
// The startup is declared once per process; the parent type lasts for the session that made such a dimension, so
// a later session's bare "AnnDimension" does not answer the drafting dimension's extensions.
void DeclareStartup() {
    // Stands before the early return on purpose: the parent lasts for one session, so it must be
    // set again even when an earlier session has already declared the startup.
    KyrDictionary::SetSessionLateTypeParent(kType, "DrwDimension");
    if (KyrSpecCatalog::FindStartup(kCatalogue, kType)) return;
    KyrStartupDefinition startup;
    // The copy comes before the two parameters are added, because the assignment replaces the
    // whole list. If the drafting startup is not found, the new startup has just those two.
    if (const KyrStartupDefinition* drafting = KyrSpecCatalog::FindStartup("DraftCatalog.feat", "DrwDimension"))
        startup.attributes = drafting->attributes;
    // Its value parameters, kept while it acts as a constraint.
    startup.attributes.push_back({"valAsLength", KyrSpecKindParameter});
    startup.attributes.push_back({"valAsAngle", KyrSpecKindParameter});
    startup.catalogue = kCatalogue;
    startup.name = kType;
    // The late type is the name the extensions are attached under, so it must stay equal to the
    // type given to AttachFake.
    startup.lateType = kType;
    KyrSpecCatalog::AddStartup(startup);
}

// Attaches the dimension, its texts and its four kinds together. If the type already answers
// KyrIAnnDimension, it returns without attaching the texts or kinds either, and leaves the flag
// unset.
void AttachAnswer() {
    if (State().answerAttached || KyrDictionary::Find(kType, KyrIAnnDimension::ClassId())) return;
    State().answerAttached = true;
    KyrDictionary::AttachFake(
        kType, KyrIAnnDimension::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimensionStandIn); },
        &KyrCastTo<KyrIAnnDimension, KyrAnnDimensionStandIn>);
    KyrDictionary::AttachFake(
        kType, KyrIAnnDimensionTexts::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimensionTextsStandIn); },
        &KyrCastTo<KyrIAnnDimensionTexts, KyrAnnDimensionTextsStandIn>);
    AttachKind<KyrIAnnDimensionAngle, KyrAnnDimFactory::Angle>();
    AttachKind<KyrIAnnDimensionLength, KyrAnnDimFactory::Length>();
    AttachKind<KyrIAnnDimensionDiameter, KyrAnnDimFactory::Diameter>();
    AttachKind<KyrIAnnDimensionRadius, KyrAnnDimFactory::Radius>();
}
}  // namespace

KyrAnnDimFactory::KyrAnnDimFactory(KyrBaseUnknown* view) : _view(view) {
    ++State().alive;
}

KyrAnnDimFactory::~KyrAnnDimFactory() {
    --State().alive;
}

KyrBaseUnknown_var KyrAnnDimFactory::CreateAnnDimension(int type, const KyrListPtrKyrAnnSelection& selections,
                                                        double* position, int measuringMode, int representationMode,
                                                        KyrDrwDimDirection* direction, int f1, int f2) {
    KyrAnnDimCreation creation;
    // The implementation object is recorded, not the interface pointer received, so it can be
    // compared with the GetImpl() of the view. It is null for a factory without a view.
    creation.object = _view ? _view->GetImpl() : nullptr;
    creation.type = type;
    creation.selections = selections.Size();
    creation.position = position;
    creation.measuringMode = measuringMode;
    creation.representationMode = representationMode;
    creation.direction = direction;
    creation.f1 = f1;
    creation.f2 = f2;
    KyrBaseUnknown_var made;
    // Both interfaces are needed: the first gives the container to instantiate in, the second
    // takes the new dimension as a component. A view lacking either one leads to a null result,
    // which is still recorded.
    KyrISpecObject_var view(_view.get());
    KyrIView_var asView(_view.get());
    if (!State().refusing && view && asView) {
        // The startup must be declared before the handler instantiates from it by type and
        // catalogue, and the extensions are attached before the caller receives the feature and
        // queries it.
        DeclareStartup();
        AttachAnswer();
        KyrOsmSUHandler handler(kType, "", kCatalogue);
        KyrISpecObject_var feature;
        KyrBaseUnknown_var container = KyrAdopt(view->GetFeatContainer());
        // The result is assigned after both steps have succeeded, so a feature that could not be
        // added to the view is not returned.
        if (SUCCEEDED(handler.Instanciate(feature, container.get(), nullptr)) && feature &&
            SUCCEEDED(asView->AddComponent(feature.get())))
            made = feature;
    }
    creation.made = made ? made->GetImpl() : nullptr;
    // Reached on success, refusal and failure alike, so each call leaves one entry; made is null
    // in the entries where nothing was returned.
    State().creations.push_back(creation);
    return made;
}

// Gives the session's own list, which the caller may also clear. A later creation can reallocate
// it, so a reference to one entry should not be kept across creations.
std::vector<KyrAnnDimCreation>& KyrAnnDimFactory::Creations() {
    return State().creations;
}

int KyrAnnDimFactory::Alive() {
    return State().alive;
}

// Ignores a null dimension, as the other setters that take one do. The value can be set at any
// time, since GetMeasuredValue reads the record at each call.
void KyrAnnDimFactory::SetMeasuredValue(KyrBaseUnknown* dimension, double value) {
    if (dimension) State().dimensions[dimension->GetImpl()].measured = value;
}

void KyrAnnDimFactory::SetDataSet(KyrBaseUnknown* dimension, KyrBaseUnknown* dataSet) {
    if (dimension) State().dimensions[dimension->GetImpl()].dataSet = dataSet;
}

// Replaces the whole mask. To add a kind, the caller has to pass the earlier bits as well.
void KyrAnnDimFactory::SetKinds(KyrBaseUnknown* dimension, int kinds) {
    if (dimension) State().dimensions[dimension->GetImpl()].kinds = kinds;
}

// Returns the live script for the caller to fill in. A null dimension is given the record under
// the null key, which is shared by all such calls.
KyrAnnDimGeometryScript& KyrAnnDimFactory::Geometry(KyrBaseUnknown* dimension) {
    return State().geometries[dimension ? dimension->GetImpl() : nullptr];
}

void KyrAnnDimFactory::SetRefusing(bool refusing) {
    State().refusing = refusing;
}

// Sets both fields together. With holder false the connection is still stored, but
// GetConnectionHolder does not show it.
void KyrAnnDimFactory::SetGeometryConnection(KyrBaseUnknown* dimension, KyrBaseUnknown* connection, bool holder) {
    if (!dimension) return;
    KyrAnnDimensionData& data = State().dimensions[dimension->GetImpl()];
    data.connection = connection;
    data.connectionHolder = holder;
}

namespace {
// The dimension's build and isolation as a paste sees them (KyrAnnDimFactory::AttachPasteModel); the other
// settings of the model are not kept here.
class KyrAnnDimPasteModelStandIn : public KyrIDrwDimDimensionMdl, public KyrIIsolate {
    KyrDeclareClass;

public:
    HRESULT Build(int mode) override {
        // The mode is recorded before the answer is read, so a build set to fail still counts as
        // attempted.
        Data().builds.push_back(mode);
        return Data().buildAnswer;
    }
    HRESULT Isolate(int mode) override {
        Data().isolations.push_back(mode);
        return S_OK;
    }
    // The state is optional: it is set to 0 when a pointer is given and skipped when it is null.
    int HasImpossibleUpdateColor(int* state) override {
        if (state) *state = 0;
        return 0;
    }
    int GetCreationType() override { return 0; }
    void SetCreationType(int) override {}
    void Move(const double*, int) override {}
    // Goes through Build, so it is recorded as mode 20 and returns the same configured answer.
    HRESULT Rebuild() override { return Build(20); }
    int GetValueSide() override { return 0; }
    void SetValueSide(unsigned char) override {}
    HRESULT SetPositioningMode(int) override { return E_NOTIMPL; }
    int GetPositioningMode() override { return 0; }
    HRESULT SetExtLinesVisibility(unsigned char, unsigned char) override { return E_NOTIMPL; }
    HRESULT GetExtLinesVisibility(int&, int&) override { return E_NOTIMPL; }
    HRESULT SetExtLine3DFlag(unsigned char) override { return E_NOTIMPL; }
    int IsExtLine3D() override { return 0; }
    int GetDimStyleVersion() override { return 0; }
    HRESULT SetDimensionNullFlag(unsigned char) override { return E_NOTIMPL; }
    int IsDimensionNull() override { return 0; }
    HRESULT SetGeometricAngleMode(int) override { return E_NOTIMPL; }
    int GetGeometricAngleMode() override { return 0; }
    HRESULT RerouteReference(int, KyrBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT ReplaceReferences(KyrListPtrKyrAnnSelection&, int) override { return E_NOTIMPL; }
    int GetMultiTolStatus() override { return 0; }
    void SetMultiTolStatus(int) override {}
    HRESULT GetLimitingElements(KyrListValKyrBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT SetLimitingElements(KyrListValKyrBaseUnknown_var&, int) override { return E_NOTIMPL; }
    HRESULT SetStringValue(KyrUnicodeString) override { return E_NOTIMPL; }
    HRESULT GetStringValue(KyrUnicodeString&) override { return E_NOTIMPL; }
    HRESULT SetAngleSector(int) override { return E_NOTIMPL; }
    HRESULT GetAngleSector(int&) override { return E_NOTIMPL; }
    HRESULT GetAddBreakGap(int&) override { return E_NOTIMPL; }
    HRESULT SetAddBreakGap(int) override { return E_NOTIMPL; }
    HRESULT GetBreakMode(int&) override { return E_NOTIMPL; }
    HRESULT SetBreakMode(int) override { return E_NOTIMPL; }
    HRESULT GetBreakGap(double&) override { return E_NOTIMPL; }
    HRESULT SetBreakGap(double) override { return E_NOTIMPL; }
    HRESULT SetMeasuringRepresentationModes(int, int) override { return E_NOTIMPL; }
    HRESULT GetMeasuringRepresentationModes(int&, int&) override { return E_NOTIMPL; }
    HRESULT GetDirection(int&, int&, KyrBaseUnknown_var&, double&) override { return E_NOTIMPL; }
    HRESULT GetDirection(int&, int&, double*) override { return E_NOTIMPL; }
    HRESULT SetDirection(int, int, KyrBaseUnknown_var, double) override { return E_NOTIMPL; }
    HRESULT SetDirection(int, int, double*) override { return E_NOTIMPL; }

private:
    KyrAnnDimensionData& Data() { return State().dimensions[GetImpl()]; }
};
}  // namespace

KyrImplementClass(KyrAnnDimPasteModelStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

// Runs the same preparation as a creation, so the model can be attached before the first dimension
// of the session is made.
void KyrAnnDimFactory::AttachPasteModel() {
    DeclareStartup();
    AttachAnswer();
    KyrDictionary::AttachFake(
        kType, KyrIDrwDimDimensionMdl::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimPasteModelStandIn); },
        &KyrCastTo<KyrIDrwDimDimensionMdl, KyrAnnDimPasteModelStandIn>, true);
    KyrDictionary::AttachFake(
        kType, KyrIIsolate::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimPasteModelStandIn); },
        &KyrCastTo<KyrIIsolate, KyrAnnDimPasteModelStandIn>, true);
}

void KyrAnnDimFactory::SetBuildAnswer(KyrBaseUnknown* dimension, HRESULT answer) {
    if (dimension) State().dimensions[dimension->GetImpl()].buildAnswer = answer;
}

// Gives the live list, so a caller can clear it between two steps and then see just the later
// builds. With a null dimension it is the list under the null key.
std::vector<int>& KyrAnnDimFactory::Builds(KyrBaseUnknown* dimension) {
    return State().dimensions[dimension ? dimension->GetImpl() : nullptr].builds;
}

std::vector<int>& KyrAnnDimFactory::Isolations(KyrBaseUnknown* dimension) {
    return State().dimensions[dimension ? dimension->GetImpl() : nullptr].isolations;
}

namespace {
// A drafting dimension's early objects, each with its blocks of "BasicEasy".
struct KyrAnnDimEarly {
    const char* type;
    const char* name;
    std::vector<const char*> blocks;
};
// The order matters: Dress takes entry 0 as the dimension's early object, entry 1 as the lines and
// entry 2 as the value, and its array of three has to match the number of entries here.
const KyrAnnDimEarly kEarlies[] = {
    {"KyrDrwDimensionEarly", "DimensionEarly", {"DimInst", "DimStyle", "DimCumul"}},
    {"KyrDrwDimLinesEarly",
     "LinesEarly",
     {"DimLine", "FShortLine", "ExtensionLine", "LeftGapList", "RightGapList", "Funnel", "DimMath"}},
    {"KyrDrwDimValueEarly",
     "ValueEarly",
     {"DimValInst", "DimValStyle", "DimValCompMain", "DimValCompDual", "DimTolMain", "DimTolDual", "DimValChfFmt"}},
};

// Gives the new dimension its three early objects: the dimension's, linked from the feature, holding the lines
// (component 1 of "DimInst") and the value (component 2).
void Dress(KyrISpecObject* feature) {
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIEarlySpec_var made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = KyrCreateEarlySpec(kEarlies[i].type, kEarlies[i].name, container.get());
        // Stops at the first early object that cannot be made. Linking starts after the loop, so
        // in that case the feature is not given a partial set.
        if (!made[i]) return;
        // Creates the listed blocks in order, with 2 as the fourth argument for "DimMath" and 1
        // for the others. The conversion to std::string makes this a comparison of text and not of
        // pointers.
        for (const char* block : kEarlies[i].blocks)
            made[i]->CreateBlock("BasicEasy", block, 1024, std::string(block) == "DimMath" ? 2 : 1, 0);
    }
    KyrISpecAttrAccess_var access(feature);
    KyrISpecObject_var early(made[0].get());
    if (!access || !early) return;
    access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), early);
    // The block is selected before the components are set, because the SetComponent calls name no
    // block themselves.
    made[0]->SelectBlock("DimInst");
    made[0]->SetComponent(made[1].get(), 1, 0, 0);
    made[0]->SetComponent(made[2].get(), 2, 0, 0);
}
}  // namespace

KyrBaseUnknown_var KyrAnnDimFactory::CreateFromDefinition(KyrBaseUnknown* view,
                                                          const KyrDimensionDefinition& definition) {
    // Recorded before anything is tried, so the definition is kept even when the creation is
    // refused.
    State().definitions.push_back(definition);
    // Initialized to zero, as are the angle and location, because the status of
    // GetDimLineOrientation is not checked. The element and angle are filled by that call but not
    // passed on.
    KyrDrwDimMeasuringMode measuring{};
    KyrDrwDimRepresentationMode representation{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    definition.GetDimLineOrientation(measuring, representation, element, angle);
    double location[2] = {0.0, 0.0};
    // Decides between passing the point and passing null, so a definition without a location is
    // not mistaken for one located at (0, 0).
    const bool located = SUCCEEDED(definition.GetLocationPoint(location));
    // A temporary factory for this one call: it counts in Alive until the function returns. Going
    // through CreateAnnDimension means the call also leaves an entry in Creations, with zero
    // selections and a null direction.
    KyrAnnDimFactory factory(view);
    KyrBaseUnknown_var made =
        factory.CreateAnnDimension(definition.GetDimensionType(), KyrListPtrKyrAnnSelection(),
                                   located ? location : nullptr, int(measuring), int(representation), nullptr, 0, 0);
    // The early objects are added when a dimension was really made. Dimensions created directly
    // from selections do not pass here and do not get them.
    if (KyrISpecObject_var feature{made.get()}) Dress(feature.get());
    return made;
}

// Uses this factory's view but goes through the static path, so a second factory lives during the
// call and Alive is higher by one until it returns.
KyrBaseUnknown_var KyrAnnDimFactory::CreateAnnDimension(const KyrDimensionDefinition& definition) {
    return CreateFromDefinition(_view.get(), definition);
}

std::vector<KyrDimensionDefinition>& KyrAnnDimFactory::Definitions() {
    return State().definitions;
}

// Reading a dimension that was never written to gives an empty record, not an error. The reference
// is live, so writes made later show through it.
const KyrAnnDimKept& KyrAnnDimFactory::Kept(KyrBaseUnknown* dimension) {
    return KeptOf(dimension ? dimension->GetImpl() : nullptr);
}

// Stays in force for the session's dimensions until it is set back; a value part handed out
// earlier keeps working.
void KyrAnnDimFactory::SetWithoutValuePart(bool without) {
    State().withoutValuePart = without;
}
