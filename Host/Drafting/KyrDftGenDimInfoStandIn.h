// The host's generated-dimension information: a feature (late type "DftGenDimInfo") answering KyrIDftGenDimInfo
// with what a test sets: its two stored objects, its generating elements, its link context, the status of each
// read, and whether it answers KyrISpecObject at all. It journals every KyrIDftGenDimInfo call by name and keeps
// what it was given.
#pragma once
#include <string>
#include <vector>

#include "KyrIDftGenDimInfo.h"
#include "KyrIDftLinkContext.h"
#include "KyrMathTransformation.h"
#include "KyrSpecObject.h"

// A link context as a test sets it: the two link inputs and the products.
class KyrDftLinkContextStandIn : public KyrIDftLinkContext {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetLinkInputs(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second,
                          KyrListValKyrIPrdObject_var& products) override;

    KyrBaseUnknown_var first, second;
    KyrListValKyrIPrdObject_var products;
};

class KyrDftGenDimInfoStandIn : public KyrSpecObject, public KyrIDftGenDimInfo {
    KyrDeclareClass;

public:
    KyrDftGenDimInfoStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    void ReleaseContents() override;

    HRESULT SetGeneratingLinks(KyrBaseUnknown* firstLink, int flag, KyrBaseUnknown* secondLink) override;
    HRESULT GetGeneratingElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var* second) override;
    HRESULT GetLinkContext(KyrBaseUnknown_var& context) override;
    HRESULT SetFirstStoredObject(KyrBaseUnknown* object) override;
    HRESULT GetFirstStoredObject(KyrBaseUnknown_var& object) override;
    HRESULT SetSecondStoredObject(KyrBaseUnknown* object) override;
    HRESULT GetSecondStoredObject(KyrBaseUnknown_var& object) override;
    HRESULT SetGeneratedLinks(KyrBaseUnknown* firstLink, KyrISpecObject* object, KyrBaseUnknown* secondLink) override;
    HRESULT SetGeneratedSource(KyrBaseUnknown* source) override;
    HRESULT SetGeneratedIdentifier(const KyrUnicodeString& identifier) override;
    // The identifier set; E_FAIL while it is empty.
    HRESULT GetGeneratedIdentifier(KyrUnicodeString& identifier) override;
    HRESULT GetViewTransformation(KyrMathTransformation*& transformation) override;

    // One made by a drawing container's drafting factory: null when the session refuses them; each made one is
    // kept in the session's list, in order.
    static KyrSmartPtr<KyrDftGenDimInfoStandIn> Make(KyrBaseUnknown* container);
    static void Refuse(bool refuse);
    // Whether the ones made from now refuse the source handed to them.
    static void RefuseSources(bool refuse);
    // Whether drawing containers answer their drafting factory (KyrIDrwFactory) at all in this session.
    static void HideDraftingFactory(bool hide);
    static bool DraftingFactoryHidden();
    static std::vector<KyrSmartPtr<KyrDftGenDimInfoStandIn>>& Made();
    // What the test sets for the view given (viewStatus; on failure the output is left as the caller set it);
    // the views given are kept, in order.
    HRESULT ComputeWithView(KyrBaseUnknown* view, KyrBaseUnknown_var& object) override;
    HRESULT ComputeWithView(KyrBaseUnknown* view, KyrMathTransformation& transformation) override;
    // What the test sets below (each with its status; the transformation allocated only with one set).
    HRESULT GetGenDimDescription(KyrBaseUnknown_var& description) override;
    HRESULT GetFeatureAndObject(KyrBaseUnknown_var& feature, KyrBaseUnknown_var& object) override;
    HRESULT GetTransformationForView(KyrBaseUnknown* view, KyrMathTransformation*& transformation) override;
    HRESULT GetValueText(KyrUnicodeString& text) override;
    // The access set (E_FAIL, null, without); the access and the context handed in are kept below.
    HRESULT GetBoundaryAccess(KyrBaseUnknown_var& access) override;
    HRESULT SetBoundaryAccess(KyrBaseUnknown* access) override;
    HRESULT SetGenerationContext(KyrBaseUnknown* element, const KyrString& key,
                                 const KyrMathTransformation* transformation) override;
    KyrBaseUnknown_var boundaryAccess;
    KyrBaseUnknown_var contextElement;
    KyrString contextKey;
    bool hasContextTransformation = false;
    KyrMathTransformation contextTransformation;

    KyrBaseUnknown_var genDimDescription;  // none: its query fails
    KyrBaseUnknown_var feature, featureObject;
    HRESULT featureStatus = S_OK;
    bool hasTransformationForView = false;
    HRESULT transformationStatus = S_OK;
    KyrMathTransformation transformationForView;
    int transformationsHanded = 0;  // the transformations allocated for callers
    KyrUnicodeString valueText;

    // Test side. A failing read status leaves the output as the caller set it.
    bool answersSpecObject = true;
    KyrBaseUnknown_var firstStored, secondStored;
    HRESULT firstStoredStatus = S_OK, secondStoredStatus = S_OK;
    KyrBaseUnknown_var firstElement, secondElement;
    HRESULT elementsStatus = S_OK;
    KyrBaseUnknown_var linkContext;
    HRESULT linkContextStatus = S_OK;
    // The calls, by operation name, in order.
    std::vector<std::string> calls;
    // The links last given (SetGeneratingLinks), with the flag; the stored objects written are kept above.
    KyrBaseUnknown_var firstLink, secondLink;
    int linksFlag = -1;
    // A generated dimension's links, the object handed with them, its source and identifier; a refused source
    // answers E_FAIL; the view transformation handed out (none until set).
    KyrBaseUnknown_var handedObject, generatedSource;
    KyrUnicodeString identifier;
    bool refuseSource = false;
    bool hasViewTransformation = false;
    KyrMathTransformation viewTransformation;
    // What the computations with a view answer (the transformation is the view transformation above), and the
    // views they were given (no reference).
    KyrBaseUnknown_var viewObject;
    HRESULT viewStatus = S_OK;
    std::vector<KyrBaseUnknown*> views;
};
