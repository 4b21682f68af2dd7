#include "KyrAnnDimFactory.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIIsolate.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrOsmSUHandler.h"
#include "KyrRegistration.h"
#include "KyrSpecCatalog.h"
#include "KyrSpecKinds.h"

namespace {
const char* const kCatalogue = "KyrAnnotationModeler.feat";
const char* const kType = "AnnDimension";

// What a dimension of the annotation modeler keeps: its constrained flag, measured value, data set and
// geometry connection, and its builds and isolations as a paste sees them.
struct KyrAnnDimensionData {
    bool constrained = false;
    double measured = 0.0;
    KyrBaseUnknown_var dataSet;
    int kinds = 0;
    KyrBaseUnknown_var connection;
    bool connectionHolder = true;
    HRESULT buildAnswer = S_OK;
    std::vector<int> builds, isolations;
};

struct KyrAnnDimFactoryState : KyrSessionState {
    std::vector<KyrAnnDimCreation> creations;
    std::map<KyrBaseUnknown*, KyrAnnDimensionData> dimensions;
    int alive = 0;
    bool refusing = false;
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

// What the annotation modeler's dimension answers of its own, from the session's data of the dimension.
class KyrAnnDimensionStandIn : public KyrIAnnDimension {
    KyrDeclareClass;

public:
    bool IsConstrained() override { return Data().constrained; }
    HRESULT SetConstrained(bool constrained) override {
        Data().constrained = constrained;
        return S_OK;
    }
    double GetMeasuredValue() override { return Data().measured; }
    HRESULT GetDataSetHolder(KyrBaseUnknown_var& holder) override {
        holder = nullptr;
        KyrBaseUnknown_var dataSet = Data().dataSet;
        if (!dataSet) return S_OK;
        holder = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnDataSetHolderStandIn(dataSet.get())));
        return S_OK;
    }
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
// A kind of the dimension: answered while the session's data of the dimension has it.
template <class Kind, int kKind>
class KyrAnnDimensionKindStandIn : public Kind {
    KyrDeclareClass;

public:
    static void* Cast(KyrBaseUnknown* object) {
        auto* kind = dynamic_cast<KyrAnnDimensionKindStandIn*>(object);
        if (!kind || !(State().dimensions[kind->GetImpl()].kinds & kKind)) return nullptr;
        return static_cast<Kind*>(kind);
    }
};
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
    if (KyrDictionary::Find(kType, Kind::ClassId())) return;
    KyrDictionary::AttachFake(
        kType, Kind::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimensionKindStandIn<Kind, kKind>); },
        &KyrAnnDimensionKindStandIn<Kind, kKind>::Cast);
}
}  // namespace

namespace {
// The startup of the annotation modeler's dimension: the drafting dimension's attributes, under its own type.
void DeclareStartup() {
    if (KyrSpecCatalog::FindStartup(kCatalogue, kType)) return;
    KyrStartupDefinition startup;
    if (const KyrStartupDefinition* drafting = KyrSpecCatalog::FindStartup("DraftCatalog.feat", "DrwDimension"))
        startup.attributes = drafting->attributes;
    // Its value parameters, kept while it acts as a constraint.
    startup.attributes.push_back({"valAsLength", KyrSpecKindParameter});
    startup.attributes.push_back({"valAsAngle", KyrSpecKindParameter});
    startup.catalogue = kCatalogue;
    startup.name = kType;
    startup.lateType = kType;
    KyrSpecCatalog::AddStartup(startup);
    KyrDictionary::SetLateTypeParent(kType, "DrwDimension");
}

void AttachAnswer() {
    if (State().answerAttached || KyrDictionary::Find(kType, KyrIAnnDimension::ClassId())) return;
    State().answerAttached = true;
    KyrDictionary::AttachFake(
        kType, KyrIAnnDimension::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrAnnDimensionStandIn); },
        &KyrCastTo<KyrIAnnDimension, KyrAnnDimensionStandIn>);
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
    KyrISpecObject_var view(_view.get());
    KyrIView_var asView(_view.get());
    if (!State().refusing && view && asView) {
        DeclareStartup();
        AttachAnswer();
        KyrOsmSUHandler handler(kType, "", kCatalogue);
        KyrISpecObject_var feature;
        KyrBaseUnknown_var container = KyrAdopt(view->GetFeatContainer());
        if (SUCCEEDED(handler.Instanciate(feature, container.get(), nullptr)) && feature &&
            SUCCEEDED(asView->AddComponent(feature.get())))
            made = feature;
    }
    creation.made = made ? made->GetImpl() : nullptr;
    State().creations.push_back(creation);
    return made;
}

std::vector<KyrAnnDimCreation>& KyrAnnDimFactory::Creations() {
    return State().creations;
}

int KyrAnnDimFactory::Alive() {
    return State().alive;
}

void KyrAnnDimFactory::SetMeasuredValue(KyrBaseUnknown* dimension, double value) {
    if (dimension) State().dimensions[dimension->GetImpl()].measured = value;
}

void KyrAnnDimFactory::SetDataSet(KyrBaseUnknown* dimension, KyrBaseUnknown* dataSet) {
    if (dimension) State().dimensions[dimension->GetImpl()].dataSet = dataSet;
}

void KyrAnnDimFactory::SetKinds(KyrBaseUnknown* dimension, int kinds) {
    if (dimension) State().dimensions[dimension->GetImpl()].kinds = kinds;
}

void KyrAnnDimFactory::SetRefusing(bool refusing) {
    State().refusing = refusing;
}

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
        Data().builds.push_back(mode);
        return Data().buildAnswer;
    }
    HRESULT Isolate(int mode) override {
        Data().isolations.push_back(mode);
        return S_OK;
    }
    int HasImpossibleUpdateColor(int* state) override {
        if (state) *state = 0;
        return 0;
    }
    int GetCreationType() override { return 0; }
    void SetCreationType(int) override {}
    void Move(const double*, int) override {}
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
    HRESULT RerouteReference(KyrBaseUnknown*, KyrBaseUnknown*) override { return E_NOTIMPL; }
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

std::vector<int>& KyrAnnDimFactory::Builds(KyrBaseUnknown* dimension) {
    return State().dimensions[dimension ? dimension->GetImpl() : nullptr].builds;
}

std::vector<int>& KyrAnnDimFactory::Isolations(KyrBaseUnknown* dimension) {
    return State().dimensions[dimension ? dimension->GetImpl() : nullptr].isolations;
}
