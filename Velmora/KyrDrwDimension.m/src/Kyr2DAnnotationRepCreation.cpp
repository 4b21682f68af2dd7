// Creation of a 2D annotation representation: the legacy display context of the element through which the
// annotation is drawn (model, element, transformation, mirroring, scale), the build of its graphic primitives
// and its status colour.
#include <cmath>
#include <string>

#include "Kyr2DAnnotationGPBuilder.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrDrwLineThicknessTable.h"
#include "KyrError.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDftMirroringGroupMaster.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwTextProperties.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrMathConstants.h"
#include "KyrSpecLocalValue.h"
#include "KyrTrace.h"
#include "KyrvaModel.h"
#include "LgcTextGpVersionner.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRep");

// From this ditto parameter on, the scale inside a ditto no longer depends on the drafting context.
constexpr int kDittoScaleChange = 51400;

// The version of the legacy text groups while the annotation is drawn: its own when it is an annotation
// component, else 0.
int TextGroupVersion(KyrBaseUnknown* annotation) {
    // Stays 0 for an annotation that is not an annotation component.
    int version = 0;
    if (KyrIDrwAnnotationComponent_var(annotation)) KyrDrwAnnComponentServices::GetVersionNumber(annotation, version);
    return version;
}

// The display name of an annotation in traces: its feature's name, else empty.
std::string DisplayName(KyrBaseUnknown* annotation) {
    KyrISpecObject_var feature(annotation);
    return feature ? feature->GetName().ConvertToUTF8() : std::string();
}

// The model and the view-to-model part of the legacy display context.
void SetModelContext(const Kyr4x4Matrix* viewToModel, int element, Kyr2DAnnotationRep::VisuContext context) {
    // Without a current model, number 1 is used, so tcvco4 gets a model number in either case.
    KyrvaModel* current = KyrvaModel::GetCurrent();
    int model = current ? current->GetMnum() : 1;
    double values[12] = {};
    int flag = 0, word = 0;
    if (viewToModel) {
        float axes[4][3];
        viewToModel->GetComponents(axes[0], axes[1], axes[2], axes[3]);
        // The four triples are laid end to end: axis 1, component 2 lands in values[5], and the
        // fourth triple starts at values[9]. Without a matrix the values stay zero and flag stays
        // 0.
        for (int axis = 0; axis < 4; ++axis)
            for (int i = 0; i < 3; ++i) values[axis * 3 + i] = axes[axis][i];
        flag = 1;
        // The element number reaches tcvco4 only for LegacyElement with a matrix; otherwise the
        // word stays 0.
        if (context == Kyr2DAnnotationRep::LegacyElement) word = element;
    }
    int zero = 0, kind = 2;
    tcvco4(&model, &word, &zero);
    tcvco3(&kind, &flag, values);
}

// The legacy mirroring: off, then on with the mirroring group's data when the annotation leads one.
void SetMirroring(KyrBaseUnknown* annotation) {
    // The mirroring is legacy state that outlasts a call, so it is switched off first; otherwise
    // an annotation without a mirroring group could be drawn with the setting of an earlier one.
    int off = 0;
    double first[4] = {}, second[4] = {}, third[2] = {};
    tcvsmr(&off, first, second, third);
    KyrIDftMirroringGroupMaster_var master(annotation);
    KyrIDftMirroringGroup_var group;
    // If GetMirroringData fails, whatever it left in the arrays is not passed on and mirroring
    // stays off.
    if (master && SUCCEEDED(master->GetMirroringGroup(group)) && group &&
        SUCCEEDED(group->GetMirroringData(first, second, third))) {
        int on = 1;
        tcvsmr(&on, first, second, third);
    }
}

// The 2D presentation context of the annotation: its presentation's, else the one the annotation modeler finds.
KyrIAnn2DPresentationContext_var PresentationContext(KyrBaseUnknown* annotation) {
    KyrIAnn2DPresentationContext_var context;
    // An annotation with a presentation gets that presentation's context or none; the toolbox is
    // not asked as a second try. The status is not tested, so callers go by the returned pointer.
    if (KyrIAnnPresentation_var presentation{annotation}) {
        presentation->Get2DPresentationContext(context);
    } else {
        KyrAnnModelToolbox::Get2DPresentationContext(annotation, context);
    }
    return context;
}
// Runs a construction body in the host guard. On a host error it is reported and, when the form closes the legacy
// visualisation, the visualisation is closed all the same; the answer is then false.
template <class Body>
bool Constructed(Body&& body, bool closes) {
    if (SUCCEEDED(KyrGuarded(body))) return true;
    KyrCheckBool(false, "host error while the representation is made");
    // Closing runs in a guard of its own, so a second host error raised by v2sco4 does not leave
    // the error path.
    if (closes) KyrGuarded([] { v2sco4(); });
    return false;
}

// The scale and angle (radians) of a presentation context: 1 and 0 unless it gives them.
void ContextScaleAndAngle(KyrIAnn2DPresentationContext* presentation, double& scale, double& angle) {
    // The calls write into locals, so one that fails after writing something cannot alter the
    // defaults. The second factor is dropped.
    double givenScale = 1.0, second = 1.0, givenAngle = 0.0;
    scale = SUCCEEDED(presentation->GetScale(givenScale, second)) ? givenScale : 1.0;
    angle = SUCCEEDED(presentation->GetAngle(givenAngle)) ? givenAngle : 0.0;
}
}  // namespace

// Brings the members shared by the construction forms to their starting state. _context, _element
// and _mirrored are not touched, so they may be set before; ReadColorTable has to come after,
// because _colorTable is cleared here.
void Kyr2DAnnotationRep::InitContext(const KyrModelIdentificator* identificator) {
    _bound = 0;
    for (KyrMathPoint2Df& corner : _frame) corner = KyrMathPoint2Df(0.0f, 0.0f);
    _feature = 0;
    // The rep keeps its own copy, so it does not depend on the lifetime of the caller's
    // identificator. A null one leaves the member empty, which ConstructElement and ComputeVisu
    // test before use.
    _identificator = identificator ? std::make_unique<KyrModelIdentificator>(*identificator) : nullptr;
    KyrDrwGetLineThicknessTable().Reset(identificator ? identificator->GetObject() : nullptr, nullptr);
    _colorTable = nullptr;
    _codeVisu.reset();
}

// Builds in two steps, a tagged constructor and then ConstructElement under the guard, so that a
// failure can be answered with null. Null means no memory or a host error; after a host error the
// rep has already gone through Destroy.
Kyr2DAnnotationRep* Kyr2DAnnotationRep::CreateRep(const KyrModelIdentificator& identificator, int element,
                                                  VisuContext context, const Kyr4x4Matrix* viewToModel, int closeFlag,
                                                  const Kyr3x3Matrix* ditto, int dittoParameter) {
    auto* rep = new (std::nothrow) Kyr2DAnnotationRep(CreationTag{});
    if (!rep) return nullptr;
    rep->_context = context;
    rep->_element = element;
    rep->_mirrored = 0;
    rep->InitContext(&identificator);
    if (!Constructed([&] { rep->ConstructElement(viewToModel, closeFlag, ditto, dittoParameter); }, closeFlag != 0)) {
        rep->Destroy();
        return nullptr;
    }
    return rep;
}

// Sets up the legacy context first and draws last: model, mirroring, presentation, view
// transformation, the v2sco1 to v2sco3 sequence, then ComputeVisu. It needs InitContext to have
// run, since the annotation comes from _identificator, and it relies on Constructed to catch host
// errors.
void Kyr2DAnnotationRep::ConstructElement(const Kyr4x4Matrix* viewToModel, int closeFlag, const Kyr3x3Matrix* ditto,
                                          int dittoParameter) {
    KyrBaseUnknown* annotation = _identificator ? _identificator->GetObject() : nullptr;
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationRep::Kyr2DAnnotationRep");
    // The annotation object itself, not its name.
    trace.TraPrint("Model=%p, jele=%d\n", static_cast<void*>(annotation), _element);
    // This must stay a named local: it lives until the method returns and so spans ComputeVisu,
    // while a temporary would be gone before the first legacy call.
    LgcTextGpVersionner version(TextGroupVersion(annotation));

    SetModelContext(viewToModel, _element, _context);
    SetMirroring(annotation);
    KyrIAnn2DPresentationContext_var presentation = PresentationContext(annotation);
    if (presentation) ReadColorTable(presentation.get());

    float scale = 1.0f;
    // For LegacyElement the scale stays 1 and tcvcor is not called; tcvcor3 is called further down
    // instead.
    if (_context != LegacyElement) scale = SetViewTransformation(annotation, presentation.get(), ditto, dittoParameter);

    // Each word is passed as it stands; a routine may update it for the calls that follow.
    int element = _element, word1 = 0, codeVisu = 0, flag1 = 1, count = 0, flag2 = 1;
    // The routines get the address of a local copy, so what v2sco1 writes to it reaches v2sco2
    // while _element keeps the caller's number.
    v2sco1(&element, &word1, &codeVisu, &flag1, &count, &flag2);
    int one = 1, word = 0;
    // The word passed here is also the first argument of v2sco3, so the two calls cannot change
    // places.
    v2sco2(&element, &one, &word);
    if (_context == LegacyElement) {
        int mode = 1, code = 0;
        tcvcor3(&mode, &code);
    }
    int first = 1, second = 1, third = 0;
    CodeVisu none;
    v2sco3(&word, &first, &second, &third, &none);

    ComputeVisu(scale);
    // With closeFlag 0 the visualisation stays open and closing it is left to the caller.
    if (closeFlag) v2sco4();
}

// Works out the scale and the rotation entries, gives both to tcvcor and returns the scale for
// ComputeVisu. Without a spec object or a presentation, the scale stays 1 and the rotation stays
// the identity.
float Kyr2DAnnotationRep::SetViewTransformation(KyrBaseUnknown* annotation, KyrIAnn2DPresentationContext* presentation,
                                                const Kyr3x3Matrix* ditto, int dittoParameter) {
    float scale = 1.0f, factor = 1.0f;
    float block[15] = {};
    // Entries 0, 1, 3 and 4 hold the 2x2 part, which starts as the identity; the others stay zero.
    block[0] = 1.0f;
    block[4] = 1.0f;
    double pair[2] = {2458.5, 1808.0};
    int window[6] = {-32767, 32767, -32767, 32767, -32767, 32767};
    unsigned char flag1 = 1, flag2 = 0;

    if (KyrISpecObject_var(annotation)) {
        _feature = 1;
        if (presentation) {
            int scaleMode = 0;
            // E_FAIL with mode 0 is what an annotation without text properties keeps, and it makes
            // such an annotation follow the ditto or context scale.
            HRESULT scaleStatus = E_FAIL;
            if (KyrIDrwTextProperties_var properties{annotation}) {
                scaleStatus = properties->GetScaleMode(scaleMode);
                if (FAILED(scaleStatus)) scaleMode = 0;
            }
            double contextScale = 1.0, contextAngle = 0.0;
            ContextScaleAndAngle(presentation, contextScale, contextAngle);
            if (ditto) {
                // With a ditto scaling of 2, mode 0 and a status other than S_FALSE, parameter
                // 51399 gives 2 only if the drafting context answers GetViewType, and 1 otherwise;
                // parameter 51400 gives 2 without asking. On S_FALSE the older branch takes the
                // context's scale instead.
                if (dittoParameter < kDittoScaleChange) {
                    int viewType = 0;
                    KyrIAnnDraftingContext_var drafting(presentation);
                    if (drafting && SUCCEEDED(drafting->GetViewType(viewType))) {
                        if (scaleStatus == S_FALSE)
                            scale = static_cast<float>(contextScale);
                        else if (scaleMode == 0)
                            scale = ditto->GetScaling();
                    }
                } else if (scaleMode == 0) {
                    scale = ditto->GetScaling();
                }
                KyrMathVector2Df u, v;
                KyrMathPoint2Df origin;
                ditto->GetComponents(u, v, origin);
                // A negative determinant means the ditto flips its content, so the entries change
                // sign. With u = (1, 0) and v = (0, -1) the determinant is -1 and the entries are
                // 1, 0, 0, -1; the other branch would give -1, 0, 0, 1.
                if (ditto->Determinant() < 0.0f) {
                    _mirrored = 1;
                    block[0] = -v.GetY(), block[1] = u.GetY(), block[3] = v.GetX(), block[4] = -u.GetX();
                } else {
                    // A quarter turn, u = (0, 1) and v = (-1, 0), gives 0, -1, 1, 0, the same
                    // entries as the branch below makes from an angle of pi/2.
                    block[0] = v.GetY(), block[1] = -u.GetY(), block[3] = -v.GetX(), block[4] = u.GetX();
                }
            } else {
                // A mode other than 0 keeps the scale at 1, yet the angle of the context still
                // applies.
                if (scaleMode == 0) scale = static_cast<float>(contextScale);
                const double angle = contextAngle;
                block[0] = static_cast<float>(std::cos(angle)), block[1] = static_cast<float>(-std::sin(angle));
                block[3] = static_cast<float>(std::sin(angle)), block[4] = static_cast<float>(std::cos(angle));
            }
            int kind = 0, value = 0;
            KyrIDft3DViewContext_var view3D(presentation);
            // This stands last because it replaces any scale found above, whatever the mode: a
            // value of 4 gives 0.25. The test against 0 keeps the division defined.
            if (SUCCEEDED(presentation->GetContextKind(kind)) && kind == 3 && view3D &&
                SUCCEEDED(view3D->Get3DContext(value)) && value != 0)
                scale = 1.0f / static_cast<float>(value);
        }
        // An annotation component that is no dimension carries its angle into the legacy element.
        KyrIDrwAnnotationComponent_var component(annotation);
        int reference = 1;
        if (!KyrIDrwDimDimension_var(annotation) && component && SUCCEEDED(component->GetOrientationReference(reference)) &&
            reference == 0) {
            double angle = component->GetOrientation() * KyrDegreeToRadian;
            int element = _element, a = 0, b = 0;
            // giucnz comes first because tcgmrf takes a and b from it. The angle is passed in
            // radians, so an orientation of 90 becomes about 1.5708.
            giucnz(&element, &a, &b);
            int zero = 0, seven = 7, one = 1, five = 5;
            tcgmrf(&a, &zero, &seven, &zero, &zero, &one, &five, &angle, &b);
        }
    }
    tcvcor(&scale, &factor, block, pair, window, &flag1, &flag2);
    return scale;
}

// ConstructElement passes the presentation context, while the CreateRep form that takes a CodeVisu
// passes the annotation itself. The colour table is optional, and a missing link on the way from
// container to model ends the method without failing the rep.
void Kyr2DAnnotationRep::ReadColorTable(KyrBaseUnknown* presentationFeature) {
    KyrISpecObject_var feature(presentationFeature);
    KyrISpecAttrAccess_var access(presentationFeature);
    if (feature && access) {
        KyrISpecAttrKey* key = access->GetAttrKey("ColorTable");
        // Only an exact S_OK counts; SUCCEEDED would also let S_FALSE through.
        if (key && KyrSpecIsLocalValue(feature.get(), key) == S_OK) _colorTable = KyrAdopt(access->GetSpecObject(key));
        if (key) key->Release();
    }
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrvaEntity* entity = GetKyrvaEntity(container.get());
    if (!KyrCheckPointer(entity, KYR_CHECK_NULL_HANDLER)) return;
    KyrvaModel* model = entity->IsOfModel();
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return;
    // Makes the legacy model of the presentation's container valid before it is drawn from.
    model->Validate();
}

void Kyr2DAnnotationRep::ComputeVisu(float scale) {
    // The legacy drawing fills the text-block frame.
    float corners[8] = {};
    tcvcop(corners);
    // The eight floats are x, y pairs: corner 2 takes corners[4] and corners[5].
    for (int i = 0; i < 4; ++i) _frame[i] = KyrMathPoint2Df(corners[2 * i], corners[2 * i + 1]);
    // No method is called on the builder: constructing it does the work on this rep. Its object is
    // null for a rep made without an identificator.
    Kyr2DAnnotationGPBuilder build(_identificator ? _identificator->GetObject() : nullptr, this, scale);
    ApplyColorStatus();
}

// Form for a legacy symbol element. The unnamed parameters, the matrix among them, are ignored,
// the scale is fixed at 1, and mirroring is switched off without asking for a mirroring group.
Kyr2DAnnotationRep* Kyr2DAnnotationRep::CreateRep(const KyrModelIdentificator& identificator, int symbolElement,
                                                  long long* identifiers, float, float, const float*, const double*,
                                                  const int*, char, int parameter, VisuContext context,
                                                  const Kyr4x4Matrix*, int closeFlag) {
    auto* rep = new (std::nothrow) Kyr2DAnnotationRep(CreationTag{});
    if (!rep) return nullptr;
    rep->_context = context;
    rep->_element = symbolElement;
    rep->InitContext(&identificator);
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    const bool made = Constructed(
        [&] {
            KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationRep::Kyr2DAnnotationRep");
            KyrBaseUnknown* annotation = identificator.GetObject();
            trace.TraPrint("Model=%s, LgcSymbjele=%d\n", DisplayName(annotation).c_str(), symbolElement);
            int off = 0, zero = 0, element = symbolElement, value = parameter;
            double first[4] = {}, second[4] = {}, third[2] = {};
            tcvsmr(&off, first, second, third);
            tcvstc(&element, identifiers, &value, &zero);
            rep->ComputeVisu(1.0f);
            if (closeFlag) v2sco4();
        },
        closeFlag != 0);
    if (!made) {
        rep->Destroy();
        return nullptr;
    }
    return rep;
}

// Form without an identificator: the annotation serves only to read the colour table. The
// visualisation is closed whatever happens, by the body on success and by Constructed after a host
// error, hence the fixed true below.
Kyr2DAnnotationRep* Kyr2DAnnotationRep::CreateRep(int igraCote, int numCot, int nbrCotes, int jGra, CodeVisu* codeVisu,
                                                  VisuContext context, char, const KyrBaseUnknown_var& annotation) {
    auto* rep = new (std::nothrow) Kyr2DAnnotationRep(CreationTag{});
    if (!rep) return nullptr;
    rep->_context = context;
    rep->_element = jGra;
    rep->InitContext(nullptr);
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    const bool made = Constructed(
        [&] {
            KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationRep::Kyr2DAnnotationRep");
            trace.TraPrint("igraCote=%d, numCot=%d, nbrCotes=%d, jGra=%d\n", igraCote, numCot, nbrCotes, jGra);
            rep->ReadColorTable(annotation.get());
            // The parameters themselves are passed by address, so the trace and _element take
            // their values before this call. The code is read from codeVisu only afterwards, since
            // the call may fill it.
            v2sco3(&igraCote, &numCot, &nbrCotes, &jGra, codeVisu);
            if (codeVisu) rep->SetCodeVisuValue(codeVisu->code);
            rep->ComputeVisu(1.0f);
            v2sco4();
        },
        true);
    if (!made) {
        rep->Destroy();
        return nullptr;
    }
    return rep;
}

Kyr2DAnnotationRep::Kyr2DAnnotationRep(const KyrModelIdentificator& identificator, int element, VisuContext context,
                                       const Kyr4x4Matrix* viewToModel, int closeFlag, const Kyr3x3Matrix* ditto,
                                       int dittoParameter)
    : _context(context), _element(element) {
    InitContext(&identificator);
    // A constructor cannot answer null as CreateRep does, so a host error is recorded in
    // _halfBuilt for whoever holds the object.
    _halfBuilt = !Constructed([&] { ConstructElement(viewToModel, closeFlag, ditto, dittoParameter); }, closeFlag != 0);
}
