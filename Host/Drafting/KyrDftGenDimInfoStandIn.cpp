#include "KyrDftGenDimInfoStandIn.h"

#include "KyrHostSession.h"

KyrImplementClass(KyrDftLinkContextStandIn, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDftGenDimInfoStandIn, Implementation, KyrSpecObject, KyrNull);

void* KyrDftLinkContextStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftLinkContext) return static_cast<KyrIDftLinkContext*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDftLinkContextStandIn::GetLinkInputs(KyrBaseUnknown_var& firstInput, KyrBaseUnknown_var& secondInput,
                                                KyrListValKyrIPrdObject_var& productList) {
    firstInput = first;
    secondInput = second;
    productList = products;
    return S_OK;
}

KyrDftGenDimInfoStandIn::KyrDftGenDimInfoStandIn() : KyrSpecObject("DftGenDimInfo", "DftGenDimInfo") {}

void* KyrDftGenDimInfoStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftGenDimInfo) return static_cast<KyrIDftGenDimInfo*>(this);
    if (iid == IID_KyrISpecObject && !answersSpecObject) return nullptr;
    return KyrSpecObject::QueryOwnInterface(iid);
}

void KyrDftGenDimInfoStandIn::ReleaseContents() {
    // What a test set may hold the dimension that holds this information.
    firstStored = secondStored = firstElement = secondElement = linkContext = firstLink = secondLink = viewObject =
        nullptr;
    handedObject = generatedSource = nullptr;
    genDimDescription = feature = featureObject = boundaryAccess = contextElement = nullptr;
    KyrSpecObject::ReleaseContents();
}

HRESULT KyrDftGenDimInfoStandIn::SetGeneratingLinks(KyrBaseUnknown* first, int flag, KyrBaseUnknown* second) {
    calls.emplace_back("SetGeneratingLinks");
    firstLink = first;
    secondLink = second;
    linksFlag = flag;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetGeneratingElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var* second) {
    calls.emplace_back("GetGeneratingElements");
    if (FAILED(elementsStatus)) return elementsStatus;
    first = firstElement;
    if (second) *second = secondElement;
    return elementsStatus;
}

HRESULT KyrDftGenDimInfoStandIn::GetLinkContext(KyrBaseUnknown_var& context) {
    calls.emplace_back("GetLinkContext");
    if (FAILED(linkContextStatus)) return linkContextStatus;
    context = linkContext;
    return linkContextStatus;
}

HRESULT KyrDftGenDimInfoStandIn::SetFirstStoredObject(KyrBaseUnknown* object) {
    calls.emplace_back("SetFirstStoredObject");
    firstStored = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetFirstStoredObject(KyrBaseUnknown_var& object) {
    calls.emplace_back("GetFirstStoredObject");
    if (FAILED(firstStoredStatus)) return firstStoredStatus;
    object = firstStored;
    return firstStoredStatus;
}

HRESULT KyrDftGenDimInfoStandIn::SetSecondStoredObject(KyrBaseUnknown* object) {
    calls.emplace_back("SetSecondStoredObject");
    secondStored = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetSecondStoredObject(KyrBaseUnknown_var& object) {
    calls.emplace_back("GetSecondStoredObject");
    if (FAILED(secondStoredStatus)) return secondStoredStatus;
    object = secondStored;
    return secondStoredStatus;
}

HRESULT KyrDftGenDimInfoStandIn::SetGeneratedLinks(KyrBaseUnknown* first, KyrISpecObject* object,
                                                   KyrBaseUnknown* second) {
    calls.emplace_back("SetGeneratedLinks");
    firstLink = first;
    secondLink = second;
    handedObject = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::SetGeneratedSource(KyrBaseUnknown* source) {
    calls.emplace_back("SetGeneratedSource");
    if (refuseSource) return E_FAIL;
    // The host keeps the source as the information's first stored object, where the dimension finds it.
    generatedSource = source;
    firstStored = source;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::SetGeneratedIdentifier(const KyrUnicodeString& text) {
    calls.emplace_back("SetGeneratedIdentifier");
    identifier = text;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetGeneratedIdentifier(KyrUnicodeString& text) {
    calls.emplace_back("GetGeneratedIdentifier");
    if (identifier.IsEmpty()) return E_FAIL;
    text = identifier;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetViewTransformation(KyrMathTransformation*& transformation) {
    calls.emplace_back("GetViewTransformation");
    transformation = hasViewTransformation ? new KyrMathTransformation(viewTransformation) : nullptr;
    return transformation ? S_OK : S_FALSE;
}

namespace {
struct GenDimInfoState : KyrSessionState {
    bool refuse = false, refuseSources = false, hideFactory = false;
    std::vector<KyrSmartPtr<KyrDftGenDimInfoStandIn>> made;
};
}  // namespace

KyrSmartPtr<KyrDftGenDimInfoStandIn> KyrDftGenDimInfoStandIn::Make(KyrBaseUnknown*) {
    GenDimInfoState& state = KyrHostSession::State<GenDimInfoState>();
    if (state.refuse) return nullptr;
    KyrSmartPtr<KyrDftGenDimInfoStandIn> made = KyrAdopt(new KyrDftGenDimInfoStandIn);
    made->refuseSource = state.refuseSources;
    state.made.push_back(made);
    return made;
}

void KyrDftGenDimInfoStandIn::Refuse(bool refuse) {
    KyrHostSession::State<GenDimInfoState>().refuse = refuse;
}

std::vector<KyrSmartPtr<KyrDftGenDimInfoStandIn>>& KyrDftGenDimInfoStandIn::Made() {
    return KyrHostSession::State<GenDimInfoState>().made;
}

void KyrDftGenDimInfoStandIn::RefuseSources(bool refuse) {
    KyrHostSession::State<GenDimInfoState>().refuseSources = refuse;
}

void KyrDftGenDimInfoStandIn::HideDraftingFactory(bool hide) {
    KyrHostSession::State<GenDimInfoState>().hideFactory = hide;
}

bool KyrDftGenDimInfoStandIn::DraftingFactoryHidden() {
    return KyrHostSession::State<GenDimInfoState>().hideFactory;
}

HRESULT KyrDftGenDimInfoStandIn::ComputeWithView(KyrBaseUnknown* view, KyrBaseUnknown_var& object) {
    calls.emplace_back("ComputeWithView");
    views.push_back(view ? view->GetImpl() : nullptr);
    if (FAILED(viewStatus)) return viewStatus;
    object = viewObject;
    return viewStatus;
}

HRESULT KyrDftGenDimInfoStandIn::ComputeWithView(KyrBaseUnknown* view, KyrMathTransformation& transformation) {
    calls.emplace_back("ComputeWithViewTransformation");
    views.push_back(view ? view->GetImpl() : nullptr);
    if (FAILED(viewStatus)) return viewStatus;
    transformation = viewTransformation;
    return viewStatus;
}

HRESULT KyrDftGenDimInfoStandIn::GetGenDimDescription(KyrBaseUnknown_var& description) {
    calls.push_back("GetGenDimDescription");
    description = genDimDescription;
    return description ? S_OK : E_FAIL;
}

HRESULT KyrDftGenDimInfoStandIn::GetFeatureAndObject(KyrBaseUnknown_var& featureOut, KyrBaseUnknown_var& object) {
    calls.push_back("GetFeatureAndObject");
    if (FAILED(featureStatus)) return featureStatus;
    featureOut = feature;
    object = featureObject;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetTransformationForView(KyrBaseUnknown* view,
                                                          KyrMathTransformation*& transformation) {
    calls.push_back("GetTransformationForView");
    views.push_back(view);
    transformation = nullptr;
    if (FAILED(transformationStatus)) return transformationStatus;
    if (hasTransformationForView) {
        transformation = new KyrMathTransformation(transformationForView);
        ++transformationsHanded;
    }
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetValueText(KyrUnicodeString& text) {
    calls.push_back("GetValueText");
    text = valueText;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::GetBoundaryAccess(KyrBaseUnknown_var& access) {
    calls.push_back("GetBoundaryAccess");
    access = boundaryAccess;
    return access ? S_OK : E_FAIL;
}

HRESULT KyrDftGenDimInfoStandIn::SetBoundaryAccess(KyrBaseUnknown* access) {
    calls.push_back("SetBoundaryAccess");
    boundaryAccess = access;
    return S_OK;
}

HRESULT KyrDftGenDimInfoStandIn::SetGenerationContext(KyrBaseUnknown* element, const KyrString& key,
                                                      const KyrMathTransformation* transformation) {
    calls.push_back("SetGenerationContext");
    contextElement = element;
    contextKey = key;
    hasContextTransformation = transformation != nullptr;
    if (transformation) contextTransformation = *transformation;
    return S_OK;
}
